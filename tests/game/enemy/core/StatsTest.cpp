/*
 * Follows an enemy's stats from their source to the sight and hearing that use them.
 * EnemyProperties picks an entry of its asset by the difficulty in the settings, and the abilities
 * take their values when the fake restarter starts a level. An EnemyLevelProvider on the same
 * guard replaces the asset, and its level changes reach the hearing without another level start. A
 * test therefore sets the difficulty and adds any ladder first, then wakes the guard, then starts
 * the level.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/settings/Settings.h"
#include "game/enemy/ai/senses/EnemyListenNoiseAbility.h"
#include "game/enemy/ai/senses/SeeTargetAbility.h"
#include "game/enemy/ai/stats/EnemyLevelProvider.h"
#include "game/enemy/ai/stats/EnemyProperties.h"
#include "tests/game/flow/FakeGameRestarter.h"

namespace Zundrel::Game::IA {
namespace {

using Zundrel::Data::DifficultyMode;

EnemyStatsByGameMode Entry(DifficultyMode mode, float seeAngle, float hearDistance) {
    EnemyStatsByGameMode entry;
    entry.difficultyMode = mode;
    entry.stats.seeAngle = seeAngle;
    entry.stats.hearNoiseDistance = hearDistance;
    return entry;
}

// Every curve answers the level times its own factor.
class LinearLeveling final : public IGameLevelingData {
public:
    float EnemyWalkSpeed(float level) const override { return level; }
    float EnemyRunSpeed(float level) const override { return 2.0f * level; }
    // Starts from 10, so at level 0 the distance differs from the asset's 8 and 20 and from the
    // ability's own 15, and a test can tell which source was used.
    float EnemyHearDistance(float level) const override { return 10.0f + level; }
    float EnemySeeAngle(float level) const override { return 30.0f + level; }
};

// A guard with properties over an asset, sight and hearing, woken by Wake().
class StatsWorld : public ::testing::Test {
protected:
    StatsWorld() {
        auto asset = std::make_shared<EnemyDataAsset>();
        asset->path = "enemies/Guard.asset.json";
        // Medium has no entry and Hard has two. The second Hard entry holds 1 and 1, values that
        // would show at once if the lookup took the last match.
        asset->stats = {Entry(DifficultyMode::Easy, 60.0f, 8.0f), Entry(DifficultyMode::Hard, 100.0f, 20.0f),
                        Entry(DifficultyMode::Hard, 1.0f, 1.0f)};
        // Kept off until Wake, so a test can still change settings or add components before any of
        // them wakes.
        guard.SetActive(false);
        properties = &guard.AddComponent<EnemyProperties>();
        properties->dataAsset = asset;
        properties->settings = &settings;
        sight = &guard.AddComponent<Enemy::Abilities::SeeTargetAbility>();
        sight->gameRestarter = &restarter;
        hearing = &guard.AddComponent<Enemy::Abilities::EnemyListenNoiseAbility>();
        hearing->gameRestarter = &restarter;
    }
    void Wake() {
        // Activation comes before the starts, so components wake with the references given in the
        // constructor and in the test.
        guard.SetActive(true);
        world.RunStarts();
    }

    // Declared ahead of the world, so it is built before it and destroyed after it.
    Engine::CaptureSink log;
    Zundrel::Data::Settings settings;
    Testing::FakeGameRestarter restarter;  // outlives the world, whose abilities leave it
    Engine::World world;
    Engine::SceneObject& guard = world.CreateObject("Guard");
    EnemyProperties* properties = nullptr;
    Enemy::Abilities::SeeTargetAbility* sight = nullptr;
    Enemy::Abilities::EnemyListenNoiseAbility* hearing = nullptr;
};

TEST_F(StatsWorld, TheStatsOfADifficultyReachSightAndHearingAtTheNextLevelStartOnly) {
    settings.SetDifficultyMode(DifficultyMode::Easy);
    Wake();
    restarter.StartLevel();
    EXPECT_FLOAT_EQ(sight->AngleToSee(), 60.0f);
    EXPECT_FLOAT_EQ(hearing->MaxDistanceToHear(), 8.0f);
    EXPECT_TRUE(log.Contains("Start Angle to see is 60"));

    // Changing the difficulty during a level leaves the angle at 60; the next level start brings
    // the new entry.
    settings.SetDifficultyMode(DifficultyMode::Hard);
    EXPECT_FLOAT_EQ(sight->AngleToSee(), 60.0f);
    restarter.StartLevel();
    // The first of the two Hard entries.
    EXPECT_FLOAT_EQ(sight->AngleToSee(), 100.0f);
    EXPECT_FLOAT_EQ(hearing->MaxDistanceToHear(), 20.0f);
}

TEST_F(StatsWorld, AnAssetWithoutTheDifficultyIsLoggedAndTheAbilitiesKeepTheirValues) {
    settings.SetDifficultyMode(DifficultyMode::Medium);
    Wake();
    restarter.StartLevel();
    EXPECT_EQ(properties->CurrentStats(), nullptr);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "'enemies/Guard.asset.json' has no stats for difficulty 2"));
    // With no entry to apply, both abilities keep their own defaults, 90 degrees and 15 m, instead
    // of dropping to zero.
    EXPECT_FLOAT_EQ(sight->AngleToSee(), 90.0f);
    EXPECT_FLOAT_EQ(hearing->MaxDistanceToHear(), 15.0f);
}

TEST_F(StatsWorld, ALadderTakesThePlaceOfTheAssetAndPushesEachLevelToTheHearing) {
    LinearLeveling leveling;
    auto& ladder = guard.AddComponent<EnemyLevelProvider>();
    ladder.levelingData = &leveling;
    settings.SetDifficultyMode(DifficultyMode::Hard);
    Wake();
    restarter.StartLevel();
    // The ladder starts at level 0, giving 30 + 0, although the asset has an entry of 100 for
    // Hard.
    EXPECT_FLOAT_EQ(sight->AngleToSee(), 30.0f);

    // The level is what the ladder itself reports, while stats is the level the curves are read
    // with; they part when a set level exceeds 101.
    struct Step {
        void (*act)(EnemyLevelProvider&);
        int level;
        float stats;
    };
    // The steps build on each other, so their order matters. Down from 0 stays at 0. Setting 500
    // is reported as 500 but the stats stop at 101, and the next step down lands on 101, not 499.
    // Up from 101 stays there.
    const Step steps[] = {
        {[](EnemyLevelProvider& l) { l.LevelDown(); }, 0, 0.0f},
        {[](EnemyLevelProvider& l) { l.SetLevelValue(5); }, 5, 5.0f},
        {[](EnemyLevelProvider& l) { l.LevelUp(); }, 6, 6.0f},
        {[](EnemyLevelProvider& l) { l.SetLevelValue(500); }, 500, 101.0f},
        {[](EnemyLevelProvider& l) { l.LevelDown(); }, 101, 101.0f},
        {[](EnemyLevelProvider& l) { l.SetLevelValue(101); }, 101, 101.0f},
        {[](EnemyLevelProvider& l) { l.LevelUp(); }, 101, 101.0f},
        {[](EnemyLevelProvider& l) { l.LevelReset(); }, 0, 0.0f},
    };
    for (const Step& step : steps) {
        step.act(ladder);
        SCOPED_TRACE(step.level);
        EXPECT_EQ(ladder.NumericalLevel(), step.level);
        EXPECT_FLOAT_EQ(properties->CurrentStats()->DifficultyLevel(), step.stats);
        // No level is started between steps, so the hearing must have been told by the change
        // itself: at the cap it is 10 + 101 = 111 m.
        EXPECT_FLOAT_EQ(hearing->MaxDistanceToHear(), 10.0f + step.stats);
    }
}

TEST_F(StatsWorld, ALadderWithoutLevelingDataIsLoggedAndGivesNoStats) {
    guard.AddComponent<EnemyLevelProvider>();
    Wake();
    // The error is already there after waking, before any level has started.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "EnemyLevelProvider needs the leveling data"));
    EXPECT_EQ(properties->CurrentStats(), nullptr);
}

}  // namespace
}  // namespace Zundrel::Game::IA
