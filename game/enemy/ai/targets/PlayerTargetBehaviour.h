#pragma once

#include "game/enemy/ai/targets/TargetBehaviour.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA {

// The player's target: alive while the player is, caught and hit through the player.
class PlayerTargetBehaviour : public TargetBehaviour {
public:
    Engine::Event<>& OnBeCatched() override { return onBeCatched_; }

    // Finds the player among its parents.
    void Start() override;
    bool Alive() const override;
    // Within 1.5 m (feet or eyes), visible, and a ray from the catcher reaching the player's collider; a
    // player down under a low ceiling is tested with a ray at the height of his body.
    bool CanBeCatched(Engine::Transform& feet, Engine::Transform& eyes, Engine::Transform& catcher,
                      uint32_t layersToCheck) override;
    void OnCatch(Engine::Transform& t) override;
    void OnHit() override;
    void FinishCatch() override;

    Player::IPlayer* player = nullptr;

private:
    Engine::Event<> onBeCatched_;
};

}  // namespace Zundrel::Game::IA
