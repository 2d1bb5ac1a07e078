/*
 * Plays one day, from activating the player to cleaning up the scene afterwards. PlayCurrentLevel
 * sets up enemies, camera, audio and input, runs the tutorial if that setting is on, and then
 * waits on a completion source. A death, a completion event or a return to the menu finishes that
 * source from an event handler. The handlers leave their outcome in shared flags, and
 * levelPlaying_ decides after the wait whether the lives step or a plain transition follows. Event
 * handlers are attached along the way and detached before the closing steps, so the order of these
 * steps matters.
 */
#include <exception>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "foundation/interface/AsyncAwaiter.h"
#include "foundation/interface/ExceptionText.h"
#include "foundation/interface/SettingsKeys.h"
#include "game/enemy/ai/interface/IEnemyDoorTrigger.h"
#include "game/flow/loop/VornGame.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IOpenClose.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IPlayerCamera.h"
#include "ui/framework/interface/IPopupAcceptCancelPauseView.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Game {

using UI::Utilities::ViewExtensions;

namespace {

constexpr int kFirstDayTaserCharges = 2;

// Replaces each placeholder and resumes the search behind the inserted number, so inserted text is
// not scanned again. With count 2, "{0} of {0}" first becomes "2 of {0}", the search goes on at
// index 1, and the result is "2 of 2".
std::string ReplaceCount(std::string text, int count) {
    const std::string placeholder = "{0}";
    const std::string value = std::to_string(count);
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

}  // namespace

Engine::Task<> VornGame::PlayCurrentLevel(Engine::CancellationToken token) {
    dayToken_ = token;
    // Each day gets a fresh source, because a completed one cannot be completed again. It exists
    // before any handler is attached, so a death during the setup or the tutorial is kept until
    // the wait further down.
    dayTcs_.emplace();
    Engine::TaskCompletionSource<bool> tcs = *dayTcs_;

    PlayerObject().SetActive(true);

    EnemiesStarter* starter = enemiesStarter_.Get();
    if (starter != nullptr) {
        // Remembered apart from enemiesStarter_, so that the death handler is later removed from
        // the same starter it was added to.
        dayStarter_ = starter;
        starter->OnPlayerIsDead().Add(this, &VornGame::EndLevel);
        co_await starter->StartEnemies(token);
    }

    for (IA::IEnemyDoorTrigger* door : world().FindObjectsOfType<IA::IEnemyDoorTrigger>()) {
        door->Init();
    }
    itemsInteractorPreview->Begin();

    if (Player::IPlayerCamera* camera = player->PlayerCamera()) {
        const Engine::Vector3 angles = camera->GetCameraRotation();
        if (Player::ICameraMovement* movement = camera->CameraMovement()) {
            // The two angles swap places: the rotation about y goes first and the one about x
            // second. Handing over the current angles makes the camera start from where it already
            // looks.
            movement->SetDesiredRotation(Engine::Vector2(angles.y, angles.x));
        }
        camera->StartCamera();
    }

    audioProvider->SetNormalPostEffects();
    // Fetched again because the day may have been suspended since the first lookup. Without a
    // starter the chase detector gets an empty list.
    EnemiesStarter* liveStarter = enemiesStarter_.Get();
    playerChaseDetector->Initialize(
        liveStarter != nullptr ? liveStarter->Enemies() : std::vector<Engine::SceneObject*>{}, token);
    // Taken before startedPlayer_ is set below, so both first-day steps see the same answer. A
    // death leaves startedPlayer_ set, so the day after it gets neither the taser charges nor the
    // PlayerStart event.
    const bool firstDay = !startedPlayer_;
    if (firstDay) {
        StartTaser(kFirstDayTaserCharges);
    }

    co_await InputController().InitPlayerInput(token);
    co_await timeAdapter->Delay(1000);

    if (firstDay) {
        checkableEventsProvider->GetCheckableEvent("PlayerStart")->Achieve();
    }
    startedPlayer_ = true;

    // Not awaited, so the player can already move and look while the transition is still hiding.
    transitionView->Hide(token).Forget();
    player->SetCanMove(true);
    player->SetCanLook(true);
    player->Restart();

    if (Engine::Image* huds = canvasRoot->HudsImage()) {
        huds->gameObject().SetActive(true);
    }
    if (Player::IItemsSelector* selector = player->ItemsSelector()) {
        selector->Begin();
    }
    canvasRoot->ShowCenterPoint();
    gameProgressService->OnStartNewDay();

    InputController().OnBackToMainMenu().Add(this, &VornGame::BackToMenu);

    if (settings->Tutorial()) {
        analyticsService->SimpleEvent("Tutorial_Started");
        // During the tutorial the back event has two listeners. BackToMenu only completes the
        // day's source, which is not awaited until the tutorial returns, so the tutorial has to be
        // told to quit as well.
        InputController().OnBackToMainMenu().Add(this, &VornGame::QuitTutorial);
        tutorial_ = Engine::InterfaceRef(world().FindObjectOfType<Tutorial::ITutorial>());
        if (Tutorial::ITutorial* running = tutorial_.Get()) {
            // The result outlives the tutorial: EndLevel takes a life only while it is true.
            tutorialResult_ = co_await running->PlayGameSequence(token);
        } else {
            Engine::Log::Error("VornGame: the tutorial is on but the game scene has no tutorial");
        }
        if (Input::IPlayerInputController* controller = playerInputController_.Get()) {
            controller->OnBackToMainMenu().Remove(this, &VornGame::QuitTutorial);
        }
        // Only a tutorial that returned true is recorded as done. After a false result the setting
        // stays on, and the next day enters this branch again.
        if (tutorial_.Get() != nullptr && tutorialResult_) {
            analyticsService->SimpleEvent("Tutorial_Completed");
            settings->SetTutorial(false);
            saveLoadService->SaveService().SaveBoolProperty(Zundrel::Data::SettingsKeys::kTutorial, false);
        }
    }

    // Both events lead to the same handler. They are held in members so that UnsubscribeDay can
    // detach from the same event objects.
    gameCompletedEvent_ = checkableEventsProvider->GetCheckableEvent("GameCompleted");
    gameCompleted2Event_ = checkableEventsProvider->GetCheckableEvent("GameCompleted2");
    gameCompletedEvent_->OnAchieve().Add(this, &VornGame::CompleteGame);
    gameCompleted2Event_->OnAchieve().Add(this, &VornGame::CompleteGame);

    co_await Utils::AsyncAwaiter::AwaitTask(tcs, token);

    // Detached before the awaits below, so that a late death or completion event cannot change the
    // lives or the flags while the day is closing.
    UnsubscribeDay();
    canvasRoot->HideCenterPoint();

    co_await InputController().StopPlayerInput(token);

    // Still true after a death; CompleteGame and BackToMenuAsync clear it, and then no lives are
    // shown or offered.
    if (levelPlaying_) {
        co_await LivesStep(token);
    } else {
        transitionView->Show(0.0f, token).Forget();
    }
    CleanUpDay();
}

// Runs after EndLevel has already taken the life. A death with 2 lives left arrives here with 1
// and only shows the message; a death with 1 left arrives with 0 and goes on to the extra-life
// offer. If no extra lives remain, it returns without touching the transition.
Engine::Task<> VornGame::LivesStep(Engine::CancellationToken token) {
    if (settings->CurrentGameLifes() > 0) {
        co_await ShowRemainingLives(token);
        co_return;
    }
    Vorn::UI::Views::IExtraLifeSettings& extraLives = extraSettings->ExtraLifeSettings();
    if (extraLives.RemainingExtraLives() <= 0) {
        co_return;
    }
    auto* popup = ViewExtensions::GetFirstViewOfType<IPopupAcceptCancelPauseView>(canvasRoot->GameViews());
    bool granted = false;
    if (popup == nullptr) {
        Engine::Log::Error(
            "VornGame: no IPopupAcceptCancelPauseView among the game views; no extra life is offered");
    } else if (co_await popup->ShowAndWaitForAcceptOrCancel(token)) {
        // Reached only after the player accepts. A missing popup or a refusal leaves granted
        // false, and no extra life is spent.
        granted = co_await adsService->ShowAndWaitRewardedAd("ExtraLife");
    }
    if (granted) {
        extraLives.SpendExtraLife();
        co_await ShowRemainingLives(token);
    } else {
        co_await transitionView->Show(3.0f, token);
    }
}

// The message is built before the first await and so shows the count at the time of the call. The
// title is not awaited, so the delay runs alongside it and sets when hiding starts.
Engine::Task<> VornGame::ShowRemainingLives(Engine::CancellationToken token) {
    const std::string message = ReplaceCount(localizationService->GetLocalizedText("pause_remaining_lifes"),
                                             settings->CurrentGameLifes());
    co_await transitionView->Show(3.0f, token);
    transitionView->ShowTitle(message, "", token).Forget();
    co_await timeAdapter->Delay(4000, token);
    transitionView->Hide(2.0f, token).Forget();
}

void VornGame::CleanUpDay() {
    audioProvider->StopAll();
    audioProvider->SetNormalPostEffects();
    noiseManager->SetToSilence();
    for (Interaction::IInteractable* interactable : world().FindObjectsOfType<Interaction::IInteractable>()) {
        auto* component = Engine::ComponentOf(interactable);
        // An interactable that is not a component has no object to search for a door, and disabled
        // ones are left as they are.
        if (component == nullptr || !interactable->Enabled()) {
            continue;
        }
        auto* door = component->gameObject().GetComponent<Interaction::IOpenClose>();
        if (door != nullptr && door->IsOpen()) {
            door->SetClosed(true, false).Forget();
        }
    }
    if (EnemiesStarter* starter = enemiesStarter_.Get()) {
        starter->StopEnemies();
    }
    itemsInteractorPreview->Stop();
    player->Reset();
}

// Each source is checked first, since it may never have been set or may no longer exist. Clearing
// the references lets this run again without detaching twice from the same event or starter.
void VornGame::UnsubscribeDay() {
    if (gameCompletedEvent_ != nullptr) {
        gameCompletedEvent_->OnAchieve().Remove(this, &VornGame::CompleteGame);
        gameCompletedEvent_.reset();
    }
    if (gameCompleted2Event_ != nullptr) {
        gameCompleted2Event_->OnAchieve().Remove(this, &VornGame::CompleteGame);
        gameCompleted2Event_.reset();
    }
    if (Input::IPlayerInputController* controller = playerInputController_.Get()) {
        controller->OnBackToMainMenu().Remove(this, &VornGame::BackToMenu);
        controller->OnBackToMainMenu().Remove(this, &VornGame::QuitTutorial);
    }
    if (EnemiesStarter* starter = dayStarter_.Get()) {
        starter->OnPlayerIsDead().Remove(this, &VornGame::EndLevel);
    }
    dayStarter_ = nullptr;
}

// Does nothing without a day or when the day is already finished, so the first event to end the
// day wins.
void VornGame::CompleteDay() {
    if (dayTcs_.has_value() && !dayTcs_->IsCompleted()) {
        // The day resumes inside TrySetResult: complete through a copy.
        Engine::TaskCompletionSource<bool> tcs = *dayTcs_;
        tcs.TrySetResult(true);
    }
}

// The life is taken and the listeners are told before CompleteDay, because the day can resume
// inside that call and LivesStep then reads the new count.
void VornGame::EndLevel() {
    if (tutorialResult_) {
        settings->SetCurrentGameLifes(settings->CurrentGameLifes() - 1);
    }
    playerChaseDetector->StopChase();
    if (EnemiesStarter* starter = dayStarter_.Get()) {
        // Removed at once, so that a second death report on the same day cannot cost another life.
        starter->OnPlayerIsDead().Remove(this, &VornGame::EndLevel);
    }
    onMainGamePlayerDeath_.Invoke();
    CompleteDay();
}

// The flags are set before CompleteDay so that the resumed day finds levelPlaying_ false. Clearing
// startedPlayer_ makes the next day count as a first day again.
void VornGame::CompleteGame() {
    levelPlaying_ = false;
    gameCompleted_ = true;
    startedPlayer_ = false;
    player->SetCanMove(false);
    onMainGameCompleted_.Invoke();
    CompleteDay();
}

void VornGame::BackToMenu() {
    if (!dayTcs_.has_value()) {
        return;
    }
    // The source and the token go in by value, so the task stays tied to this day even if a later
    // one replaces the members.
    BackToMenuAsync(*dayTcs_, dayToken_).Forget();
}

Engine::Task<> VornGame::BackToMenuAsync(Engine::TaskCompletionSource<bool> tcs,
                                         Engine::CancellationToken token) {
    // Cleared before the transition is awaited. If a death finishes the day during the fade, the
    // day still skips the lives step.
    levelPlaying_ = false;
    startedPlayer_ = false;
    player->SetCanMove(false);
    player->SetCanLook(false);
    std::exception_ptr fault;
    try {
        co_await transitionView->Show(1.0f, token);
    } catch (const Engine::OperationCanceledException&) {
        throw;  // the day's own wait ends with the same token
    } catch (...) {
        fault = std::current_exception();
    }
    if (fault != nullptr) {
        // Nobody awaits this step: a broken transition must not leave the day unfinished.
        Engine::Log::Error("VornGame: the transition back to the menu failed: " +
                           Utils::ExceptionText(fault));
    }
    SetSfxVolume(-80.0f);
    // Another handler may have finished the day while the transition was showing.
    if (!tcs.IsCompleted()) {
        tcs.TrySetResult(true);
    }
    onGameBackToMenu_.Invoke();
}

void VornGame::QuitTutorial() {
    if (Tutorial::ITutorial* running = tutorial_.Get()) {
        running->QuitTutorial();
    }
}

}  // namespace Zundrel::Game
