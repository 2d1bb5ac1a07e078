#pragma once

namespace Zundrel::Game::IA::Enemy::Abilities {

// The masking level below which a target stays visible to this ability (sight or catch).
class ITargetMasker {
public:
    virtual ~ITargetMasker() = default;
    virtual int MaskTargetToLevel() const = 0;
    virtual void SetMaskTargetToLevel(int value) = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
