/*
 * Declares a component that ties one checkable event to one timeline. The scene supplies the
 * director, the event names and the sound snapshots, while the container supplies the event
 * provider and the clock. Start subscribes, each achieve runs PlayPlayable, and OnDestroy removes
 * the handler.
 */
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/timeline/PlayableDirector.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/reactions/checkable/CheckableSubscriptions.h"

namespace Zundrel::Game::Interaction {

// Plays a local timeline each time an event is achieved, with an optional mixer snapshot around it,
// and achieves another event when the timeline has run its length.
class PlayPlayableOnAchieveCheckableEvent : public Engine::Component {
public:
    // Length handed to the mixer for both changes, into the cutscene snapshot and back out.
    static constexpr float kSnapshotSeconds = 0.5f;

    // When unset, an achieve does nothing at all: no snapshot change and no finish event.
    Engine::Ref<Engine::PlayableDirector> cutsceneAnimation;
    std::string eventToCheckName;
    std::string eventToAchieveOnFinishPlayable;
    // Applied after the finish event is achieved, so that event's handlers still find the object
    // on.
    bool disableCutSceneOnFinish = false;
    // Either snapshot may be left empty, which skips just that transition.
    Engine::AudioMixerSnapshotRef cutsceneSnapshot;
    Engine::AudioMixerSnapshotRef gameplaySnapshot;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneAnimation", &PlayPlayableOnAchieveCheckableEvent::cutsceneAnimation);
        f.Field("eventToCheckName", &PlayPlayableOnAchieveCheckableEvent::eventToCheckName);
        f.Field("eventToAchieveOnFinishPlayable",
                &PlayPlayableOnAchieveCheckableEvent::eventToAchieveOnFinishPlayable);
        f.Field("disableCutSceneOnFinish", &PlayPlayableOnAchieveCheckableEvent::disableCutSceneOnFinish);
        f.Field("cutsceneSnapshot", &PlayPlayableOnAchieveCheckableEvent::cutsceneSnapshot);
        f.Field("gameplaySnapshot", &PlayPlayableOnAchieveCheckableEvent::gameplaySnapshot);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayPlayableOnAchieveCheckableEvent::checkableEventsProvider);
        f.Inject(&PlayPlayableOnAchieveCheckableEvent::timeAdapter);
    }

    void Start() override;
    // The handler captures this, so it must not outlive the component.
    void OnDestroy() override { subscriptions_.Clear(); }

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected

private:
    Engine::Task<> PlayPlayable();
    void TransitionTo(const Engine::AudioMixerSnapshotRef& snapshot);

    CheckableSubscriptions subscriptions_;
};

}  // namespace Zundrel::Game::Interaction
