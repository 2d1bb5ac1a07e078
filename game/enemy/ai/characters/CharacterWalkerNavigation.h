#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/navigation/NavMeshAgent.h"
#include "foundation/interface/ITimeAdapter.h"

namespace Zundrel::Game::Character {

// The light walker of a background character: walks its agent to a destination at the walking speed, turns
// it toward the next corner about the vertical, and stops on arrival. A pause stops it for a while and
// refuses walks meanwhile; it does not walk on by itself afterwards.
class CharacterWalkerNavigation : public Engine::Component {
public:
    Engine::Ref<Engine::NavMeshAgent> navMeshAgent;
    float minDistanceToReachDestination = 0.5f;
    float walkSpeed = 1.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("navMeshAgent", &CharacterWalkerNavigation::navMeshAgent);
        f.Field("minDistanceToReachDestination", &CharacterWalkerNavigation::minDistanceToReachDestination,
                Engine::kNotNegative);
        f.Field("walkSpeed", &CharacterWalkerNavigation::walkSpeed, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CharacterWalkerNavigation::timeAdapter);
    }

    // Raised on arrival, before the walk is over.
    Engine::Event<>& OnWalkerDestinationReached() { return onWalkerDestinationReached_; }

    // Refused while the character cannot walk or is paused.
    void WalkTo(Engine::Vector3 destination);
    void StopWalking();
    // Stops the walk and refuses walks for the seconds (game time); a cancelled token ends the pause early.
    Engine::Task<> PauseWalk(float seconds, Engine::CancellationToken token);

    bool CanWalk() const { return canWalk_; }
    // False stops the walk first.
    void SetCanWalk(bool value);
    // Applies from the next walk.
    float WalkSpeed() const { return walkSpeed; }
    void SetWalkSpeed(float value) { walkSpeed = value; }
    bool Walking() const { return walking_; }
    bool Paused() const { return paused_; }

    void Update() override;

private:
    void Face(Engine::NavMeshAgent& agent);

    Engine::Event<> onWalkerDestinationReached_;
    bool canWalk_ = true;
    bool walking_ = false;  // a walk is under way
    bool paused_ = false;   // inside PauseWalk
};

}  // namespace Zundrel::Game::Character
