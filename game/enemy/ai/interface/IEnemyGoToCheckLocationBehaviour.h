#pragma once

#include "game/enemy/ai/interface/IAI.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// The walk to a place where something happened, and the short stand there.
class IEnemyGoToCheckLocationBehaviour : public virtual IEnemyBehaviour {};

// The same check at a run, eyes open: an aggressive behaviour.
class IEnemyAggressiveGoToCheckLocationBehaviour : public virtual IEnemyBehaviour {};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
