/*
 * Drives small scenery behaviours in a simulated world and checks what they leave behind: animator
 * states, meshes, transforms, texture offsets and rectangles. A test builds its objects, hands
 * them to the component, then either calls the entry method itself or steps the clock with Frames,
 * where one step is 0.1 s. Where chance plays a part, the test seeds the generator or checks only
 * what holds for whichever draw comes up. Fields have to be filled before the call or step that
 * reads them.
 */
#include "game/world/props/Props.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

class PropsTest : public Testing::WorldFixture {
protected:
    // An animator in "Idle" that also knows the given states.
    Engine::Animator& AnimatorWith(const std::vector<std::string>& states) {
        auto controller = std::make_shared<Engine::AnimatorController>();
        Engine::AnimatorLayer layer;
        layer.name = "Base";
        // Idle goes in first, and the tests find a new animator in it without playing anything.
        // The other names must match the strings later put in animNames, since a state is looked
        // up by its name.
        layer.states.push_back({"Idle", nullptr, 1.0f, "", {}});
        for (const std::string& state : states) {
            layer.states.push_back({state, nullptr, 1.0f, "", {}});
        }
        controller->layers.push_back(layer);
        auto& animator = Object("Cat").AddComponent<Engine::Animator>();
        animator.runtimeAnimatorController = controller;
        return animator;
    }
    static std::string StateOf(const Engine::Animator& animator) {
        return std::string(animator.GetCurrentAnimatorStateInfo(0).name);
    }

    Utils::Testing::FakeTimeAdapter time;
};

TEST_F(PropsTest, RandomIdlesStartAfterTheirWaitNeverAtOnceAndAnEmptyListPlaysNothing) {
    Engine::Random::InitState(3);
    // One component is built per pass and destroyed at its end, so the loop of the first pass
    // cannot act during the second. The animator is new in each pass as well and therefore starts
    // from Idle again.
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty list" : "two idles");
        Engine::Animator& animator = AnimatorWith({"Stretch", "Yawn"});
        Engine::SceneObject& object = Dormant("Idles");
        auto& idles = object.AddComponent<PlayRandomAnimations>();
        idles.animator = &animator;
        idles.timeAdapter = &time;
        if (!empty) {
            idles.animNames = {"Stretch", "Yawn"};
        }
        Live(object);
        Frames(149);  // 14.9 s
        EXPECT_EQ(StateOf(animator), "Idle");
        Frames(52);  // past 20 s
        // One comparison serves both passes: with two names the state must have left Idle after
        // 20.1 s, and with an empty list it must still be Idle.
        EXPECT_EQ(StateOf(animator) != "Idle", !empty);
        world.DestroyImmediate(object);
    }
}

TEST_F(PropsTest, ADisabledIdleLoopPlaysOneLastStateAfterItsRunningWait) {
    Engine::Animator& animator = AnimatorWith({"Stretch"});
    auto& idles = Object("Idles").AddComponent<PlayRandomAnimations>();
    idles.animator = &animator;
    idles.timeAdapter = &time;
    idles.animNames = {"Stretch"};
    idles.minAnimDuration = idles.maxAnimDuration = 1.0f;
    // Started by hand because the object is already live when its fields are filled, so the loop
    // has to begin with the one-second limits and the name list in place.
    idles.OnEnable();
    Frames(5);
    idles.SetEnabled(false);
    // The loop is disabled at 0.5 s, and these steps bring the total to 1.1 s, just past the
    // one-second wait. The pending wait therefore still ends in Stretch although the component is
    // off.
    Frames(6);
    EXPECT_EQ(StateOf(animator), "Stretch");
    animator.Play("Idle");
    Frames(30);
    EXPECT_EQ(StateOf(animator), "Idle") << "no further states once disabled";
}

TEST_F(PropsTest, MeshesAreDealtInTheShuffledOrderAndAnEmptyListLeavesTheContainers) {
    auto a = std::make_shared<Engine::Mesh>();
    auto b = std::make_shared<Engine::Mesh>();
    auto keep = std::make_shared<Engine::Mesh>();
    std::vector<Engine::MeshFilter*> filters;
    auto& deal = Object("Deal").AddComponent<ChangeRandomMeshOnStart>();
    for (int i = 0; i < 5; ++i) {
        Engine::SceneObject& container = Object(("Box" + std::to_string(i)).c_str());
        // The filter sits on a child of the container, so the component has to search below the
        // object it is given.
        auto& filter = Object("Mesh", &container).AddComponent<Engine::MeshFilter>();
        filter.sharedMesh = keep;
        filters.push_back(&filter);
        deal.meshContainers.push_back(&container);
    }
    deal.Start();
    for (auto* filter : filters) {
        EXPECT_EQ(filter->sharedMesh, keep);
    }
    deal.meshes = {a, b};
    deal.Start();
    const auto first = filters[0]->sharedMesh;
    // The shuffle is not seeded here, so the expected order is read from the first box. Five boxes
    // then hold either a b a b a or b a b a b.
    const auto second = first == a ? b : a;
    for (size_t i = 0; i < filters.size(); ++i) {
        EXPECT_EQ(filters[i]->sharedMesh, i % 2 == 0 ? first : second) << i;
    }
}

TEST_F(PropsTest, TransformsAreTradedAmongTheObjectsAndALoneObjectStays) {
    Engine::Random::InitState(11);
    auto& swap = Object("Swap").AddComponent<ObjectsTransformsRandomizer>();
    Engine::SceneObject& lone = Object("Vase");
    lone.transform().SetPosition({1.0f, 2.0f, 3.0f});
    swap.objects = {&lone};
    swap.Start();
    EXPECT_EQ(lone.transform().position(), (Engine::Vector3{1.0f, 2.0f, 3.0f}));

    std::vector<float> xs;
    swap.objects.clear();
    for (int i = 0; i < 4; ++i) {
        Engine::SceneObject& prop = Object("Prop");
        prop.transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        // Scale is tied to position as x + 1, so the prop at 2 has size 3. A place that arrived
        // with another prop's size would break that sum.
        prop.transform().SetLocalScale(Engine::Vector3{static_cast<float>(i + 1)});
        swap.objects.push_back(&prop);
    }
    swap.Start();
    for (const auto& ref : swap.objects) {
        const Engine::Transform& t = ref.Get()->transform();
        EXPECT_EQ(t.localScale().x, t.position().x + 1.0f) << "a place and its size travel together";
        xs.push_back(t.position().x);
    }
    // The sum alone would also hold if several props landed on one spot. Sorting the positions and
    // finding 0, 1, 2, 3 shows that each place is used exactly once.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{0.0f, 1.0f, 2.0f, 3.0f}));
}

TEST_F(PropsTest, TheRiverScrollsWithScaledTimeAndTheLightBarStopsTheFrameAfterItIsSwitchedOff) {
    auto water = std::make_shared<Engine::Material>();
    auto& river = Object("River").AddComponent<AnimateUVs>();
    river.riversMat = water;
    river.y = 0.5f;
    Frames(25);
    // A rate of 0.5 over 2.5 s gives 1.25, and the expected 0.25 is the fractional part of that.
    EXPECT_NEAR(water->mainTextureOffset().y, 0.25f, 1e-4f);
    EXPECT_EQ(water->mainTextureOffset().x, 0.0f);

    Engine::SceneObject& light = Object("Light");
    Engine::SceneObject& rotor = Object("Rotor");
    auto& bar = Object("Bar").AddComponent<LightbarDemo>();
    bar.lights = {&light};
    bar.rotor = {&rotor};
    bar.Lightbar = true;
    Frames(10);  // one second at the default speed: 90 degrees
    EXPECT_TRUE(light.activeSelf());
    EXPECT_NEAR(std::abs(rotor.transform().eulerAngles().y), 90.0f, 0.5f);
    bar.Lightbar = false;
    // Taken before the next step, so the later equality also proves that the step which puts the
    // light out no longer turns the rotor.
    const Engine::Quaternion turned = rotor.transform().rotation();
    Frames(1);
    EXPECT_FALSE(light.activeSelf());
    Frames(5);
    EXPECT_EQ(rotor.transform().rotation(), turned);
}

TEST_F(PropsTest, PressedButtonsTurnTheirRectsOnUnscaledTimeAndAnEmptyListDoesNothing) {
    auto& press = Object("Press").AddComponent<DoOnPressButton>();
    press.DoOnPressed();
    Engine::SceneObject& arrowObject = Object("Arrow");
    auto& arrow = arrowObject.AddComponent<Engine::RectTransform>();
    auto& turn = arrowObject.AddComponent<DoRotate>();
    turn.rectTransform = &arrow;
    turn.toLocalRotation = {0.0f, 0.0f, 90.0f};
    turn.animDuration = 0.5f;
    press.buttonsToCall = {&turn};
    world.clock.timeScale = 0.0f;
    press.DoOnPressed();
    // Six steps are 0.6 s of unscaled time, enough for the 0.5 s turn, while scaled time stands
    // still at a time scale of zero.
    Frames(6);
    EXPECT_NEAR(arrowObject.transform().localEulerAngles().z, 90.0f, 0.1f);
}

}  // namespace
}  // namespace Zundrel::Game::Environment
