#pragma once

#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The drugged enemy: eyes closed, standing, for a fixed time.
class IEnemyInDrugsBehaviour : public virtual IEnemyBehaviour {};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
