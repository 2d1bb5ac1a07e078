/*
 * Moves a character along the navigation mesh, with three flags deciding what happens: canWalk_
 * and paused_ refuse new walks, and walking_ marks one under way. WalkTo starts the agent; Update
 * then turns the character and watches for arrival. StopWalking is the common stop that SetCanWalk
 * and PauseWalk both use.
 */
#include "game/enemy/ai/characters/CharacterWalkerNavigation.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::Character {

// A refused call is dropped, with no later retry. An accepted one sets isStopped and speed again,
// because StopWalking leaves the agent stopped at speed 0 and an arrival also leaves its speed at
// 0.
void CharacterWalkerNavigation::WalkTo(Engine::Vector3 destination) {
    if (!canWalk_ || paused_) {
        return;
    }
    walking_ = true;
    if (Engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->isStopped = false;
        agent->SetDestination(destination);
        agent->speed = walkSpeed;
    }
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("character", "WalkTo",
                              {{"character", gameObject().name},
                               {"destination", Engine::Trace::Position(destination)},
                               {"speed", Engine::Trace::Metres(walkSpeed)}});
    }
}

void CharacterWalkerNavigation::StopWalking() {
    walking_ = false;
    if (Engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        agent->isStopped = true;
        agent->speed = 0.0f;
    }
}

void CharacterWalkerNavigation::SetCanWalk(bool value) {
    if (!value) {
        StopWalking();
    }
    canWalk_ = value;
}

// A second call during a pause returns at once and does not extend it: with 5 seconds running, a
// call for 3 made at second 2 still leaves the end at second 5.
Engine::Task<> CharacterWalkerNavigation::PauseWalk(float seconds, Engine::CancellationToken token) {
    if (paused_) {
        co_return;
    }
    StopWalking();
    paused_ = true;
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record(
            "character", "PauseWalk",
            {{"character", gameObject().name}, {"seconds", Engine::Trace::Seconds(seconds)}});
    }
    co_await timeAdapter->Delay(Utils::TimeSpan(seconds), token);
    paused_ = false;
}

void CharacterWalkerNavigation::Update() {
    Engine::NavMeshAgent* agent = navMeshAgent.Get();
    if (!canWalk_ || !walking_ || paused_ || agent == nullptr) {
        return;
    }
    Face(*agent);
    // The agent's remaining distance and the straight line to its destination must both be short.
    // With the default 0.5, 0.4 on both counts as arrived, while a straight distance of exactly
    // 0.5 does not.
    if (agent->isOnNavMesh() && agent->remainingDistance() <= minDistanceToReachDestination &&
        glm::distance(transform().position(), agent->destination()) < minDistanceToReachDestination) {
        if (Engine::Trace::IsEnabled()) {
            Engine::Trace::Record("character", "Arrival",
                                  {{"character", gameObject().name},
                                   {"position", Engine::Trace::Position(transform().position())}});
        }
        onWalkerDestinationReached_.Invoke();
        agent->speed = 0.0f;
        walking_ = false;
    }
}

// Turns toward the next corner about the vertical only: x and z of the rotation are kept.
void CharacterWalkerNavigation::Face(Engine::NavMeshAgent& agent) {
    const Engine::Vector3 position = transform().position();
    const Engine::Vector3 steering = agent.steeringTarget();
    if (steering == position || agent.isOnOffMeshLink() || !agent.isOnNavMesh()) {
        return;
    }
    const Engine::Quaternion current = transform().rotation();
    const Engine::Quaternion look = Engine::Math::LookRotation(steering - position);
    // The constructor takes w first, so w and y come from the look rotation. Such a mix is in
    // general not of unit length, hence the normalize below.
    const Engine::Quaternion target(look.w, current.x, look.y, current.z);
    // The share of the turn made in this frame: an angularSpeed of 5 at 0.02 seconds gives 0.1, a
    // tenth of the way. The cap at 1 keeps a long frame from overshooting the target.
    const float factor = std::min(1.0f, agent.angularSpeed * world().clock.deltaTime);
    transform().SetRotation(glm::normalize(glm::lerp(current, target, factor)));
}

}  // namespace Zundrel::Game::Character
