/*
 * Carries a cutscene through a fixed coroutine sequence: let an alternative take over, switch the
 * object on, pause, offer the skip view, hide the game, await playback, then undo those steps. The
 * overload taking a name only looks the cutscene up and hands over to the one taking a pointer.
 * Name lookups read cutscenesView_, which Awake fills, so nothing is found by name before that.
 * The skip members describe one offer together and are given up in EndSkip or OnDestroy. The
 * manager's end event comes before the game is shown again, the cutscene's own after it.
 */
#include "game/cutscenes/manager/CutsceneManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Image.h"
#include "foundation/interface/IPauseController.h"
#include "foundation/interface/ISettings.h"
#include "game/flow/interface/IEnemiesStarter.h"
#include "game/input/interface/ICutsceneInputView.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "game/player/interface/IPlayerMovement.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Cutscenes {

namespace {

// Goes through the transform because ICutscene does not expose its scene object directly.
Engine::SceneObject& ObjectOf(ICutscene& cutscene) {
    return cutscene.Transform().Owner();
}

}  // namespace

// Builds the raw pointer list that lookups use, leaving out empty references: three entries with
// the second empty give a list of two in the same order. Each listed object is switched off and
// stays so until a play turns it on.
void CutsceneManager::Awake() {
    cutscenesView_.clear();
    for (const Engine::Ref<Cutscene>& entry : cutscenes) {
        if (Cutscene* cutscene = entry.Get()) {
            cutscenesView_.push_back(cutscene);
            cutscene->gameObject().SetActive(false);
        }
    }
    skyboxColor_ = defaultSkyboxColor;
}

// Takes the handler off a skip view that may outlive the manager; otherwise a later skip would
// call into a destroyed object.
void CutsceneManager::OnDestroy() {
    if (Views::Input::ICutsceneInputView* view = skipView_.Get()) {
        view->OnSkip().Remove(skipHandle_);
    }
    skipView_ = nullptr;
    skipping_ = nullptr;
}

void CutsceneManager::OnSkip() {
    // Kept in a local because skipping_ can be cleared while the calls below run.
    ICutscene* cutscene = skipping_;
    if (cutscene == nullptr) {
        return;
    }
    onCutsceneSkip_.Invoke();
    cutscene->Skip();
    // Skip() ends the pending play, and the resumed PlayCutscene may already have closed this
    // offer or a listener opened another. Only an offer still standing for the same cutscene is
    // closed here.
    if (skipping_ == cutscene) {
        EndSkip();
    }
}

void CutsceneManager::EndSkip() {
    Views::Input::ICutsceneInputView* view = skipView_.Get();
    // Also the ordinary exit when nothing is on offer, which lets PlayCutscene call this before
    // each new offer.
    if (skipping_ == nullptr || view == nullptr) {
        skipping_ = nullptr;
        return;
    }
    // Cleared before the view is touched, so a nested call takes the early exit above.
    skipping_ = nullptr;
    view->Hide(skipToken_).Forget();
    view->OnSkip().Remove(skipHandle_);
}

// Linear search in list order with an exact, case-sensitive comparison. Null means no match, and
// callers must check for it.
ICutscene* CutsceneManager::Find(const std::string& name) const {
    for (ICutscene* cutscene : cutscenesView_) {
        if (cutscene->CutSceneName() == name) {
            return cutscene;
        }
    }
    return nullptr;
}

Engine::Task<> CutsceneManager::PlayCutscene(const std::string& name, float fadeOutTime, bool keepActiveOnEnd,
                                             bool showGameOnEnd,
                                             Engine::CancellationToken cancellationToken) {
    ICutscene* cutscene = Find(name);
    if (cutscene == nullptr) {
        Engine::Log::Error("No se ha encontrado la cutscene " + name);
        co_return;
    }
    co_await PlayCutscene(cutscene, fadeOutTime, keepActiveOnEnd, showGameOnEnd, cancellationToken);
}

void CutsceneManager::SetFog(bool on) {
    world().settings.fog = on;
}

Engine::Task<> CutsceneManager::PlayCutscene(ICutscene* cutscene, float fadeOutDuration, bool keepActiveOnEnd,
                                             bool showGameOnEnd,
                                             Engine::CancellationToken cancellationToken) {
    if (cutscene == nullptr) {
        co_return;
    }
    Views::Input::ICutsceneInputView* skipView =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::Input::ICutsceneInputView>(
            gameInputControllerManager->GameInputViews());
    // The skip view is a precondition for playing, whether or not this cutscene can be skipped.
    // Without it the task ends before any event is raised.
    if (skipView == nullptr) {
        co_return;
    }
    isPlaying_ = true;
    // Asked before anything is paused or hidden, so when an alternative has played there is
    // nothing to undo here.
    if (co_await cutscene->PlayAlternativeCutscene(keepActiveOnEnd, showGameOnEnd, cancellationToken)) {
        isPlaying_ = false;
        co_return;
    }
    Engine::SceneObject& object = ObjectOf(*cutscene);
    if (!object.activeSelf()) {
        object.SetActive(true);
    }
    lastCutscenePlayedName_ = cutscene->CutSceneName();
    skyboxColor_ = cutscene->SkyboxColor();
    // The pause is started but not awaited, so the steps below do not wait for it.
    if (!cutscene->UseGameTime()) {
        pauseController->PauseGame(false, cancellationToken).Forget();
    }
    if (cutscene->CanSkip()) {
        // Closes an offer left from an earlier play first. Overwriting skipHandle_ while it was
        // still registered would lose the only means of removing that handler.
        EndSkip();
        skipView_ = skipView;
        skipping_ = cutscene;
        skipToken_ = cancellationToken;
        skipView->Show(cancellationToken).Forget();
        skipHandle_ = skipView->OnSkip().Add(this, &CutsceneManager::OnSkip);
    }
    if (player != nullptr && player->PlayerCamera() != nullptr) {
        player->PlayerCamera()->SetRenderItems(false);
    }
    HideGame(*cutscene, cancellationToken);
    Engine::Trace::Record("cutscene", "Begin", {{"cutscene", cutscene->CutSceneName()}});
    onCutsceneBegin_.Invoke();
    // Read once, so the fog is restored by the same answer even if the setting changes during
    // playback.
    const bool darker = settings != nullptr && settings->Darker();
    if (darker && !cutscene->Fog()) {
        SetFog(false);
    }
    co_await cutscene->Play(fadeOutDuration, cancellationToken);
    isPlaying_ = false;
    if (darker) {
        SetFog(true);
    }
    if (!cutscene->UseGameTime()) {
        pauseController->UnpauseGame(false);
    }
    // With keepActiveOnEnd the object stays on, and the sky colour further down is kept with it.
    if (!keepActiveOnEnd) {
        object.SetActive(false);
    }
    Engine::Trace::Record("cutscene", "End", {{"cutscene", cutscene->CutSceneName()}});
    // Raised with the game unpaused but still hidden; SetCutsceneFinished below notifies the
    // cutscene's own listeners after ShowGame, if that was asked for.
    onCutsceneEnd_.Invoke();
    if (showGameOnEnd) {
        co_await ShowGame(*cutscene, cancellationToken);
        Engine::Trace::Record("cutscene", "GameShown", {{"cutscene", cutscene->CutSceneName()}});
    }
    cutscene->SetCutsceneFinished();
    // Item rendering comes back even when showGameOnEnd is false, unlike what HideGame took away.
    if (player != nullptr && player->PlayerCamera() != nullptr) {
        player->PlayerCamera()->SetRenderItems(true);
    }
    // A skip may already have closed the offer, hence the check that it still belongs to this
    // cutscene.
    if (cutscene->CanSkip() && skipping_ == cutscene) {
        EndSkip();
    }
    if (!keepActiveOnEnd) {
        RestoreSky();
    }
}

void CutsceneManager::HideGame(ICutscene& cutscene, Engine::CancellationToken token) {
    if (player != nullptr) {
        if (Player::IPlayerMovement* movement = player->PlayerMovement()) {
            movement->StopMovement();
        }
        player->SetCanMove(false);
    }
    // Only gameplay cutscenes take the player object and the enemies out of the scene; for others
    // the player stays and merely cannot move.
    if (cutscene.IsGamePlayCutScene()) {
        if (player != nullptr) {
            player->PlayerTransform().Owner().SetActive(false);
        }
        if (IEnemiesStarter* enemies = world().FindObjectOfType<IEnemiesStarter>()) {
            enemies->HideEnemiesOnCutscene();
        }
    }
    if (player != nullptr && player->ItemsSelector() != nullptr) {
        player->ItemsSelector()->Stop();
    }
    if (auto* message = UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(
            canvasRoot->GameViews())) {
        // Visibility is asked through View, so the message is cast across to it; a message that is
        // not a View is left alone.
        auto* view = dynamic_cast<Views::View*>(message);
        if (view != nullptr && view->Visible()) {
            message->Hide(0.0f, token).Forget();
        }
    }
    gameInputControllerManager->HideInput(token).Forget();
    canvasRoot->HideCenterPoint();
    if (Engine::Image* hud = canvasRoot->HudsImage()) {
        hud->gameObject().SetActive(false);
    }
}

// Gives back what HideGame took. Only the input is awaited: the enemies' return is started and
// left to run, so the task can end before they are done.
Engine::Task<> CutsceneManager::ShowGame(ICutscene& cutscene, Engine::CancellationToken token) {
    if (player != nullptr && player->ItemsSelector() != nullptr) {
        player->ItemsSelector()->Begin();
    }
    if (Engine::Image* hud = canvasRoot->HudsImage()) {
        hud->gameObject().SetActive(true);
    }
    if (player != nullptr) {
        player->SetCanMove(true);
    }
    if (cutscene.IsGamePlayCutScene()) {
        if (IEnemiesStarter* enemies = world().FindObjectOfType<IEnemiesStarter>()) {
            enemies->ShowEnemiesAfterCutscene(cutscene.RestartEnemiesAfterCutscene()).Forget();
        }
        if (player != nullptr) {
            player->PlayerTransform().Owner().SetActive(true);
        }
    }
    canvasRoot->ShowCenterPoint();
    co_await gameInputControllerManager->ShowInput(token);
}

void CutsceneManager::RestoreSky() {
    skyboxColor_ = defaultSkyboxColor;
}

// Skips before switching the object off, so the pending play is ended first. An unknown name
// changes nothing, while a known but inactive cutscene still resets the sky colour.
void CutsceneManager::StopCutscene(const std::string& cutsceneName) {
    ICutscene* cutscene = Find(cutsceneName);
    if (cutscene == nullptr) {
        return;
    }
    Engine::SceneObject& object = ObjectOf(*cutscene);
    if (object.activeSelf()) {
        if (cutscene->IsPlaying()) {
            cutscene->Skip();
        }
        object.SetActive(false);
    }
    RestoreSky();
}

// Clears the playing flag itself, without waiting for a skipped play to resume and do so.
void CutsceneManager::StopCutscenes() {
    for (ICutscene* cutscene : cutscenesView_) {
        StopCutscene(cutscene->CutSceneName());
    }
    isPlaying_ = false;
}

}  // namespace Zundrel::Game::Cutscenes
