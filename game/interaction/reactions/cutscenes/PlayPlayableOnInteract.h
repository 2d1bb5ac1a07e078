#pragma once

#include <optional>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/timeline/PlayableDirector.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::Utils {
class ITimeAdapter;
}
namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
}

namespace Zundrel::Game::Interaction {

// Plays a local sequence in place and ends after its duration in game time (a pause stretches it),
// then achieves an optional checkable event and can switch the sequence's object off.
class PlayPlayableOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::PlayableDirector> cutsceneAnimation;
    // Empty: none.
    std::string eventToAchieveOnFinishPlayable;
    bool disableCutSceneOnFinish = false;
    Engine::AudioMixerSnapshotRef cutsceneSnapshot;
    Engine::AudioMixerSnapshotRef gameplaySnapshot;
    Utils::ITimeAdapter* timeAdapter = nullptr;                                    // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneAnimation", &PlayPlayableOnInteract::cutsceneAnimation);
        f.Field("eventToAchieveOnFinishPlayable", &PlayPlayableOnInteract::eventToAchieveOnFinishPlayable);
        f.Field("disableCutSceneOnFinish", &PlayPlayableOnInteract::disableCutSceneOnFinish);
        f.Field("cutsceneSnapshot", &PlayPlayableOnInteract::cutsceneSnapshot);
        f.Field("gameplaySnapshot", &PlayPlayableOnInteract::gameplaySnapshot);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayPlayableOnInteract::timeAdapter);
        f.Inject(&PlayPlayableOnInteract::checkableEventsProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    // Made at each play and dropped at its end; the wait for the end races it against the duration.
    std::optional<Engine::TaskCompletionSource<bool>> tcs_;
};

}  // namespace Zundrel::Game::Interaction
