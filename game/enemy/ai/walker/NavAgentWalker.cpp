/*
 * Puts a navigation agent behind the walker interface. Readings and destinations go to the agent
 * itself, while placement and tweened moves are handed to WalkerMoves together with this object
 * and its agent. When the agent is missing, the readings give zero and the speed and destination
 * setters leave things as they are. Derived walkers change pace through SetSpeed, so that the
 * listeners hear of it.
 */
#include "game/enemy/ai/walker/NavAgentWalker.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/enemy/ai/walker/WalkerMoves.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

bool NavAgentWalker::AgentReady() const {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr && navAgent->isActiveAndEnabled();
}

// Works on a disabled agent too, since only a missing one returns early. Listeners get the value
// read back from the agent, and are called even when it hasn't changed.
void NavAgentWalker::SetSpeed(float value) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    if (navAgent == nullptr) {
        return;
    }
    navAgent->speed = value;
    if (onWalkSpeedUpdated_.Count() > 0) {
        onWalkSpeedUpdated_.Invoke(navAgent->speed);
    }
}

Engine::Vector3 NavAgentWalker::Destination() const {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr ? navAgent->destination() : Engine::Vector3(0.0f);
}

Engine::Vector3 NavAgentWalker::Position() const {
    return transform().position();
}

// The pace set on the agent, the same field SetSpeed writes, not measured motion: an enemy held up
// on its way still reads above 0.
float NavAgentWalker::Speed() const {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr ? navAgent->speed : 0.0f;
}

// A missing agent reads as 0, which a caller can't tell from having arrived.
float NavAgentWalker::RemainingDistanceToDestination() const {
    const Engine::NavMeshAgent* navAgent = agent.Get();
    return navAgent != nullptr ? navAgent->remainingDistance() : 0.0f;
}

void NavAgentWalker::SetDestination(const Engine::NavMeshPath& path, Engine::Vector3 pos) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    // A ready path needs an active agent on the mesh; otherwise the call is logged and the earlier
    // destination stays.
    if (navAgent == nullptr || !navAgent->isActiveAndEnabled() || !navAgent->isOnNavMesh()) {
        Engine::Log::Info("MAL: no se ha podido asignar el path");
        return;
    }
    navAgent->SetDestination(pos);
    // Comes after SetDestination so that the caller's path is the one left on the agent.
    navAgent->SetPath(path);
}

void NavAgentWalker::SetDestination(Engine::Vector3 targetPos) {
    if (Engine::NavMeshAgent* navAgent = agent.Get()) {
        navAgent->SetDestination(targetPos);
    }
}

void NavAgentWalker::MoveToTransformInstant(Engine::Transform& target) {
    WalkerMoves::PlaceInstant(*this, agent.Get(), target);
}

Engine::Task<> NavAgentWalker::MoveToTransformSmooth(Engine::Transform& transformToMove) {
    Engine::NavMeshAgent* navAgent = agent.Get();
    return WalkerMoves::Slide(
        *this, navAgent, transformToMove,
        WalkerMoves::WalkSeconds(*this, navAgent, transformToMove.position(), walkSpeed));
}

Engine::Task<> NavAgentWalker::MoveToTransformSmooth(Engine::Transform& transformToMove, float movementTime) {
    return WalkerMoves::Slide(*this, agent.Get(), transformToMove, movementTime);
}

Engine::Task<> NavAgentWalker::MoveToTransform(Engine::Transform& transformToMove, Scene::Location location) {
    return WalkerMoves::MoveTo(*this, agent.Get(), transformToMove, walkSpeed, location);
}

Engine::Task<> NavAgentWalker::MoveToPosition(Engine::Vector3 position) {
    return WalkerMoves::MoveToPosition(*this, agent.Get(), position, walkSpeed);
}

void NavAgentWalker::MoveToPositionInstant(Engine::Vector3 position) {
    WalkerMoves::MoveToPositionInstant(*this, agent.Get(), position);
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities
