/*
 * Swaps the normal controls for the telescope controls and back. Show hides the movement control,
 * one stance button and the scheme's extras, then attaches the leave and lever handlers; Hide
 * shows the controls again and detaches the buttons. The two hidden controls are remembered
 * between these calls together with their owning components, because they may be destroyed
 * meanwhile. Leave only raises OnLeave and does not hide the view itself.
 */
#include "game/input/views/GameInputTelescopeView.h"

#include <vector>

#include "engine/async/WhenAll.h"
#include "engine/core/SceneObject.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Views::Input {

namespace {

// The interface pointer cannot tell that its object is gone, so the owner reference is asked
// instead. A null view gives null whatever the owner holds.
template <class I>
I* Alive(I* view, const Engine::Ref<Engine::Component>& owner) {
    return view != nullptr && owner.Get() != nullptr ? view : nullptr;
}

}  // namespace

// The background and the extras run unawaited, while the hides of movement and stance and this
// view's own show are awaited together. Handlers that let the player leave are added only after
// that wait.
Engine::Task<> GameInputTelescopeView::Show(Engine::CancellationToken token) {
    if (TelescopeBackgroundView* background = backgroundView.Get()) {
        background->Show(token).Forget();
    }
    SetSchemeExtras(false, token);

    // Drops the handlers of an earlier Show first; otherwise the handles would be overwritten and
    // the old handlers could no longer be removed.
    LeaveLightBulbs();
    lightBulbs_ = checkableEventsProvider->GetCheckableEvent(checkableEventRunOutOfLightBulbs);
    const Engine::Ref<GameInputTelescopeView> self(this);
    // The handler holds a reference instead of this, so it does nothing once the view is
    // destroyed, nor while the background is hidden.
    bulbsAchieve_ = lightBulbs_->OnAchieve().Add([self] {
        if (GameInputTelescopeView* view = self.Get();
            view != nullptr && view->backgroundView && view->backgroundView->Visible()) {
            view->SetLeverShown(false);
        }
    });
    bulbsFail_ = lightBulbs_->OnFail().Add([self] {
        if (GameInputTelescopeView* view = self.Get();
            view != nullptr && view->backgroundView && view->backgroundView->Visible()) {
            view->SetLeverShown(true);
        }
    });

    std::vector<Engine::Task<>> steps;
    Game::Input::IGameInputController* scheme = gameInputControllerManager->GameInputController();
    // Cleared up front so that, with no scheme now, Hide does not bring back controls remembered
    // from an earlier Show.
    hiddenMovement_ = nullptr;
    lastButtonStandBendVisible_ = nullptr;
    if (scheme != nullptr) {
        if (auto* movement = UI::Utilities::ViewExtensions::GetFirstViewOfType<IGameMovementInputView>(
                scheme->InputViews())) {
            hiddenMovement_ = movement;
            hiddenMovementOwner_ = Engine::ComponentOf(movement);
            steps.push_back(movement->Hide(token));
        }
        IGameInputView* standUp = scheme->StandUpInputView();
        // The stand-up button is taken only if visible; if it is null or hidden, the bend-down
        // button is taken without asking whether it is visible.
        lastButtonStandBendVisible_ =
            standUp != nullptr && standUp->Visible() ? standUp : scheme->BendDownInputView();
        if (lastButtonStandBendVisible_ != nullptr) {
            lastStanceOwner_ = Engine::ComponentOf(lastButtonStandBendVisible_);
            steps.push_back(lastButtonStandBendVisible_->Hide(token));
        }
    }
    steps.push_back(View::Show(token));
    // The handlers report only later changes, so the lever's starting state is read from the
    // event: already achieved means hidden.
    SetLeverShown(!lightBulbs_->Achieved());
    co_await Engine::WhenAll(std::move(steps));
    // The view may have been destroyed during the wait, and no member may be touched then.
    if (self.Get() == nullptr) {
        co_return;
    }

    RemoveButtonHandlers();
    if (Engine::Button* leave = buttonLeave.Get()) {
        leave->onClick.AddListener(this, &GameInputTelescopeView::Leave);
        leaveListened_ = leave;
    }
    if (Engine::Button* lever = buttonUseLever.Get()) {
        lever->onClick.AddListener(this, &GameInputTelescopeView::UseLever);
        leverListened_ = lever;
    }
    LeaveLeaveTriggers();
    // The manager is asked again because the current scheme may have changed during the wait.
    if (scheme = gameInputControllerManager->GameInputController(); scheme != nullptr) {
        if (IGameInputView* pause = scheme->PauseGameInputView()) {
            pause->OnActionBegin().Add(this, &GameInputTelescopeView::Leave);
            pauseListened_.Reset(pause);
        }
    }
    player->OnCatched().Add(this, &GameInputTelescopeView::Leave);
    playerListened_.Reset(player);
}

void GameInputTelescopeView::UseLever() {
    checkableEventsProvider->GetCheckableEvent(eventToAchieveWhenUseLever)->Achieve();
}

void GameInputTelescopeView::Leave() {
    // Detached before the event is raised, so a pause press or a catch that follows does not raise
    // OnLeave a second time.
    LeaveLeaveTriggers();
    onLeave_.Invoke();
}

Engine::Task<> GameInputTelescopeView::Hide(Engine::CancellationToken token) {
    if (TelescopeBackgroundView* background = backgroundView.Get()) {
        background->Hide(token).Forget();
    }
    SetSchemeExtras(true, token);
    LeaveLightBulbs();
    RemoveButtonHandlers();

    std::vector<Engine::Task<>> steps;
    steps.push_back(View::Hide(token));
    // The pointer is kept after this, so every Hide shows the control again until the next Show
    // replaces it.
    if (IGameMovementInputView* movement = Alive(hiddenMovement_, hiddenMovementOwner_)) {
        steps.push_back(movement->Show(token));
    }
    if (IGameInputView* stance = Alive(lastButtonStandBendVisible_, lastStanceOwner_)) {
        steps.push_back(stance->Show(token));
    }
    co_await Engine::WhenAll(std::move(steps));
}

// The button, pause and catch handlers are bound to this object, so they have to come off before
// it goes.
void GameInputTelescopeView::OnDestroy() {
    LeaveLeaveTriggers();
    LeaveLightBulbs();
    RemoveButtonHandlers();
}

void GameInputTelescopeView::SetSchemeExtras(bool show, Engine::CancellationToken token) {
    Game::Input::IGameInputController* scheme = gameInputControllerManager->GameInputController();
    if (scheme == nullptr) {
        return;
    }
    // A scheme may lack some of these buttons; null entries are skipped.
    for (IGameInputView* extra :
         {scheme->TrapInputView(), scheme->CheaterInputView(), scheme->OpenHintsInputButton()}) {
        if (extra != nullptr) {
            (show ? extra->Show(token) : extra->Hide(token)).Forget();
        }
    }
}

void GameInputTelescopeView::SetLeverShown(bool shown) {
    if (Engine::Button* lever = buttonUseLever.Get()) {
        lever->gameObject().SetActive(shown);
    }
}

// Resetting the pointer makes a repeated call do nothing, which Show, Hide and OnDestroy rely on.
void GameInputTelescopeView::LeaveLightBulbs() {
    if (lightBulbs_ != nullptr) {
        lightBulbs_->OnAchieve().Remove(bulbsAchieve_);
        lightBulbs_->OnFail().Remove(bulbsFail_);
        lightBulbs_.reset();
    }
}

// Goes by the buttons recorded when the handlers were added, not by the public fields, which may
// since refer to other buttons.
void GameInputTelescopeView::RemoveButtonHandlers() {
    if (Engine::Button* leave = leaveListened_.Get()) {
        leave->onClick.RemoveListener(this, &GameInputTelescopeView::Leave);
    }
    if (Engine::Button* lever = leverListened_.Get()) {
        lever->onClick.RemoveListener(this, &GameInputTelescopeView::UseLever);
    }
    leaveListened_ = nullptr;
    leverListened_ = nullptr;
}

void GameInputTelescopeView::LeaveLeaveTriggers() {
    // The references are looked up first, so a pause view or player that no longer exists is
    // passed over.
    if (IGameInputView* pause = pauseListened_.Get()) {
        pause->OnActionBegin().Remove(this, &GameInputTelescopeView::Leave);
    }
    if (Game::Player::IPlayer* caught = playerListened_.Get()) {
        caught->OnCatched().Remove(this, &GameInputTelescopeView::Leave);
    }
    pauseListened_.Reset();
    playerListened_.Reset();
}

}  // namespace Zundrel::Views::Input
