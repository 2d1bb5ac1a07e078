#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::IA::Enemy::Interaction {

// The enemy's interactable detectors, its interactor and the dropped gun's trigger, by their scene names.
void RegisterEnemyInteractionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::IA::Enemy::Interaction
