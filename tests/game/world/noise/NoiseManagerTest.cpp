/*
 * These tests check a service that adds up noises into one level, lets that level drain over game
 * time and announces a noise to listeners once the level is high enough. The fixture gives it a
 * fake source of locations and a listener that records each announcement. A table of noise
 * sequences covers the sums, the threshold and the erase window, and separate tests cover
 * draining, silence, silent mode and the lack of listeners.
 */
#include "game/world/noise/NoiseManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Game::Environment::Noise {
namespace {

// Answers Initial for positions with x above 0 and counts how often it was asked.
class FakeLocations final : public IA::ILocationsManager {
public:
    // Mutable because the lookup that counts is a const method.
    mutable int asked = 0;
    Scene::Location GetLocationFromPosition(Engine::Vector3 position) const override {
        ++asked;
        return position.x > 0.0f ? Scene::Location::Initial : Scene::Location::SilentLocation;
    }
};

struct Heard {
    Engine::Vector3 position;
    Scene::Location location;
    NoiseIntensity intensity;
};

// The service on a frame loop of 0.1 s frames, with a listener that keeps what it heard.
class NoiseManagerTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    NoiseManagerTest() {
        noise = &world.CreateObject("Noise").AddComponent<NoiseManager>();
        noise->SetLocationsManager(&locations);
        Listen();
    }
    // Kept apart from the constructor so that a test can clear the listeners and later add this
    // one again.
    void Listen() {
        noise->OnNoise().Add([this](Engine::Vector3 p, Scene::Location l, NoiseIntensity i) {
            heard.push_back({p, l, i});
        });
    }
    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) {
            loop.Step(kFrame);
        }
    }

    Engine::World world;
    Engine::FrameLoop loop{world};
    FakeLocations locations;
    NoiseManager* noise = nullptr;
    std::vector<Heard> heard;
};

using I = NoiseIntensity;

// A value of 0 means the intensity's own amount, so a Medium adds 5; any other value replaces it,
// so a Medium with 20 adds 20.
struct Step {
    float waitBefore;  // seconds of game time before the noise
    I intensity;
    float value;
};
struct Sequence {
    const char* label;
    std::vector<Step> steps;
    float level;               // after the last noise
    float window;              // erase window after the last noise
    std::vector<I> announced;  // intensities heard, in order
};

class NoiseSequenceTest : public NoiseManagerTest, public ::testing::WithParamInterface<Sequence> {};

TEST_P(NoiseSequenceTest, AddsToTheLevelAndAnnouncesOnlyAtTheThreshold) {
    const Sequence& c = GetParam();
    // A wait of 0 steps no frame, so such noises fall into the same frame and nothing drains
    // between them.
    for (const Step& s : c.steps) {
        Wait(s.waitBefore);
        noise->AddNoise({1.0f, 0.0f, 2.0f}, s.intensity, s.value);
    }
    // The level is compared with a tolerance because the draining is summed over many small
    // frames; the window is a set value and is compared as one.
    EXPECT_NEAR(noise->NoiseCurrentLevel(), c.level, 1e-3f);
    EXPECT_FLOAT_EQ(noise->CurrentSecondsToEraseNoiseLevel(), c.window);
    std::vector<I> got;
    for (const Heard& h : heard) {
        got.push_back(h.intensity);
        EXPECT_EQ(h.location, Scene::Location::Initial);
        EXPECT_EQ(h.position, Engine::Vector3(1.0f, 0.0f, 2.0f));
    }
    EXPECT_EQ(got, c.announced);
}

// The level loses 0.5 a second. Three Mediums a second apart give 5, 4.5 + 5 = 9.5, then 9 + 5 =
// 14, and only the last passes the threshold of 10. A Weak adds 1: half a second after a Strong,
// 9.75 + 1 = 10.75 is announced. A weaker noise does not shorten the window, which stays at 45 s.
// The value 7 leaves the level at 10 but sets the window to 7 x 15 = 105 s.
INSTANTIATE_TEST_SUITE_P(
    Sequences, NoiseSequenceTest,
    ::testing::Values(
        Sequence{"StrongAtOnce", {{0, I::Strong, 0}}, 10.0f, 45.0f, {I::Strong}},
        Sequence{"AlarmAtOnce", {{0, I::Alarm, 0}}, 10.0f, 60.0f, {I::Alarm}},
        Sequence{"LoneMedium", {{0, I::Medium, 0}}, 5.0f, 30.0f, {}},
        Sequence{"TwoMediumsInOneFrame", {{0, I::Medium, 0}, {0, I::Medium, 0}}, 10.0f, 30.0f, {I::Medium}},
        Sequence{"ThreeMediumsASecondApart",
                 {{0, I::Medium, 0}, {1, I::Medium, 0}, {1, I::Medium, 0}},
                 14.0f,
                 30.0f,
                 {I::Medium}},
        Sequence{"WeakAfterStrongIsHeardAsWeak",
                 {{0, I::Strong, 0}, {0.5f, I::Weak, 0}},
                 10.75f,
                 45.0f,
                 {I::Strong, I::Weak}},
        Sequence{"SilenceChangesNothing", {{0, I::Medium, 0}, {0, I::Silence, 0}}, 5.0f, 30.0f, {}},
        Sequence{"ExplicitValueAnnouncesAtOnce", {{0, I::Medium, 20}}, 20.0f, 30.0f, {I::Medium}},
        Sequence{"SmallValueBelowTheThresholdAdds", {{0, I::Weak, 0.5f}}, 0.5f, 15.0f, {}},
        Sequence{"SmallValueAtTheThresholdChangesNothing",
                 {{0, I::Strong, 0}, {0, I::Weak, 0.5f}},
                 10.0f,
                 45.0f,
                 {I::Strong}},
        Sequence{"OutsideTheEnumAddsButIsNotAnnounced",
                 {{0, I::Strong, 0}, {0, static_cast<I>(7), 0}},
                 10.0f,
                 105.0f,
                 {I::Strong}}),
    [](const ::testing::TestParamInfo<Sequence>& p) { return std::string(p.param.label); });

// Ten seconds take the level from 10 to 5 and ten more to 0, but erasing goes on until the 45 s
// window is over. The paused 100 s do not count, so the last wait ends at 46 s of game time.
TEST_F(NoiseManagerTest, TheLevelDrainsOnGameTimeAndIsWipedWhenTheWindowPasses) {
    noise->AddNoise({}, I::Strong);
    Wait(10.0f);
    EXPECT_NEAR(noise->NoiseCurrentLevel(), 5.0f, 1e-3f);
    // Paused, nothing drains and the erase clock stands still.
    world.clock.timeScale = 0.0f;
    Wait(100.0f);
    EXPECT_NEAR(noise->NoiseCurrentLevel(), 5.0f, 1e-3f);
    EXPECT_TRUE(noise->Erasing());
    world.clock.timeScale = 1.0f;
    Wait(10.0f);
    EXPECT_NEAR(noise->NoiseCurrentLevel(), 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(noise->CurrentSecondsToEraseNoiseLevel(), 45.0f) << "the window stays until it passes";
    Wait(26.0f);
    EXPECT_FALSE(noise->Erasing());
    EXPECT_FLOAT_EQ(noise->CurrentSecondsToEraseNoiseLevel(), 0.0f);
}

// The level drops to zero at once, while the erasing flag is cleared only when the next frame
// runs. The Medium then starts from 0 and reaches 5; on top of a leftover 10 it would have been
// announced.
TEST_F(NoiseManagerTest, SilenceWipesTheLevelAndTheNextFrameStopsErasing) {
    noise->AddNoise({}, I::Alarm);
    noise->SetToSilence();
    EXPECT_FLOAT_EQ(noise->NoiseCurrentLevel(), 0.0f);
    EXPECT_TRUE(noise->Erasing());
    Wait(kFrame);
    EXPECT_FALSE(noise->Erasing());
    noise->AddNoise({}, I::Medium);
    EXPECT_EQ(heard.size(), 1u) << "a fresh Medium after silence is below the threshold";
}

// A noise in silent mode is dropped completely, not stored for later: it neither raises the level
// nor starts the erasing. The second alarm lies at a negative x, so the fake answers with the
// other location.
TEST_F(NoiseManagerTest, SilentModeIgnoresEveryNoise) {
    noise->SetSilentMode(true);
    noise->AddNoise({}, I::Alarm);
    EXPECT_FLOAT_EQ(noise->NoiseCurrentLevel(), 0.0f);
    EXPECT_FALSE(noise->Erasing());
    EXPECT_TRUE(heard.empty());
    noise->SetSilentMode(false);
    noise->AddNoise({-1.0f, 0.0f, 0.0f}, I::Alarm);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].location, Scene::Location::SilentLocation);
}

// The noise still counts towards the level without listeners; only the location lookup is skipped.
// After listening again, the Weak noise lifts 10 to 11 and causes the single lookup.
TEST_F(NoiseManagerTest, WithoutListenersTheLocationIsNotAskedFor) {
    noise->OnNoise().Clear();
    noise->AddNoise({1.0f, 0.0f, 0.0f}, I::Strong);
    EXPECT_EQ(locations.asked, 0);
    EXPECT_FLOAT_EQ(noise->NoiseCurrentLevel(), 10.0f);
    Listen();
    noise->AddNoise({1.0f, 0.0f, 0.0f}, I::Weak);
    EXPECT_EQ(locations.asked, 1);
}

}  // namespace
}  // namespace Zundrel::Game::Environment::Noise
