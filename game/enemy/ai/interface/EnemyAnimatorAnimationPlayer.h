#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// Makes an enemy or a character walk to a spot and play a list of clips there. Its area gives the
// behaviour; resting characters and level events play one.
class EnemyAnimatorAnimationPlayer : public Engine::Component {
public:
    // Starts the walk and the clips without waiting for them.
    virtual void PlayAnimation() = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
