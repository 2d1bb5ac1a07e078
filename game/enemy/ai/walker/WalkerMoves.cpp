/*
 * Moves an enemy either at once or by a tween while keeping its navigation agent in step. MoveTo
 * picks between PlaceInstant and Slide by distance and then records the new location. Both of
 * these switch the agent's position updates off, move the object, warp the agent and switch
 * updates on again, in that order. The tweened moves are tasks that can outlive the enemy, so
 * Slide and MoveTo hold references and check them after each wait.
 */
#include "game/enemy/ai/walker/WalkerMoves.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/TweenTaskExtensions.h"
#include "game/enemy/ai/interface/ILocationChanger.h"

namespace Zundrel::Game::IA::Enemy::Abilities::WalkerMoves {
namespace {

// MoveTo compares with a strict "greater than", so a target at exactly 2.0 still gets the slide.
constexpr float kInstantPlacementDistance = 2.0f;

// Distances and tweens must use the same object, so the choice between agent and walker is made
// here once.
Engine::Transform& Moved(Engine::Component& walker, Engine::NavMeshAgent* agent) {
    return agent != nullptr ? agent->transform() : walker.transform();
}

}  // namespace

void PlaceInstant(Engine::Component& walker, Engine::NavMeshAgent* agent, const Engine::Transform& target) {
    if (agent == nullptr) {
        walker.transform().SetPositionAndRotation(target.position(), target.rotation());
        return;
    }
    // The agent snaps its object back to where it stands when updating comes on, so it is warped first.
    agent->SetUpdatePosition(false);
    agent->transform().SetPositionAndRotation(target.position(), target.rotation());
    // An agent that is inactive or disabled is not warped; its object has still been placed by the
    // line above.
    if (agent->isActiveAndEnabled()) {
        agent->Warp(walker.transform().position());
    }
    agent->SetUpdatePosition(true);
}

Engine::Task<> Slide(Engine::Component& walker, Engine::NavMeshAgent* agent, Engine::Transform& target,
                     float seconds) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    // With no agent, no tween manager, or a target that is the moved object itself, nothing moves
    // and the task ends at once. MoveTo then still records the location.
    if (agent == nullptr || tweens == nullptr || &target == &agent->transform()) {
        co_return;
    }
    // The raw pointers may dangle once the wait is over, so only these references are used after
    // it.
    const Engine::Ref<Engine::Component> self(&walker);
    const Engine::Ref<Engine::NavMeshAgent> agentRef(agent);
    Engine::Transform& moved = agent->transform();
    agent->SetUpdatePosition(false);
    // Tied to the enemy's object: a destroyed enemy kills the tween and is not touched after it.
    Engine::Tween sequence = tweens->Sequence();
    // Join runs the turn alongside the move, so both end after the same number of seconds.
    sequence.Append(tweens->Move(moved, target.position(), seconds))
        .Join(tweens->LocalRotate(moved, target.localEulerAngles(), seconds))
        .SetTarget(&moved.Owner());
    co_await Utils::Extensions::DOAsync(std::move(sequence), Engine::CancellationToken::None());
    Engine::Component* still = self.Get();
    if (still == nullptr) {
        co_return;
    }
    // Updates come back on even if the agent was disabled during the slide; only the warp is left
    // out then.
    if (Engine::NavMeshAgent* navAgent = agentRef.Get()) {
        if (navAgent->isActiveAndEnabled()) {
            navAgent->Warp(still->transform().position());
        }
        navAgent->SetUpdatePosition(true);
    }
}

float WalkSeconds(Engine::Component& walker, Engine::NavMeshAgent* agent, Engine::Vector3 position,
                  float walkSpeed) {
    const float distance = glm::distance(Moved(walker, agent).position(), position);
    // A distance of 3 at a speed of 1.5 gives 2 seconds. A speed of 0 or less gives 0, which also
    // avoids dividing by zero.
    return walkSpeed > 0.0f ? distance / walkSpeed : 0.0f;
}

Engine::Task<> MoveTo(Engine::Component& walker, Engine::NavMeshAgent* agent, Engine::Transform& target,
                      float walkSpeed, Scene::Location location) {
    const Engine::Ref<Engine::Component> self(&walker);
    if (glm::distance(Moved(walker, agent).position(), target.position()) > kInstantPlacementDistance) {
        PlaceInstant(walker, agent, target);
    } else {
        co_await Slide(walker, agent, target, WalkSeconds(walker, agent, target.position(), walkSpeed));
    }
    // The enemy may have been destroyed during the slide, so the walker parameter is not touched
    // from here on.
    Engine::Component* still = self.Get();
    if (still == nullptr) {
        co_return;
    }
    // Recorded only after the move has ended, so during a slide the changer still reports the
    // earlier location. A walker without a changer just moves.
    if (auto* changer = still->GetComponent<ILocationChanger>()) {
        changer->SetLocation(location);
    }
}

Engine::Task<> MoveToPosition(Engine::Component& walker, Engine::NavMeshAgent* agent,
                              Engine::Vector3 position, float walkSpeed) {
    Engine::TweenManager* tweens = Engine::TweenManager::Current();
    if (tweens == nullptr) {
        co_return;
    }
    // The duration is fixed here from the starting distance; a later change of pace does not
    // affect the running tween.
    const float seconds = WalkSeconds(walker, agent, position, walkSpeed);
    co_await Utils::Extensions::DOAsync(tweens->Move(Moved(walker, agent), position, seconds),
                                        Engine::CancellationToken::None());
}

void MoveToPositionInstant(Engine::Component& walker, Engine::NavMeshAgent* agent, Engine::Vector3 position) {
    if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
        // Goes through a tween of zero length, so without a tween manager the object stays where
        // it is.
        tweens->Move(Moved(walker, agent), position, 0.0f);
    }
}

void TurnToward(Engine::Transform& turned, Engine::Vector3 point, float factor) {
    const Engine::Quaternion current = turned.rotation();
    const Engine::Quaternion look = Engine::Math::LookRotation(point - turned.position());
    // The constructor takes w first. Only w and y come from the look rotation, which leaves the
    // current x and z in place.
    const Engine::Quaternion target(look.w, current.x, look.y, current.z);
    // The blend needs a factor between 0 and 1. The upper end is capped here, so 1.7 acts as 1,
    // but the caller must not pass a negative one. Blending linearly shortens the quaternion,
    // hence the normalize.
    turned.SetRotation(glm::normalize(glm::lerp(current, target, std::min(1.0f, factor))));
}

}  // namespace Zundrel::Game::IA::Enemy::Abilities::WalkerMoves
