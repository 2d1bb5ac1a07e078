/*
 * Runs one day of the game from waking the player to cleaning up the scene. Play sets up enemies,
 * camera, input and the optional tutorial, then waits on a completion source that the handlers for
 * death, game completion and return to the menu complete. Those handlers also set flags on the
 * shared game object, and Play reads them after the wait to choose between the lives step and a
 * plain transition. The flags must therefore be set before the source is completed.
 */
#include "game/flow/loop/GameDay.h"

#include <exception>
#include <string>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "engine/ui/Image.h"
#include "foundation/interface/AsyncAwaiter.h"
#include "foundation/interface/ExceptionText.h"
#include "foundation/interface/SettingsKeys.h"
#include "game/enemy/ai/interface/IEnemyDoorTrigger.h"
#include "game/flow/loop/VornGameServices.h"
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

// Replaces each "{0}" and resumes the search behind the inserted number. With count 2, "{0} of
// {0}" is matched at 0, searched again from 1, matched at 5, and becomes "2 of 2".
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

Engine::Task<> GameDay::Play(Engine::CancellationToken token) {
    token_ = token;
    // Each day gets a new source; the copy below shares its state with the handlers that complete
    // it.
    tcs_.emplace();
    Engine::TaskCompletionSource<bool> tcs = *tcs_;

    game_.PlayerObject().SetActive(true);
    Engine::Trace::Record("day", "start", {{"lives", game_.settings->CurrentGameLifes()}});

    EnemiesStarter* starter = game_.enemiesStarter_.Get();
    if (starter != nullptr) {
        starter_ = starter;
        // Hooked before the enemies start, so a death during their start is kept in the source and
        // ends the wait further down.
        starter->OnPlayerIsDead().Add(this, &GameDay::EndLevel);
        co_await starter->StartEnemies(token);
    }

    for (IA::IEnemyDoorTrigger* door : game_.world().FindObjectsOfType<IA::IEnemyDoorTrigger>()) {
        door->Init();
    }
    game_.itemsInteractorPreview->Begin();

    if (Player::IPlayerCamera* camera = game_.player->PlayerCamera()) {
        const Engine::Vector3 angles = camera->GetCameraRotation();
        if (Player::ICameraMovement* movement = camera->CameraMovement()) {
            // The first two angles change places: a camera rotation of (10, 90, 0) gives a desired
            // rotation of (90, 10).
            movement->SetDesiredRotation(Engine::Vector2(angles.y, angles.x));
        }
        camera->StartCamera();
    }

    game_.audioProvider->SetNormalPostEffects();
    // Looked up again, because the starter may have gone while its enemies were starting.
    EnemiesStarter* liveStarter = game_.enemiesStarter_.Get();
    game_.playerChaseDetector->Initialize(
        liveStarter != nullptr ? liveStarter->Enemies() : std::vector<Engine::SceneObject*>{}, token);
    // Read before startedPlayer_ is set below. CompleteGame and BackToMenuAsync clear that flag,
    // so the day after either of them counts as a first day again.
    const bool firstDay = !game_.startedPlayer_;
    if (firstDay) {
        game_.StartTaser(kFirstDayTaserCharges);
    }

    co_await game_.InputController().InitPlayerInput(token);
    co_await game_.timeAdapter->Delay(1000);

    if (firstDay) {
        game_.checkableEventsProvider->GetCheckableEvent("PlayerStart")->Achieve();
    }
    game_.startedPlayer_ = true;

    // Not awaited: the player gets control while the transition is still hiding.
    game_.transitionView->Hide(token).Forget();
    game_.player->SetCanMove(true);
    game_.player->SetCanLook(true);
    game_.player->Restart();

    if (Engine::Image* huds = game_.canvasRoot->HudsImage()) {
        huds->gameObject().SetActive(true);
    }
    if (Player::IItemsSelector* selector = game_.player->ItemsSelector()) {
        selector->Begin();
    }
    game_.canvasRoot->ShowCenterPoint();
    game_.gameProgressService->OnStartNewDay();

    game_.InputController().OnBackToMainMenu().Add(this, &GameDay::BackToMenu);

    if (game_.settings->Tutorial()) {
        game_.analyticsService->SimpleEvent("Tutorial_Started");
        // Joins BackToMenu on the same event during the tutorial. BackToMenu completes the day's
        // source, but Play is still awaiting the sequence, so the tutorial must be told to quit as
        // well.
        game_.InputController().OnBackToMainMenu().Add(this, &GameDay::QuitTutorial);
        tutorial_ = Engine::InterfaceRef(game_.world().FindObjectOfType<Tutorial::ITutorial>());
        if (Tutorial::ITutorial* running = tutorial_.Get()) {
            // EndLevel reads this result too: while it is false, a death costs no life.
            game_.tutorialResult_ = co_await running->PlayGameSequence(token);
        } else {
            Engine::Log::Error("VornGame: the tutorial is on but the game scene has no tutorial");
        }
        if (Input::IPlayerInputController* controller = game_.playerInputController_.Get()) {
            controller->OnBackToMainMenu().Remove(this, &GameDay::QuitTutorial);
        }
        // The tutorial is switched off and saved as done only after a successful run; one that was
        // quit with a false result comes up again next day.
        if (tutorial_.Get() != nullptr && game_.tutorialResult_) {
            game_.analyticsService->SimpleEvent("Tutorial_Completed");
            game_.settings->SetTutorial(false);
            game_.saveLoadService->SaveService().SaveBoolProperty(Zundrel::Data::SettingsKeys::kTutorial,
                                                                  false);
        }
    }

    gameCompletedEvent_ = game_.checkableEventsProvider->GetCheckableEvent("GameCompleted");
    gameCompleted2Event_ = game_.checkableEventsProvider->GetCheckableEvent("GameCompleted2");
    gameCompletedEvent_->OnAchieve().Add(this, &GameDay::CompleteGame);
    gameCompleted2Event_->OnAchieve().Add(this, &GameDay::CompleteGame);

    // Ends at once if a handler completed the source earlier, for example during the tutorial.
    co_await Utils::AsyncAwaiter::AwaitTask(tcs, token);
    Engine::Trace::Record("day", "end", {{"lives", game_.settings->CurrentGameLifes()}});

    Unsubscribe();
    game_.canvasRoot->HideCenterPoint();

    co_await game_.InputController().StopPlayerInput(token);

    // False after CompleteGame or BackToMenuAsync, so the lives step follows a death and not a
    // finished or abandoned game.
    if (game_.levelPlaying_) {
        co_await LivesStep(token);
    } else {
        game_.transitionView->Show(0.0f, token).Forget();
    }
    CleanUp();
}

// EndLevel has already taken the life. Starting from 3, a death leaves 2 and the count is shown;
// starting from 1 it leaves 0, and an extra life is offered if one remains. With none remaining
// the step ends without a transition.
Engine::Task<> GameDay::LivesStep(Engine::CancellationToken token) {
    if (game_.settings->CurrentGameLifes() > 0) {
        co_await ShowRemainingLives(token);
        co_return;
    }
    Vorn::UI::Views::IExtraLifeSettings& extraLives = game_.extraSettings->ExtraLifeSettings();
    if (extraLives.RemainingExtraLives() <= 0) {
        co_return;
    }
    auto* popup =
        ViewExtensions::GetFirstViewOfType<IPopupAcceptCancelPauseView>(game_.canvasRoot->GameViews());
    bool granted = false;
    if (popup == nullptr) {
        Engine::Log::Error(
            "VornGame: no IPopupAcceptCancelPauseView among the game views; no extra life is offered");
    } else if (co_await popup->ShowAndWaitForAcceptOrCancel(token)) {
        granted = co_await game_.adsService->ShowAndWaitRewardedAd("ExtraLife");
    }
    // A missing popup, a refusal and an advert without a reward all leave granted false and end in
    // the same transition.
    if (granted) {
        extraLives.SpendExtraLife();
        co_await ShowRemainingLives(token);
    } else {
        co_await game_.transitionView->Show(3.0f, token);
    }
}

Engine::Task<> GameDay::ShowRemainingLives(Engine::CancellationToken token) {
    const std::string message =
        ReplaceCount(game_.localizationService->GetLocalizedText("pause_remaining_lifes"),
                     game_.settings->CurrentGameLifes());
    co_await game_.transitionView->Show(3.0f, token);
    // The title runs alongside the delay, which sets how long the message stays before the
    // transition hides.
    game_.transitionView->ShowTitle(message, "", token).Forget();
    co_await game_.timeAdapter->Delay(4000, token);
    game_.transitionView->Hide(2.0f, token).Forget();
}

void GameDay::CleanUp() {
    game_.audioProvider->StopAll();
    game_.audioProvider->SetNormalPostEffects();
    game_.noiseManager->SetToSilence();
    for (Interaction::IInteractable* interactable :
         game_.world().FindObjectsOfType<Interaction::IInteractable>()) {
        auto* component = Engine::ComponentOf(interactable);
        if (component == nullptr || !interactable->Enabled()) {
            continue;
        }
        auto* door = component->gameObject().GetComponent<Interaction::IOpenClose>();
        // Only enabled interactables whose object has an open door are closed, and the closing is
        // not awaited.
        if (door != nullptr && door->IsOpen()) {
            door->SetClosed(true, false).Forget();
        }
    }
    if (EnemiesStarter* starter = game_.enemiesStarter_.Get()) {
        // Needed after a completed game or a return to the menu, where no kill or accident has
        // stopped the enemies.
        starter->StopEnemies();
    }
    game_.itemsInteractorPreview->Stop();
    game_.player->Reset();
}

// Some handlers may be off already: EndLevel removes itself on a death, and QuitTutorial goes when
// the tutorial ends.
void GameDay::Unsubscribe() {
    if (gameCompletedEvent_ != nullptr) {
        gameCompletedEvent_->OnAchieve().Remove(this, &GameDay::CompleteGame);
        gameCompletedEvent_.reset();
    }
    if (gameCompleted2Event_ != nullptr) {
        gameCompleted2Event_->OnAchieve().Remove(this, &GameDay::CompleteGame);
        gameCompleted2Event_.reset();
    }
    if (Input::IPlayerInputController* controller = game_.playerInputController_.Get()) {
        controller->OnBackToMainMenu().Remove(this, &GameDay::BackToMenu);
        controller->OnBackToMainMenu().Remove(this, &GameDay::QuitTutorial);
    }
    // Uses the starter that was subscribed to, as the game's current one may differ by now.
    if (EnemiesStarter* starter = starter_.Get()) {
        starter->OnPlayerIsDead().Remove(this, &GameDay::EndLevel);
    }
    starter_ = nullptr;
}

// The first ending wins; later calls find the source completed and do nothing.
void GameDay::Complete() {
    if (tcs_.has_value() && !tcs_->IsCompleted()) {
        // The day resumes inside TrySetResult: complete through a copy.
        Engine::TaskCompletionSource<bool> tcs = *tcs_;
        tcs.TrySetResult(true);
    }
}

void GameDay::EndLevel() {
    if (game_.tutorialResult_) {
        // Taken before the trace and the death event, so both see the reduced count, such as 2
        // after 3.
        game_.settings->SetCurrentGameLifes(game_.settings->CurrentGameLifes() - 1);
    }
    game_.playerChaseDetector->StopChase();
    if (EnemiesStarter* starter = starter_.Get()) {
        starter->OnPlayerIsDead().Remove(this, &GameDay::EndLevel);
    }
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record(
            "death", "player",
            {{"position", Engine::Trace::Position(game_.PlayerObject().transform().position())},
             {"lives", game_.settings->CurrentGameLifes()}});
    }
    game_.onMainGamePlayerDeath_.Invoke();
    // Comes last, because the day may run on inside this call.
    Complete();
}

void GameDay::CompleteGame() {
    // Set before Complete, since Play checks it as soon as it resumes.
    game_.levelPlaying_ = false;
    game_.gameCompleted_ = true;
    game_.startedPlayer_ = false;
    game_.player->SetCanMove(false);
    game_.onMainGameCompleted_.Invoke();
    Complete();
}

void GameDay::BackToMenu() {
    if (!tcs_.has_value()) {
        return;
    }
    // Passes copies of the source and token, so the step ends the day it began in even if Play has
    // since set up another.
    BackToMenuAsync(*tcs_, token_).Forget();
}

Engine::Task<> GameDay::BackToMenuAsync(Engine::TaskCompletionSource<bool> tcs,
                                        Engine::CancellationToken token) {
    game_.levelPlaying_ = false;
    game_.startedPlayer_ = false;
    game_.player->SetCanMove(false);
    game_.player->SetCanLook(false);
    std::exception_ptr fault;
    try {
        co_await game_.transitionView->Show(1.0f, token);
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
    game_.SetSfxVolume(-80.0f);
    // A death during the transition may have ended the day already. The menu event is raised
    // either way, after the day has been released.
    if (!tcs.IsCompleted()) {
        tcs.TrySetResult(true);
    }
    game_.onGameBackToMenu_.Invoke();
}

void GameDay::QuitTutorial() {
    if (Tutorial::ITutorial* running = tutorial_.Get()) {
        running->QuitTutorial();
    }
}

}  // namespace Zundrel::Game
