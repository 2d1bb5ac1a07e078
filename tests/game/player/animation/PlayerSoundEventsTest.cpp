/*
 * Checks which sound a step plays and what noise it makes, for walking, crawling and climbing. The
 * tests drive PlayerSoundEvents directly or through the walking clip, then compare the lists of
 * sounds played and noises added. Sound and noise are judged apart, since a step can have either
 * without the other.
 */
#include "game/player/animation/PlayerSoundEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/player/avatar/PlayerTestKit.h"

namespace Zundrel::Game::Player {
namespace {

using Environment::Noise::NoiseIntensity;
using Testing::PlayerWorld;

class PlayerSoundEventsTest : public PlayerWorld {
protected:
    PlayerSoundEventsTest() : room(LoadLevel("levels/Room.scene.json")), player(SpawnTemplate(room)) {
        // A fatal gtest assertion cannot be used in a constructor, so the null check is left to
        // test bodies.
        sounds = player.GetComponentInChildren<PlayerSoundEvents>();
        Frames(1);
    }

    Engine::Scene& room;
    Player& player;
    PlayerSoundEvents* sounds = nullptr;
};

TEST_F(PlayerSoundEventsTest, StepsSoundAndMakeNoiseByTheFloorUnderTheFeet) {
    ASSERT_NE(sounds, nullptr);
    sounds->doNoiseOnStep = true;
    // The intensity that the louder cases below expect back; a soft surface must replace it with
    // Silence.
    sounds->SetStepNoiseIntensity(NoiseIntensity::Medium);
    struct Case {
        bool crawl;
        const char* surface;
        const char* sound;  // "" for none
        NoiseIntensity noise;
    };
    // Sound and noise do not follow each other: a carpet step is heard by the player yet adds
    // Silence, while an untagged floor plays nothing and still adds Medium. Crawling on cement
    // gives the general crawl sound and Silence, where a walking step there adds Medium.
    const Case cases[] = {
        {false, "MetallicSurface", "PlayerMetalStep", NoiseIntensity::Medium},
        {false, "CarpetSurface", "PlayerCarpetStep", NoiseIntensity::Silence},
        {false, "CementSurface", "PlayerCementStep", NoiseIntensity::Medium},
        {false, "TileSurface", "PlayerTileStep", NoiseIntensity::Medium},
        {false, "TrashSurface", "PlayerTrashStep", NoiseIntensity::Medium},
        {false, "Untagged", "", NoiseIntensity::Medium},
        {true, "MetallicSurface", "PlayerMetalCrawl", NoiseIntensity::Medium},
        {true, "TrashSurface", "PlayerTrashCrawl", NoiseIntensity::Medium},
        {true, "CementSurface", "PlayerNormalCrawl", NoiseIntensity::Silence},
    };
    for (const Case& c : cases) {
        // Both lists grow across steps, so they are emptied to leave only this case's step in
        // them.
        audio.played.clear();
        noise.added.clear();
        // The floor must be set before the step, which picks its sound by the latest tag.
        sounds->UpdateFloorTag(c.surface);
        if (c.crawl) {
            sounds->OnCrawlStep();
        } else {
            sounds->OnStep();
        }
        const std::vector<std::string> expected =
            std::string(c.sound).empty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{std::string("2D:") + c.sound};
        EXPECT_EQ(audio.played, expected) << c.surface << (c.crawl ? " crawl" : " step");
        // Exactly one entry is expected even for a quiet step: Silence is added as a noise of its
        // own, unlike the next test, where the list stays empty.
        EXPECT_EQ(noise.added, std::vector<NoiseIntensity>{c.noise})
            << c.surface << (c.crawl ? " crawl" : " step");
    }
}

TEST_F(PlayerSoundEventsTest, GhostModeOrTheSwitchOffMakeNoNoiseAtAll) {
    ASSERT_NE(sounds, nullptr);
    sounds->UpdateFloorTag("TileSurface");
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Ghost);
    sounds->OnStep();
    // Leaves Ghost mode, so that for the second step the switch alone has to hold back the noise.
    settings.SetDifficultyMode(Zundrel::Data::DifficultyMode::Hard);
    sounds->doNoiseOnStep = false;
    sounds->OnStep();
    EXPECT_TRUE(noise.added.empty());
    EXPECT_EQ(audio.played.size(), 2u) << "the sounds still play";
}

TEST_F(PlayerSoundEventsTest, TheWalkingClipStepsOnTheFloorTheBodyTouches) {
    // The task is not awaited; the 0.3 seconds that follow give the spawn time to finish before
    // movement is allowed.
    player.Spawn(world.FindObjectByName("Spawn")->transform(), true, {}).Forget();
    Seconds(0.3);
    player.SetCanMove(true);
    // One input, then 1.5 seconds of play. The test calls neither OnStep nor UpdateFloorTag, so
    // both the steps and the floor have to come from the running player.
    player.PlayerMovement()->Move({0.0f, -1.0f});
    Seconds(1.5);
    // Fatal, because the loop below would pass without checking anything if no step had sounded.
    ASSERT_FALSE(audio.played.empty()) << "the step events of the walking clip";
    for (const std::string& s : audio.played) {
        EXPECT_EQ(s, "2D:PlayerTileStep");
    }
    EXPECT_FALSE(noise.added.empty());
    EXPECT_EQ(sounds->lastSurface, "TileSurface");
}

TEST_F(PlayerSoundEventsTest, AClimbStepPlaysItsSoundWithoutNoiseAndAnEmptyNamePlaysNothing) {
    sounds->climbStepName = "Ladder";
    sounds->OnClimbStep();
    sounds->PlaySound("");
    sounds->PlaySound("Gasp");
    // Two sounds from three requests, in order: the empty name adds no entry, not even a bare
    // "2D:".
    EXPECT_EQ(audio.played, (std::vector<std::string>{"2D:Ladder", "2D:Gasp"}));
    EXPECT_TRUE(noise.added.empty());
}

}  // namespace
}  // namespace Zundrel::Game::Player
