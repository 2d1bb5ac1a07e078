/*
 * Plays a cutscene on interaction, covering the change to and from gameplay with a screen when
 * doTransition is set. DoOnInteract prepares the scene and closes the screen; PlayBehindScreen
 * then hides the game camera if asked, runs the cutscene, closes the screen again and brings
 * gameplay back. A hidden camera returns after success and failure alike, while the gameplay
 * snapshot, the end objects and the last reveal follow only a completed play. Cancellation found
 * between the steps travels as an exception, like other failures.
 */
#include "game/interaction/reactions/cutscenes/PlayCutsceneOnInteract.h"

#include <exception>

#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Camera.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/world/interface/FollowTransformSmooth.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Interaction {

namespace {

constexpr float kSnapshotSeconds = 0.5f;
constexpr float kOpeningFadeSeconds = 0.35f;
constexpr float kRevealSeconds = 1.0f;

void SetAllActive(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& object : objects) {
        if (Engine::SceneObject* o = object.Get()) {
            o->SetActive(active);
        }
    }
}

}  // namespace

// An empty snapshot, or a world without an audio system, leaves the mix as it is.
void TransitionToSnapshot(Engine::Component& component, const Engine::AudioMixerSnapshotRef& snapshot) {
    if (snapshot.empty()) {
        return;
    }
    if (Engine::AudioSystem* audio = component.world().Get<Engine::AudioSystem>()) {
        audio->TransitionTo(snapshot, kSnapshotSeconds);
    }
}

void PlayCutsceneOnInteract::SetGameCameraActive(bool active) {
    Player::IPlayerCamera* camera = player != nullptr ? player->PlayerCamera() : nullptr;
    if (camera == nullptr || camera->Camera() == nullptr) {
        return;
    }
    camera->Camera()->gameObject().SetActive(active);
}

Engine::Task<> PlayCutsceneOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (Player::IItemsSelector* selector = player != nullptr ? player->ItemsSelector() : nullptr) {
        selector->Stop();
    }
    // This list is not switched back on afterwards; the end of the play activates a separate one.
    SetAllActive(objectsToDisableOnStartCutscene, false);
    TransitionToSnapshot(*this, cutsceneSnapshot);
    if (doTransition) {
        Engine::Task<> show = transitionView->Show(kOpeningFadeSeconds, cancellationToken);
        if (awaitStartFadeIn) {
            co_await show;
        } else {
            // Without the wait, the cutscene can start while the screen is still closing over its
            // 0.35 seconds.
            show.Forget();
        }
    }
    co_await PlayBehindScreen(cancellationToken);
}

Engine::Task<> PlayCutsceneOnInteract::PlayBehindScreen(Engine::CancellationToken cancellationToken) {
    bool cameraOff = false;
    std::exception_ptr failure;
    try {
        if (hideGameCamera) {
            SetGameCameraActive(false);
            cameraOff = true;
            // The rig jumps to where it follows, so it does not glide when the camera comes back.
            Player::IPlayerCamera* camera = player != nullptr ? player->PlayerCamera() : nullptr;
            Player::IPlayerCameraMovement* movement = camera != nullptr ? camera->CameraMovement() : nullptr;
            if (Environment::FollowTransformSmooth* follow =
                    movement != nullptr ? movement->FollowSmooth() : nullptr) {
                follow->JumpToTarget();
            }
        }
        Engine::Task<> cutscene = cutsceneManager->PlayCutscene(
            cutsceneName, endFadeOutTime, keepCutsceneActive, showPlayerAndEnemies, cancellationToken);
        if (doTransition) {
            // Not awaited, so the reveal runs alongside the cutscene instead of holding up the
            // wait for its end.
            transitionView->Hide(kRevealSeconds, cancellationToken).Forget();
        }
        co_await cutscene;
        // An await may return normally even after a cancel; this check turns that into an
        // exception, so the closing steps below are skipped.
        cancellationToken.ThrowIfCancellationRequested();
        const float closingFade = ClosingFadeSeconds();
        if (doTransition) {
            co_await transitionView->Show(closingFade, cancellationToken);
            cancellationToken.ThrowIfCancellationRequested();
        }
        if (keepCutsceneActive) {
            // Comes after the awaited fade, so with a transition the cutscene is stopped only once
            // the screen has closed.
            cutsceneManager->StopCutscene(cutsceneName);
        }
    } catch (...) {
        // Held rather than passed on at once, so that the camera is restored before the caller
        // sees it.
        failure = std::current_exception();
    }
    // Whatever ended the play, the player is not left without a camera.
    if (cameraOff) {
        SetGameCameraActive(true);
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    TransitionToSnapshot(*this, gameplaySnapshot);
    SetAllActive(objectsToActiveOnEndCutscene, true);
    if (doTransition) {
        transitionView->Hide(kRevealSeconds, cancellationToken).Forget();
    }
}

// endFadeOutTime serves here only as a switch: 0 gives 0, while 2 with 1.5 seconds left in the
// cutscene gives 1.5, not 2.
float PlayCutsceneOnInteract::ClosingFadeSeconds() const {
    for (Cutscenes::ICutscene* cutscene : cutsceneManager->Cutscenes()) {
        if (cutscene != nullptr && cutscene->CutSceneName() == cutsceneName) {
            return endFadeOutTime == 0.0f ? 0.0f : cutscene->LeftTime();
        }
    }
    // A name that names nothing is a data error; the game goes on as with no fade.
    Engine::Log::Error("PlayCutsceneOnInteract on '" + gameObject().name + "': no cutscene named '" +
                       cutsceneName + "', the screen closes at once");
    return 0.0f;
}

}  // namespace Zundrel::Game::Interaction
