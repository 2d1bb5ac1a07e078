/*
 * Follows a video splash from Play to its end, and checks that it finishes whether the clip plays
 * through, fails or has no player at all. The fixture puts a player and a splash on one object and
 * records the splash's two events together with the frame they came in. The splash hangs its
 * handlers on the player's events, so several tests also count these handlers to see that none is
 * left after the end or after destruction.
 */
#include "foundation/splash/VideoSplashScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Game::Environment {
namespace {

using Lines = std::vector<std::string>;

class VideoSplashScreenTest : public ::testing::Test {
protected:
    VideoSplashScreenTest() {
        clip->length = 2.0;
        player.clip = clip;
        splash.vp = &player;
        splash.OnSplashStarted.Add([this] { Note("started"); });
        splash.OnSplashFinished.Add([this] { Note("finished"); });
    }
    // Writes an entry such as "started@1", so one comparison checks the event, its order and its
    // frame.
    void Note(const std::string& what) {
        events.push_back(what + "@" + std::to_string(world.clock.frameCount));
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.25f);
        }
    }

    // The world heads the list because the loop, the object and its components are created from
    // it.
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::CaptureSink log;
    std::shared_ptr<Engine::VideoClip> clip = std::make_shared<Engine::VideoClip>();
    Engine::SceneObject& object = world.CreateObject("Splash");
    Engine::VideoPlayer& player = object.AddComponent<Engine::VideoPlayer>();
    VideoSplashScreen& splash = object.AddComponent<VideoSplashScreen>();
    Lines events;
};

TEST_F(VideoSplashScreenTest, StartsOncePreparedAndFinishesAtTheClipsEndThenHidesItself) {
    splash.Play();
    EXPECT_TRUE(events.empty()) << "nothing shows before the clip is prepared";
    Frames(1);
    EXPECT_EQ(events, Lines{"started@1"});
    EXPECT_TRUE(player.isPlaying());
    // The 2 s clip needs 8 frames of 0.25 s; 12 leave room for its end. The exact end frame is not
    // fixed, so only the "finished@" prefix is compared below.
    Frames(12);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].rfind("finished@", 0), 0u);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "Play Movie Error"));
}

TEST_F(VideoSplashScreenTest, AnErrorBeforePreparationFinishesWithoutStartingAndWarns) {
    // Without a clip the player reports an error instead of preparing, so "started" must be
    // missing and "finished" must come exactly once.
    player.clip = nullptr;
    splash.Play();
    Frames(2);
    EXPECT_EQ(events, Lines{"finished@1"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[VideoPlayer] Play Movie Error: "));
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(VideoSplashScreenTest, AfterTheEndThePlayersEventsReachNoHandler) {
    splash.Play();
    Frames(14);
    ASSERT_EQ(events.size(), 2u);
    // Fires the player's three events by hand after the splash has ended. A handler left behind
    // would add a third entry or raise the count.
    player.prepareCompleted.Invoke(player);
    player.loopPointReached.Invoke(player);
    player.errorReceived.Invoke(player, "late");
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(player.prepareCompleted.Count(), 0u);
    EXPECT_EQ(player.loopPointReached.Count(), 0u);
    EXPECT_EQ(player.errorReceived.Count(), 0u);
}

TEST_F(VideoSplashScreenTest, ADestroyedSplashLeavesNoHandlerOnAPlayerThatLivesOn) {
    Engine::SceneObject& screen = world.CreateObject("Screen");
    Engine::VideoPlayer& other = screen.AddComponent<Engine::VideoPlayer>();
    other.clip = clip;
    // The player sits on another object, so it survives the splash and would keep calling any
    // handler still attached.
    splash.vp = &other;
    splash.Play();
    world.DestroyImmediate(object);
    EXPECT_EQ(other.prepareCompleted.Count(), 0u);
    EXPECT_EQ(other.loopPointReached.Count(), 0u);
    EXPECT_EQ(other.errorReceived.Count(), 0u);
    // Runs 3.5 s, longer than the clip, so the surviving player gets the time to raise its events
    // with the splash gone.
    Frames(14);
}

TEST_F(VideoSplashScreenTest, ASplashWithoutAPlayerEndsAtOnceNamingItsField) {
    splash.vp = nullptr;
    splash.Play();
    // Frame 0 means the end came inside Play itself, before a single step; a caller waiting for
    // the finish is not left hanging.
    EXPECT_EQ(events, Lines{"finished@0"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "field 'vp'"));
}

}  // namespace
}  // namespace Zundrel::Game::Environment
