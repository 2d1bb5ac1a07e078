/*
 * Loads animation assets from JSON files on disk through AssetDatabase, plays a loaded controller
 * on an Animator stepped by a FrameLoop, and checks what LoadError reports for broken files. The
 * animation types must be registered before the first load, which the fixture's constructor sees
 * to.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/AssetDatabase.h"
#include "tests/engine/animation/AnimationTestKit.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine {
namespace {

std::string DataFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/animation";
}

class AnimationAssetFileTest : public ::testing::Test {
protected:
    // The body runs after both members are built, so the database is handed a registry that is
    // still empty and gets its types here.
    AnimationAssetFileTest() { RegisterAnimationTypes(types); }
    TypeRegistry types;
    // Declared after types because it is built from it; members are initialised in the order they
    // are declared.
    AssetDatabase assets{DataFolder(), types};
};

TEST_F(AnimationAssetFileTest, AnOverrideFileWrapsTheSharedControllerFile) {
    auto knife = assets.Load<RuntimeAnimatorController>("KnifeArms.override.json");
    auto arms = assets.Load<AnimatorController>("Arms.controller.json");
    // Compares addresses, not contents: a second copy of Arms.controller.json would fail here.
    EXPECT_EQ(knife->BaseController(), arms.get()) << "one controller, shared by path";

    World world;
    FrameLoop loop{world};
    SceneObject& o = world.CreateObject("Arms");
    Animator& animator = o.AddComponent<Animator>();
    auto& recorder = o.AddComponent<Testing::EventRecorder>();
    animator.runtimeAnimatorController = knife;
    animator.Play("Take");
    EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo(0).length, 0.8f);
    loop.Step(0.5f);
    // Two steps of 0.5 make 1.0, past the 0.8 length of the clip, so the state has time to leave
    // by itself.
    loop.Step(0.5f);
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"PlaySound(KnifeOut)"});
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "None") << "played out, back by exit time";
    animator.SetTrigger("drop");
    // The trigger is acted on by a step, not by SetTrigger itself.
    loop.Step(0.1f);
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "DropItem");
}

TEST_F(AnimationAssetFileTest, BadFilesAreErrorsNamingTheFileAndField) {
    try {
        assets.Load("BadMode.controller.json");
        FAIL() << "an unknown condition mode must not load";
    } catch (const LoadError& e) {
        EXPECT_EQ(e.file, "BadMode.controller.json");
        // Looks for a part of the text, so the field may also say where in the file the mode
        // stands.
        EXPECT_NE(e.field.find("mode"), std::string::npos) << e.field;
    }
    try {
        assets.Load("MissingClip.override.json");
        FAIL() << "a missing clip file must not load";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("TakeSpoon"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Zundrel::Engine
