/*
 * Loads a cutscene scene from the test data and steps the frame loop through it with game time
 * stopped, checking what the director did to the scene. CallLog components in the scene record the
 * methods invoked on them, so calls, their arguments and their order can be compared with a plain
 * list of strings. The component types are registered before the loader reads the file that uses
 * them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/animation/AnimationTypes.h"
#include "engine/animation/Animator.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineTypes.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine {
namespace {

std::string DataFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/timeline";
}

// Stands in for the game's subtitle and event receivers: records the calls by name.
class CallLog : public Component, public MethodTarget<CallLog> {
public:
    std::vector<std::string> calls;
    template <class M>
    static void DeclareMethods(M& m) {
        // The string is the name a caller asks for; the member pointer is what then runs.
        m.Add("OnStep", &CallLog::OnStep);
        m.Add("ShowSubtitle", &CallLog::ShowSubtitle);
        m.Add("ActiveObject", &CallLog::ActiveObject);
    }
    // The frame number goes into the record too, which fixes when the call came and not just that
    // it did.
    void OnStep() { calls.push_back("OnStep@" + std::to_string(world().clock.frameCount)); }
    void ShowSubtitle(std::string_view key) { calls.push_back("ShowSubtitle(" + std::string(key) + ")"); }
    void ActiveObject(SceneObject* o) {
        calls.push_back("ActiveObject(" + (o != nullptr ? o->name : std::string("none")) + ")");
        if (o != nullptr) {
            o->SetActive(true);
        }
    }
};

SceneObject* Find(const World& world, std::string_view name) {
    SceneObject* found = nullptr;
    world.ForEachObject(
        [&](SceneObject& o) {
            // Visiting goes on after a match, so the null check keeps the first object when
            // several share a name.
            if (found == nullptr && o.name == name) {
                found = &o;
            }
        },
        true);
    return found;
}

// A cutscene scene file: the director plays on awake, on unscaled time while the game is paused.
TEST(CutsceneSceneTest, ACutsceneFromItsFilesPlaysDuringAPause) {
    TypeRegistry types;
    RegisterAnimationTypes(types);
    RegisterTimelineTypes(types);
    types.RegisterComponent<CallLog>("CallLog");
    AssetDatabase assets(DataFolder(), types);
    SceneLoader loader(assets);
    World world;
    FrameLoop loop{world};
    CaptureSink log;
    // Set before loading because the director starts on awake, so it is already playing under the
    // pause when the first step comes.
    world.clock.timeScale = 0.0f;
    loader.Load(world, "scenes/Cutscene.scene.json");

    SceneObject* door = Find(world, "Door");
    SceneObject* lamp = Find(world, "Lamp");
    ASSERT_NE(door, nullptr);
    ASSERT_NE(lamp, nullptr);
    auto* director = Find(world, "Cutscene")->GetComponent<PlayableDirector>();
    auto* actor = Find(world, "Actor")->GetComponent<CallLog>();
    auto* subtitles = Find(world, "Subtitles")->GetComponent<CallLog>();
    ASSERT_NE(director, nullptr);
    ASSERT_NE(actor, nullptr);
    ASSERT_NE(subtitles, nullptr);
    EXPECT_EQ(director->state(), DirectorState::Playing);

    std::vector<bool> doorOpen;
    for (int i = 0; i < 12; ++i) {
        loop.Step(0.25f);
        doorOpen.push_back(door->activeSelf());
    }
    // Twelve steps of 0.25 make 3 seconds. The door is active after steps 4 to 7, once 1.0 to 1.75
    // seconds have been stepped, and inactive from step 8 (2.0 seconds) on.
    EXPECT_EQ(doorOpen, (std::vector<bool>{false, false, false, true, true, true, true, false, false, false,
                                           false, false}));
    EXPECT_EQ(subtitles->calls, (std::vector<std::string>{"ShowSubtitle(intro_1)", "ShowSubtitle(intro_2)",
                                                          "ActiveObject(Lamp)"}));
    EXPECT_TRUE(lamp->activeSelf());
    EXPECT_EQ(actor->calls, std::vector<std::string>{"OnStep@4"}) << "the clip's event half a second in";
    EXPECT_EQ(director->state(), DirectorState::Stopped);
    // The sink was created before the scene was loaded, so warnings from loading count as well.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace Zundrel::Engine
