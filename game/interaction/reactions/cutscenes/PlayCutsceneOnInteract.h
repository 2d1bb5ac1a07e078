#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::Game::Cutscenes {
class ICutsceneManager;
}
namespace Zundrel::Views {
class ISceneTransitionView;
}
namespace Zundrel::Game::Player {
class IPlayer;
}

namespace Zundrel::Game::Interaction {

// Plays a named cutscene behind a fade of the scene-transition screen: the screen goes black, the game
// camera goes off, the cutscene fades in, and at its end the screen goes black again while the game
// comes back. The mixer moves to the optional snapshots on the way in and out.
class PlayCutsceneOnInteract : public OnInteract {
public:
    std::string cutsceneName;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToDisableOnStartCutscene;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActiveOnEndCutscene;
    // The manager keeps the cutscene on at its end; this component then stops it itself.
    bool keepCutsceneActive = false;
    bool showPlayerAndEnemies = true;
    // The player's camera is off while the cutscene plays.
    bool hideGameCamera = true;
    // Seconds of the cutscene's closing fade; 0: the screen goes black at once at its end.
    float endFadeOutTime = 0.0f;
    bool awaitStartFadeIn = true;
    bool doTransition = true;
    Engine::AudioMixerSnapshotRef cutsceneSnapshot;
    Engine::AudioMixerSnapshotRef gameplaySnapshot;
    Cutscenes::ICutsceneManager* cutsceneManager = nullptr;  // injected
    Views::ISceneTransitionView* transitionView = nullptr;   // injected
    Player::IPlayer* player = nullptr;                       // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cutsceneName", &PlayCutsceneOnInteract::cutsceneName);
        f.Field("objectsToDisableOnStartCutscene", &PlayCutsceneOnInteract::objectsToDisableOnStartCutscene);
        f.Field("objectsToActiveOnEndCutscene", &PlayCutsceneOnInteract::objectsToActiveOnEndCutscene);
        f.Field("keepCutsceneActive", &PlayCutsceneOnInteract::keepCutsceneActive);
        f.Field("showPlayerAndEnemies", &PlayCutsceneOnInteract::showPlayerAndEnemies);
        f.Field("hideGameCamera", &PlayCutsceneOnInteract::hideGameCamera);
        f.Field("endFadeOutTime", &PlayCutsceneOnInteract::endFadeOutTime);
        f.Field("awaitStartFadeIn", &PlayCutsceneOnInteract::awaitStartFadeIn);
        f.Field("doTransition", &PlayCutsceneOnInteract::doTransition);
        f.Field("cutsceneSnapshot", &PlayCutsceneOnInteract::cutsceneSnapshot);
        f.Field("gameplaySnapshot", &PlayCutsceneOnInteract::gameplaySnapshot);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayCutsceneOnInteract::cutsceneManager);
        f.Inject(&PlayCutsceneOnInteract::transitionView);
        f.Inject(&PlayCutsceneOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    // The rest of the play once the camera may be off; it switches the camera back on itself.
    Engine::Task<> PlayBehindScreen(Engine::CancellationToken cancellationToken);
    // Seconds of the closing fade: 0 without endFadeOutTime, else what is left of the cutscene.
    float ClosingFadeSeconds() const;
    void SetGameCameraActive(bool active);
};

// Moves the audio mixer to a snapshot over the seconds; an unset snapshot is skipped.
void TransitionToSnapshot(Engine::Component& component, const Engine::AudioMixerSnapshotRef& snapshot);

}  // namespace Zundrel::Game::Interaction
