#pragma once

namespace Zundrel::Game::IA {

// The curves by level that an enemy's level ladder is built from. Nothing binds it yet.
class IGameLevelingData {
public:
    virtual ~IGameLevelingData() = default;
    virtual float EnemyWalkSpeed(float level) const = 0;
    virtual float EnemyRunSpeed(float level) const = 0;
    virtual float EnemyHearDistance(float level) const = 0;
    virtual float EnemySeeAngle(float level) const = 0;
};

}  // namespace Zundrel::Game::IA
