#pragma once

#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Engine {
class Component;
class NavMeshAgent;
class Transform;
}  // namespace Zundrel::Engine

// The direct placements and the turn that every enemy walker shares. `walker` is the walker component; the
// moved object is its agent's, or the walker's own without an agent.
namespace Zundrel::Game::IA::Enemy::Abilities::WalkerMoves {

// At once at the target's position and rotation, the agent warped there.
void PlaceInstant(Engine::Component& walker, Engine::NavMeshAgent* agent, const Engine::Transform& target);
// A tween to the target's pose over `seconds`; then the agent is warped where the tween left it.
Engine::Task<> Slide(Engine::Component& walker, Engine::NavMeshAgent* agent, Engine::Transform& target,
                     float seconds);
// Seconds to walk from the moved object to `position` at `walkSpeed` (0 without a pace).
float WalkSeconds(Engine::Component& walker, Engine::NavMeshAgent* agent, Engine::Vector3 position,
                  float walkSpeed);
// Farther than 2 m at once, else a walk-paced slide; then the enemy's location changer records `location`.
Engine::Task<> MoveTo(Engine::Component& walker, Engine::NavMeshAgent* agent, Engine::Transform& target,
                      float walkSpeed, Scene::Location location);
// A walk-paced tween to the position.
Engine::Task<> MoveToPosition(Engine::Component& walker, Engine::NavMeshAgent* agent,
                              Engine::Vector3 position, float walkSpeed);
void MoveToPositionInstant(Engine::Component& walker, Engine::NavMeshAgent* agent, Engine::Vector3 position);
// Turns `turned` toward `point` about the vertical only (x and z of its rotation are kept), by `factor`
// of the way (capped at all of it).
void TurnToward(Engine::Transform& turned, Engine::Vector3 point, float factor);

}  // namespace Zundrel::Game::IA::Enemy::Abilities::WalkerMoves
