/*
 * Checks AnimatorOverrideController, which wraps another controller and swaps its clips while the
 * states stay those of the base. The fixture builds a base controller with three states, and each
 * test wraps it, assigns the wrapper to the Animator and reads the effect from the current state's
 * length and the recorded events. Wrappers can be nested, left without a base or changed while
 * they play. The last test builds the same kinds of assets from JSON and plays the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "tests/engine/animation/AnimationTestKit.h"

namespace Zundrel::Engine {
namespace {

using namespace Testing;

// The first-person arms: "None", "Take" and "DropItem" on layer 0, as the grabber expects.
class AnimatorOverrideTest : public ::testing::Test {
protected:
    // Member initialisers have all run by now, so the clips and the base controller exist and just
    // need to be put together.
    void SetUp() override {
        base->path = "anim/arms.json";
        AnimatorLayer layer;
        layer.name = "Base";
        // "None" comes first and is the state a newly assigned controller starts in; it has no
        // clip.
        layer.states = {MakeState("None", nullptr), MakeState("Take", takeDefault),
                        MakeState("DropItem", dropDefault)};
        base->layers.push_back(layer);
    }

    // Overrides are keyed by this clip name, not by the name of the state that plays it.
    std::shared_ptr<AnimationClip> takeDefault = MakeClip("TakeDefault", 1.2f, false, {At(0.4f, "OnStep")});
    std::shared_ptr<AnimationClip> dropDefault = MakeClip("DropDefault", 0.6f);
    std::shared_ptr<AnimatorController> base = std::make_shared<AnimatorController>();

    World world;
    FrameLoop loop{world};
    CaptureSink log;
    SceneObject& arms = world.CreateObject("Arms");
    Animator& animator = arms.AddComponent<Animator>();
    EventRecorder& recorder = arms.AddComponent<EventRecorder>();
};

TEST_F(AnimatorOverrideTest, AnOverrideSwapsClipsByNameAndKeepsTheStates) {
    auto knife = std::make_shared<AnimatorOverrideController>(base);
    // The new event differs from the default's in name and time, so the recorded calls show which
    // clip was played.
    knife->SetOverride("TakeDefault", MakeClip("TakeKnife", 0.8f, false, {At(0.2f, "PlaySound", "Knife")}));
    animator.runtimeAnimatorController = knife;
    animator.Play("Take");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.8f);
    // A step of 1.0 passes 0.4 as well, so the default's OnStep would be recorded too if its clip
    // were still used.
    loop.Step(1.0f);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"PlaySound(Knife)"})
        << "the replaced clip's events only";

    animator.Play("DropItem");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.6f) << "clips without an override stay";
}

TEST_F(AnimatorOverrideTest, AnOverrideMadeAtRunTimeAroundTheAssignedControllerTakesChangesAtOnce) {
    animator.runtimeAnimatorController = base;
    // Wraps whatever the animator holds at this moment, which is the base; assigning the wrapper
    // afterwards does not make it wrap itself.
    auto wrapper = std::make_shared<AnimatorOverrideController>(animator.runtimeAnimatorController);
    animator.runtimeAnimatorController = wrapper;
    animator.Play("Take");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 1.2f)
        << "an empty override plays the base";
    // Neither a step nor a new assignment follows, so the length read next shows that the change
    // is seen at once.
    wrapper->SetOverride("TakeDefault", MakeClip("TakeBottle", 2.0f));
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 2.0f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Take") << "the state goes on";
    // A null clip takes the override away again and brings back the base's 1.2.
    wrapper->SetOverride("TakeDefault", nullptr);
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 1.2f);
}

TEST_F(AnimatorOverrideTest, AssigningAnotherControllerRebindsAndTheOutermostOverrideWins) {
    auto item = std::make_shared<AnimatorOverrideController>(base);
    item->SetOverride("TakeDefault", MakeClip("TakeItem", 0.5f));
    item->SetOverride("DropDefault", MakeClip("DropItem", 0.3f));
    // The chain is crafted, item, base. Both levels use the base's clip name as the key, so
    // crafted says "TakeDefault" and not "TakeItem".
    auto crafted = std::make_shared<AnimatorOverrideController>(item);
    crafted->SetOverride("TakeDefault", MakeClip("TakeCrafted", 0.7f));

    animator.runtimeAnimatorController = item;
    animator.Play("Take");
    // The assignment ends the "Take" that was playing, so it has to be played again below.
    animator.runtimeAnimatorController = crafted;
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "None")
        << "a new controller starts from its defaults";
    animator.Play("Take");
    // Both wrappers replace this clip; the outer 0.7 is used and not the inner 0.5.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.7f);
    animator.Play("DropItem");
    // crafted has nothing for "DropDefault", so the lookup goes on to item and finds 0.3 before
    // the base's 0.6.
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.3f) << "inner overrides still apply";
}

TEST_F(AnimatorOverrideTest, AnOverrideWithoutABaseIsLoggedAndPlaysNothing) {
    auto orphan = std::make_shared<AnimatorOverrideController>();
    orphan->path = "anim/orphan.json";
    animator.runtimeAnimatorController = orphan;
    animator.Play("Take");
    loop.Step(0.1f);
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).name.empty());
    // One warning in total, although the assignment, Play and a step have all met the missing
    // base.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains("anim/orphan.json"));

    auto loopA = std::make_shared<AnimatorOverrideController>();
    auto loopB = std::make_shared<AnimatorOverrideController>(loopA);
    loopA->controller = loopB;  // a loop made at run time ends the walk instead of hanging
    animator.runtimeAnimatorController = loopB;
    animator.Play("Take");
    // loopB leads to loopA and back to loopB, so there is no real controller to find and the
    // answer is null.
    EXPECT_EQ(loopB->BaseController(), nullptr);
    // Cuts the loop before the locals go, since controllers that hold each other would keep each
    // other alive.
    loopA->controller = nullptr;
}

// Data files: the same records read from JSON, with enum names and asset paths.
TEST(AnimatorDataTest, ControllersAndOverridesReadFromJson) {
    // A registry of its own, filled here, gives the test the create and read functions it would
    // otherwise reach through a database.
    TypeRegistry registry;
    RegisterAnimationTypes(registry);
    ASSERT_NE(registry.FindComponent("Animator"), nullptr);
    const AssetType* clipType = registry.FindAsset("AnimationClip");
    const AssetType* controllerType = registry.FindAsset("AnimatorController");
    const AssetType* overrideType = registry.FindAsset("AnimatorOverrideController");
    ASSERT_NE(clipType, nullptr);
    ASSERT_NE(controllerType, nullptr);
    ASSERT_NE(overrideType, nullptr);

    MapResolver resolver;
    // Creates the asset, gives it its path, fills it from JSON and then offers it to later reads
    // under that path. References are looked up while reading, so the calls below must go from
    // clips to the controller to the override.
    auto readAsset = [&](const AssetType* type, const char* path, const char* json) {
        auto asset = type->create();
        asset->path = path;
        type->read(*asset, Json::parse(json), ReadContext{path, "", "", &resolver});
        // Reached only after a read that did not throw, so a broken asset never gets into the
        // resolver.
        resolver.assets[path] = asset;
        return asset;
    };
    readAsset(clipType, "anim/walk.json",
              R"({"name": "Walk", "length": 1.0, "loop": true,
                  "events": [{"time": 0.5, "functionName": "OnStep"}]})");
    readAsset(clipType, "anim/shoot.json", R"({"name": "Shoot", "length": 0.5})");
    readAsset(clipType, "anim/walk_fast.json",
              R"({"name": "WalkFast", "length": 0.5, "loop": true,
                  "events": [{"time": 0.25, "functionName": "PlaySound", "stringParameter": "Fast"}]})");
    // An enum may be given by name or by number: idleState has type 3 and is read back with
    // GetInteger. Walk takes its speed from walkSpeed, which has no default here.
    readAsset(controllerType, "anim/body.json", R"({
        "parameters": [{"name": "walkSpeed", "type": "Float"}, {"name": "shoot", "type": "Trigger"},
                       {"name": "idleState", "type": 3, "defaultInt": 2}],
        "layers": [{"name": "Base", "defaultState": "Walk", "states": [
            {"name": "Walk", "clip": "anim/walk.json", "speedParameter": "walkSpeed",
             "transitions": [{"destination": "Shoot",
                              "conditions": [{"mode": "If", "parameter": "shoot"}]}]},
            {"name": "Shoot", "clip": "anim/shoot.json",
             "transitions": [{"destination": "Walk", "hasExitTime": true, "exitTime": 1}]}]}]})");
    // "Walk" is the name inside the clip file, not its path; the replacement is named by path.
    auto fast = readAsset(overrideType, "anim/body_fast.json", R"({
        "controller": "anim/body.json",
        "overrides": [{"original": "Walk", "clip": "anim/walk_fast.json"}]})");

    World world;
    FrameLoop loop{world};
    SceneObject& o = world.CreateObject("Player");
    Animator& animator = o.AddComponent<Animator>();
    EventRecorder& recorder = o.AddComponent<EventRecorder>();
    // readAsset returns the general asset type, so the controller has to be cast back; a wrong
    // type would give null.
    animator.runtimeAnimatorController = std::dynamic_pointer_cast<const RuntimeAnimatorController>(fast);
    EXPECT_EQ(animator.GetInteger("idleState"), 2);
    // Without a value for walkSpeed the playing speed of Walk would not be settled, so it is set
    // before the first step.
    animator.SetFloat("walkSpeed", 1.0f);
    loop.Step(0.5f);
    // The step covers 0 to 0.5. The base clip's OnStep at 0.5 would also fall in it, so its
    // absence shows that the clip was swapped.
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"PlaySound(Fast)"});
    animator.SetTrigger("shoot");
    // Shoot lasts 0.5 and leaves at exit time 1, so after 0.1 it is still the current state.
    loop.Step(0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Shoot");

    // Bad data names the file and field.
    try {
        // The destination "B" and the parameter "x" are not defined either, but the error expected
        // is the one about the mode.
        readAsset(controllerType, "anim/bad.json",
                  R"({"layers": [{"name": "Base", "states": [{"name": "A", "transitions": [
                      {"destination": "B", "conditions": [{"mode": "Bigger", "parameter": "x"}]}]}]}]})");
        FAIL() << "an unknown condition mode is a load error";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file, "anim/bad.json");
        // The mode lies deep inside layers, states, transitions and conditions, so only a part of
        // the field's text is compared.
        EXPECT_NE(e.field.find("mode"), std::string::npos) << e.field;
        EXPECT_NE(std::string(e.what()).find("Bigger"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Zundrel::Engine
