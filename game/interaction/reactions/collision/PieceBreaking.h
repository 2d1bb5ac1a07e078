#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction {

// The active objects of a hierarchy, its root first, in hierarchy order.
std::vector<Engine::Ref<Engine::SceneObject>> ActiveObjectsOfHierarchy(Engine::SceneObject& root);

// Lets each piece that has a rigid body fall freely, in list order: its collider on, the piece active,
// detached to the scene root, its body dynamic; pieces without a body are left untouched. With an
// explosion point each released body also gets a push of that force from there, radius 1.
void ReleasePieces(const std::vector<Engine::Ref<Engine::SceneObject>>& pieces,
                   const Engine::Vector3* explosionPoint = nullptr, float explosionForce = 0.0f);

}  // namespace Zundrel::Game::Interaction
