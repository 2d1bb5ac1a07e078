/*
 * An achieved event starts a coroutine that plays the timeline, waits out its length, then reports
 * the finish and switches the sound back. Start needs the injected provider, and the coroutine
 * needs the time adapter.
 */
#include "game/interaction/reactions/checkable/PlayPlayableOnAchieveCheckableEvent.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/interaction/reactions/checkable/CheckableReactionHelpers.h"

namespace Zundrel::Game::Interaction {

void PlayPlayableOnAchieveCheckableEvent::Start() {
    subscriptions_.OnAchieve(checkableEventsProvider->GetCheckableEvent(eventToCheckName),
                             [this] { PlayPlayable().Forget(); });
}

void PlayPlayableOnAchieveCheckableEvent::TransitionTo(const Engine::AudioMixerSnapshotRef& snapshot) {
    if (snapshot.empty()) {
        return;
    }
    if (auto* audio = world().Get<Engine::AudioSystem>()) {
        audio->TransitionTo(snapshot, kSnapshotSeconds);
    }
}

Engine::Task<> PlayPlayableOnAchieveCheckableEvent::PlayPlayable() {
    Engine::PlayableDirector* director = cutsceneAnimation.Get();
    if (director == nullptr) {
        co_return;
    }
    // The director's object may be kept inactive between plays, so it is switched on before Play.
    if (!director->gameObject().activeSelf()) {
        director->gameObject().SetActive(true);
    }
    TransitionTo(cutsceneSnapshot);
    director->RebuildGraph();
    director->Play();
    // The wait follows the length read here, not a signal from the director.
    co_await timeAdapter->Delay(Utils::TimeSpan(director->duration()));
    AchieveIfNamed(checkableEventsProvider, eventToAchieveOnFinishPlayable);
    // The reference is tested again because the director may have gone during the wait.
    if (disableCutSceneOnFinish && cutsceneAnimation) {
        cutsceneAnimation->gameObject().SetActive(false);
    }
    TransitionTo(gameplaySnapshot);
}

}  // namespace Zundrel::Game::Interaction
