/*
 * Steps a video player through a frame loop and checks when its events fire. Prepare and Play take
 * effect through later frames: preparing finishes on the next step, playback time grows from the
 * step after that, and the end event comes once the clip's length is reached. The fixture writes
 * events down with their frame number, so one list comparison covers both order and timing. A last
 * case reads clips and players from JSON without a loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTypes.h"

namespace Zundrel::Engine {
namespace {

// Holds one player on an object named Splash with a clip one second long. GoogleTest builds a new
// fixture for each test, so frame numbers start over and the first step is frame 1.
class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clip->path = "video/splash.json";
        clip->length = 1.0;
        player.clip = clip;
        player.prepareCompleted.Add([this](VideoPlayer&) { Note("prepared"); });
        player.started.Add([this](VideoPlayer&) { Note("started"); });
        player.loopPointReached.Add([this](VideoPlayer&) { Note("end"); });
        player.errorReceived.Add([this](VideoPlayer&, std::string_view message) {
            Note("error");
            lastError = std::string(message);
        });
    }
    // Formats an event as name@frame, for example "end@5", using the frame count at the moment the
    // handler runs.
    void Note(const std::string& what) {
        events.push_back(what + "@" + std::to_string(world.clock.frameCount));
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            loop.Step(dt);
        }
    }

    // Members are built in declaration order, and the loop, the object and the player all depend
    // on the world, so it has to stay first.
    World world;
    FrameLoop loop{world};
    CaptureSink log;
    std::shared_ptr<VideoClip> clip = std::make_shared<VideoClip>();
    SceneObject& splash = world.CreateObject("Splash");
    VideoPlayer& player = splash.AddComponent<VideoPlayer>();
    std::vector<std::string> events;
    std::string lastError;
};

using Lines = std::vector<std::string>;

TEST_F(VideoPlayerTest, PreparesOnTheNextFrameAndEndsAfterTheClipsLength) {
    // The splash: play once prepared, and go away at the end.
    player.prepareCompleted.Add([](VideoPlayer& vp) { vp.Play(); });
    // Switching the object off from within the end event must work while the player is still in
    // its own update.
    player.loopPointReached.Add([this](VideoPlayer&) { splash.SetActive(false); });
    player.Prepare();
    EXPECT_FALSE(player.isPrepared());
    loop.Step(0.25f);
    EXPECT_TRUE(player.isPrepared());
    EXPECT_TRUE(player.isPlaying());
    // Preparing used up frame 1, so frames 2 to 4 add 3 x 0.25 = 0.75 and frame 5 reaches the
    // length of 1.0. Steps of 0.25 are exact in binary, so the sums carry no rounding error.
    Frames(3, 0.25f);
    EXPECT_DOUBLE_EQ(player.time(), 0.75) << "time moves from the frame after playback began";
    loop.Step(0.25f);
    EXPECT_EQ(events, (Lines{"prepared@1", "started@1", "end@5"}));
    EXPECT_FALSE(splash.activeSelf());
    EXPECT_FALSE(player.isPlaying());
    Frames(8, 0.25f);
    EXPECT_EQ(events.size(), 3u) << "nothing more once it ended";
}

TEST_F(VideoPlayerTest, PlayWithoutPrepareStartsOncePrepared) {
    player.Play();
    EXPECT_FALSE(player.isPlaying());
    loop.Step(0.5f);
    EXPECT_TRUE(player.isPlaying());
    Frames(2, 0.5f);
    EXPECT_EQ(events, (Lines{"prepared@1", "started@1", "end@3"}));
    events.clear();
    // The clip is still prepared, so no second prepared event comes and started fires inside Play,
    // still on frame 3. Frames 4 and 5 then add 2 x 0.5 = 1.0, which gives end@5.
    player.Play();  // after the end: from the start again
    Frames(2, 0.5f);
    EXPECT_EQ(events, (Lines{"started@3", "end@5"}));
}

TEST_F(VideoPlayerTest, TheClockFollowsTheUpdateMode) {
    struct Case {
        VideoTimeUpdateMode mode;
        float timeScale;
        double after;
    };
    const Case cases[] = {{VideoTimeUpdateMode::UnscaledGameTime, 0.0f, 0.5},
                          {VideoTimeUpdateMode::GameTime, 0.0f, 0.0},
                          {VideoTimeUpdateMode::GameTime, 0.5f, 0.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Returns the player to the unprepared state with time 0, so every case spends its first
        // frame preparing and the next two playing. Unscaled time gives 2 x 0.25 = 0.5, and game
        // time at scale 0.5 gives half of that.
        player.Stop();
        player.timeUpdateMode = c.mode;
        world.clock.timeScale = c.timeScale;
        player.Play();
        Frames(3, 0.25f);  // prepared, then two frames of play
        EXPECT_DOUBLE_EQ(player.time(), c.after);
    }
}

TEST_F(VideoPlayerTest, ALoopingClipReachesItsLoopPointEveryPass) {
    player.isLooping = true;
    player.Play();
    Frames(9, 0.25f);  // prepared at 1, eight frames of play: two passes
    // Started is raised once although the clip plays twice; a pass ends on every fourth frame of
    // play, and the time wraps to 0 instead of stopping at the length.
    EXPECT_EQ(events, (Lines{"prepared@1", "started@1", "end@5", "end@9"}));
    EXPECT_TRUE(player.isPlaying());
    EXPECT_DOUBLE_EQ(player.time(), 0.0);
}

TEST_F(VideoPlayerTest, PauseStopAndDisable) {
    player.Play();
    Frames(3, 0.25f);
    player.Pause();
    EXPECT_TRUE(player.isPaused());
    Frames(4, 0.25f);
    EXPECT_DOUBLE_EQ(player.time(), 0.5);
    player.Play();
    loop.Step(0.25f);
    EXPECT_DOUBLE_EQ(player.time(), 0.75) << "resumed from the frame after Play";
    player.Stop();
    EXPECT_FALSE(player.isPrepared());
    EXPECT_DOUBLE_EQ(player.time(), 0.0);
    // Play is still waiting for its preparing frame when the object goes inactive. That drops the
    // pending request, and activating the object again does not bring it back.
    player.Play();
    splash.SetActive(false);
    splash.SetActive(true);
    Frames(3, 0.25f);
    EXPECT_FALSE(player.isPrepared()) << "disabling stopped it";
}

TEST_F(VideoPlayerTest, AMissingOrEmptyClipRaisesAnErrorInsteadOfPreparing) {
    player.clip = nullptr;
    player.Prepare();
    EXPECT_TRUE(events.empty()) << "reported on the next frame, like the prepared event";
    loop.Step(0.1f);
    EXPECT_EQ(events, Lines{"error@1"});
    EXPECT_NE(lastError.find("'Splash'"), std::string::npos);
    EXPECT_NE(lastError.find("no clip"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no clip"));
    EXPECT_FALSE(player.isPrepared());

    events.clear();
    // A length of zero counts as an empty clip. The clock runs on from the first half, so the
    // error arrives on frame 2, and the two further frames show that it is not raised again.
    clip->length = 0.0;
    player.clip = clip;
    player.Play();
    Frames(3, 0.1f);
    EXPECT_EQ(events, Lines{"error@2"});
    EXPECT_NE(lastError.find("video/splash.json"), std::string::npos);
    EXPECT_FALSE(player.isPlaying());
}

TEST(VideoDataTest, ClipsAndPlayersReadFromJson) {
    TypeRegistry registry;
    RegisterVideoTypes(registry);
    const AssetType* clipType = registry.FindAsset("VideoClip");
    const ComponentType* playerType = registry.FindComponent("VideoPlayer");
    ASSERT_NE(clipType, nullptr);
    ASSERT_NE(playerType, nullptr);
    auto asset = clipType->create();
    clipType->read(*asset, Json::parse(R"({"length": 4.5, "file": "video/logo.mp4"})"),
                   ReadContext{"video/logo.json"});
    // The cast to a reference throws when the created asset is of another type, so a wrong factory
    // fails the test here.
    EXPECT_DOUBLE_EQ(dynamic_cast<const VideoClip&>(*asset).length, 4.5);

    VideoPlayer player;
    ReadRecord(player, Json::parse(R"({"isLooping": true, "timeUpdateMode": "GameTime"})"),
               ReadContext{"scene.json"});
    EXPECT_TRUE(player.isLooping);
    EXPECT_EQ(player.timeUpdateMode, VideoTimeUpdateMode::GameTime);
    // An unknown mode name is refused with LoadError rather than falling back to a default.
    EXPECT_THROW(ReadRecord(player, Json::parse(R"({"timeUpdateMode": "Audio"})"), ReadContext{"scene.json"}),
                 LoadError);
}

}  // namespace
}  // namespace Zundrel::Engine
