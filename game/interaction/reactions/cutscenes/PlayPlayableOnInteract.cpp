/*
 * Runs a sequence inside one coroutine: its object is switched on, the mixer moves to the cutscene
 * snapshot, the graph is rebuilt and played, and the coroutine then waits for the sequence's
 * length. What follows the wait keeps its order: the event is achieved while the sequence's object
 * is still on, then the object may go off, and the mixer moves to the gameplay snapshot last.
 */
#include "game/interaction/reactions/cutscenes/PlayPlayableOnInteract.h"

#include "engine/async/WhenAny.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/reactions/cutscenes/PlayCutsceneOnInteract.h"

namespace Zundrel::Game::Interaction {

Engine::Task<> PlayPlayableOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::PlayableDirector* director = cutsceneAnimation.Get();
    if (director == nullptr) {
        Engine::Log::Error("PlayPlayableOnInteract on '" + gameObject().name + "': no sequence set");
        co_return;
    }
    if (!director->gameObject().activeSelf()) {
        director->gameObject().SetActive(true);
    }
    TransitionToSnapshot(*this, cutsceneSnapshot);
    director->RebuildGraph();
    director->Play();
    const double duration = director->duration();
    tcs_.emplace();
    const Engine::Task<bool> stopped = tcs_->GetTask();
    co_await Engine::WhenAny(timeAdapter->Delay(Utils::TimeSpan(duration)), stopped);
    tcs_.reset();
    if (!eventToAchieveOnFinishPlayable.empty()) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnFinishPlayable)->Achieve();
    }
    if (disableCutSceneOnFinish) {
        // The reference is resolved again because the director may have been destroyed during the
        // wait.
        if (Engine::PlayableDirector* d = cutsceneAnimation.Get()) {
            d->gameObject().SetActive(false);
        }
    }
    TransitionToSnapshot(*this, gameplaySnapshot);
}

}  // namespace Zundrel::Game::Interaction
