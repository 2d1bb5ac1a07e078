/*
 * A read-write set of tuning values that an enemy's components take at level start or through
 * IStatsUpdatable when its level changes.
 */
#pragma once

namespace Zundrel::Game::IA {

// An enemy's tuning for one difficulty or level: speeds, hearing distance and sight angle.
class IEnemyStats {
public:
    virtual ~IEnemyStats() = default;
    // IEnemyWalker has its own setters for the same four speeds, and reports its agent's speed in
    // metres per second.
    virtual float Speed() const = 0;
    // Setters act on the object itself, so other holders of the same CurrentStats pointer see the
    // new value.
    virtual void SetSpeed(float value) = 0;
    virtual float RunSpeed() const = 0;
    virtual void SetRunSpeed(float value) = 0;
    virtual float CrouchSlowSpeed() const = 0;
    virtual void SetCrouchSlowSpeed(float value) = 0;
    virtual float CrouchFastSpeed() const = 0;
    virtual void SetCrouchFastSpeed(float value) = 0;
    // Degrees.
    virtual float SeeAngle() const = 0;
    virtual void SetSeeAngle(float value) = 0;
    // Metres.
    virtual float HearNoiseDistance() const = 0;
    virtual void SetHearNoiseDistance(float value) = 0;
    virtual float ChangeLocationDuration() const = 0;
    virtual void SetChangeLocationDuration(float value) = 0;
    virtual bool CanCrouch() const = 0;
    virtual void SetCanCrouch(bool value) = 0;
    virtual float DizzyDuration() const = 0;
    virtual void SetDizzyDuration(float value) = 0;
    virtual float DeadDuration() const = 0;
    virtual void SetDeadDuration(float value) = 0;
    // A float, like the level that the IGameLevelingData curves take.
    virtual float DifficultyLevel() const = 0;
    virtual void SetDifficultyLevel(float value) = 0;
};

}  // namespace Zundrel::Game::IA
