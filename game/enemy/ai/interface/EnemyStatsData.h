/*
 * Holds an enemy's tuning numbers as plain values and offers them in two ways: as public fields,
 * which DeclareFields lists by name for loading, and through the IEnemyStats getters and setters.
 * Both reach the same storage, so a change made one way shows at once in the other. A small
 * wrapper pairs one such record with a difficulty mode.
 */
#pragma once

#include "engine/core/Fields.h"
#include "foundation/interface/DifficultyMode.h"
#include "game/enemy/ai/interface/IEnemyStats.h"

namespace Zundrel::Game::IA {

// One stats record of an enemy asset or level; a new record holds zeros and false.
class EnemyStatsData final : public IEnemyStats {
public:
    float speed = 0.0f;
    float runSpeed = 0.0f;
    float crouchSlowSpeed = 0.0f;
    float crouchFastSpeed = 0.0f;
    float hearNoiseDistance = 0.0f;
    float changeLocationDuration = 0.0f;
    // Independent of the two crouch speeds: clearing it leaves their values in place.
    bool canCrouch = false;
    float dizzyDuration = 0.0f;
    float deadDuration = 0.0f;
    float seeAngle = 0.0f;
    float difficultyLevel = 0.0f;

    // A new stat needs its member and a line here, plus a getter and setter if code is to reach it
    // through IEnemyStats. No range flag is passed, so this class sets no limits of its own.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("speed", &EnemyStatsData::speed);
        f.Field("runSpeed", &EnemyStatsData::runSpeed);
        f.Field("crouchSlowSpeed", &EnemyStatsData::crouchSlowSpeed);
        f.Field("crouchFastSpeed", &EnemyStatsData::crouchFastSpeed);
        f.Field("hearNoiseDistance", &EnemyStatsData::hearNoiseDistance);
        f.Field("changeLocationDuration", &EnemyStatsData::changeLocationDuration);
        f.Field("canCrouch", &EnemyStatsData::canCrouch);
        f.Field("dizzyDuration", &EnemyStatsData::dizzyDuration);
        f.Field("deadDuration", &EnemyStatsData::deadDuration);
        f.Field("seeAngle", &EnemyStatsData::seeAngle);
        f.Field("difficultyLevel", &EnemyStatsData::difficultyLevel);
    }

    // The accessors neither clamp nor convert: after SetSpeed(3.5f), both speed and Speed() give
    // 3.5.
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    float RunSpeed() const override { return runSpeed; }
    void SetRunSpeed(float value) override { runSpeed = value; }
    float CrouchSlowSpeed() const override { return crouchSlowSpeed; }
    void SetCrouchSlowSpeed(float value) override { crouchSlowSpeed = value; }
    float CrouchFastSpeed() const override { return crouchFastSpeed; }
    void SetCrouchFastSpeed(float value) override { crouchFastSpeed = value; }
    float SeeAngle() const override { return seeAngle; }
    void SetSeeAngle(float value) override { seeAngle = value; }
    float HearNoiseDistance() const override { return hearNoiseDistance; }
    void SetHearNoiseDistance(float value) override { hearNoiseDistance = value; }
    float ChangeLocationDuration() const override { return changeLocationDuration; }
    void SetChangeLocationDuration(float value) override { changeLocationDuration = value; }
    bool CanCrouch() const override { return canCrouch; }
    void SetCanCrouch(bool value) override { canCrouch = value; }
    float DizzyDuration() const override { return dizzyDuration; }
    void SetDizzyDuration(float value) override { dizzyDuration = value; }
    float DeadDuration() const override { return deadDuration; }
    void SetDeadDuration(float value) override { deadDuration = value; }
    float DifficultyLevel() const override { return difficultyLevel; }
    void SetDifficultyLevel(float value) override { difficultyLevel = value; }
};

// The stats of an enemy for one difficulty mode.
struct EnemyStatsByGameMode {
    // A new record starts as Ghost, so one whose mode is never set looks the same as one meant for
    // Ghost.
    Data::DifficultyMode difficultyMode = Data::DifficultyMode::Ghost;
    // Held by value, so each mode owns its numbers and changing one record leaves the others
    // alone.
    EnemyStatsData stats;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("difficultyMode", &EnemyStatsByGameMode::difficultyMode);
        // The inner record describes its members in its own DeclareFields, so new stats are added
        // there and not here.
        f.Field("stats", &EnemyStatsByGameMode::stats);
    }
};

}  // namespace Zundrel::Game::IA
