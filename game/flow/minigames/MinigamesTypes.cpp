/*
 * Makes the mini-game components known to the type registry under the names given here. Types that
 * get services by injection go through RegisterInjectableComponent, the others through the
 * registry's own RegisterComponent. The abstract bases, such as MiniGame and OnTimerEnds, are left
 * out because they can't be instantiated.
 */
#include "game/flow/minigames/MinigamesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"
#include "game/flow/interface/GameScore.h"
#include "game/flow/interface/GameTimer.h"
#include "game/flow/minigames/MiniGame.h"
#include "game/flow/minigames/ScoreShowers.h"
#include "game/flow/minigames/TimerReactions.h"
#include "game/flow/minigames/WinConditions.h"

namespace Zundrel::Game {

void RegisterGameFlowMinigamesTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    registry.RegisterComponent<Timer::GameTimer>("GameTimer");
    registry.RegisterComponent<Score::GameScore>("GameScore");
    // The displays and reactions down to ResetOnTimerEnds reach their timer, score and objects
    // through the references listed in DeclareFields, so they need no injection.
    registry.RegisterComponent<Timer::DoShowTextNumbersAlongTimer>("DoShowTextNumbersAlongTimer");
    registry.RegisterComponent<Score::ObjectsScoreShower>("ObjectsScoreShower");
    registry.RegisterComponent<Timer::SetObjectsActiveOnTimerBegins>("SetObjectsActiveOnTimerBegins");
    registry.RegisterComponent<Timer::SetObjectsActiveOnTimerEnds>("SetObjectsActiveOnTimerEnds");
    registry.RegisterComponent<Timer::ResetGameScoreOnTimerEnds>("ResetGameScoreOnTimerEnds");
    registry.RegisterComponent<Timer::ResetOnTimerEnds>("ResetOnTimerEnds");

    // This one receives the canvas root, the localization service and the token provider through
    // Inject; without them its handler logs an error and shows nothing.
    RegisterInjectableComponent<ShowTextOnMinigameSaveObjectInHand>(registry,
                                                                    "ShowTextOnMinigameSaveObjectInHand");

    // The condition itself is registered plainly, while the reactions to it below are injectable.
    registry.RegisterComponent<Score::MaxScoreWinCondition>("MaxScoreWinCondition");
    RegisterInjectableComponent<Score::AddForceToRigibodyOnWinCondition>(registry,
                                                                         "AddForceToRigibodyOnWinCondition");
    RegisterInjectableComponent<Score::CancelGameTimerOnWinCondition>(registry,
                                                                      "CancelGameTimerOnWinCondition");
    RegisterInjectableComponent<Score::DisableInteractableOnWinCondition>(
        registry, "DisableInteractableOnWinCondition");
    RegisterInjectableComponent<Score::EnableColliderOnWinCondition>(registry,
                                                                     "EnableColliderOnWinCondition");
    RegisterInjectableComponent<Score::AchieveCheckableEventOnWinCondition>(
        registry, "AchieveCheckableEventOnWinCondition");
}

}  // namespace Zundrel::Game
