#include "game/interaction/reactions/buttons/HintButtons.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/flow/interface/IItemData.h"
#include "game/player/interface/IItemsGrabber.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Interaction {

namespace {

Engine::CancellationToken AppToken(Utils::ICancellationTokenProvider* ctProvider) {
    return ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
}

}  // namespace

void ShowHintButtonOnSelect::Start() {
    hint_.Reset(gameObject().GetComponent<Vorn::Game::Hints::IInteractableHint>());
    hintsManager_.Reset(world().FindObjectOfType<Vorn::Game::Hints::IHintsManager>());
}

Views::Input::IGameInputView* ShowHintButtonOnSelect::View() const {
    return SchemeView(gameInput, &Input::IGameInputController::HintInputView);
}

void ShowHintButtonOnSelect::SetIcon(Views::Input::IGameInputView& view) const {
    Vorn::Game::Hints::IHintsManager* manager = hintsManager_.Get();
    Vorn::Game::Hints::IInteractableHint* hint = hint_.Get();
    if (manager == nullptr || hint == nullptr) {
        return;
    }
    const Vorn::Game::Hints::HintInfo* last = hint->LastHint();
    view.ChangeIcon(last != nullptr && last->hasBeenShown ? manager->HintIcon() : manager->VideoIcon());
}

Engine::Task<> ShowHintButtonOnSelect::DoOnSelect(Engine::CancellationToken cancellationToken) {
    Vorn::Game::Hints::IInteractableHint* hint = hint_.Get();
    Views::Input::IGameInputView* view = View();
    if (hint != nullptr && view != nullptr && hint->UpdateHint()) {
        view->Show(cancellationToken).Forget();
        SetIcon(*view);
        ListenClicks(*view);
        ShownOn(*view, gameObject().name);
    }
    return Engine::CompletedTask();
}

Engine::Task<> ShowHintButtonOnSelect::DoOnUnselect(Engine::CancellationToken cancellationToken) {
    Engine::Log::Info("UnSelect Hint Interactable " + gameObject().name);
    Views::Input::IGameInputView* view = View();
    if (view != nullptr && StopListeningClicks(*view)) {  // only while it holds the control
        view->Hide(cancellationToken).Forget();
        HiddenFrom(*view, gameObject().name);
    }
    return Engine::CompletedTask();
}

void ShowHintButtonOnSelect::ClickView() {
    ShowUIButtonOnSelect::ClickView();
    onHideView_.Invoke();
    if (Vorn::Game::Hints::IInteractableHint* hint = hint_.Get()) {
        hint->ShowHint(AppToken(ctProvider)).Forget();
        if (Views::Input::IGameInputView* view = View()) {
            SetIcon(*view);
        }
    }
}

void ShowHintButtonOnPlayerGrabDrop::Start() {
    ShowUIButtonOnPlayerGrabDrop::Start();
    dirtyHandlers_.Add(conditions, [this] { OnConditionsDirty(); });
}

void ShowHintButtonOnPlayerGrabDrop::OnDestroy() {
    dirtyHandlers_.Remove(conditions);
    ShowUIButtonOnPlayerGrabDrop::OnDestroy();
}

Views::Input::IGameInputView* ShowHintButtonOnPlayerGrabDrop::View() const {
    return SchemeView(gameInput, &Input::IGameInputController::HintInputView);
}

Engine::CancellationToken ShowHintButtonOnPlayerGrabDrop::Token() const {
    return AppToken(ctProvider);
}

void ShowHintButtonOnPlayerGrabDrop::OnGrab(IGrabbable*) {
    ShowButton(Grabber() != nullptr ? Grabber()->CurrentItem() : nullptr);
}

void ShowHintButtonOnPlayerGrabDrop::OnDrop() {
    HideButton();
}

void ShowHintButtonOnPlayerGrabDrop::OnConditionsDirty() {
    if (MetAllConditions()) {
        ShowButton(Grabber() != nullptr ? Grabber()->CurrentItem() : nullptr);
    } else {
        HideButton();
    }
}

bool ShowHintButtonOnPlayerGrabDrop::DescriptionUnlocked(
    const Scriptables::Items::IItemData& itemData) const {
    Vorn::Game::Hints::IHintDataSaveLoad* record =
        hintsMediator != nullptr ? hintsMediator->SaveLoad() : nullptr;
    auto* entry = record != nullptr
                      ? dynamic_cast<Vorn::Game::Hints::HintSaveItemData*>(record->GetItem(&itemData))
                      : nullptr;
    return entry != nullptr && entry->info.dscUnlocked;
}

void ShowHintButtonOnPlayerGrabDrop::ShowButton(IGrabbable* item) {
    const Scriptables::Items::IItemData* itemData = item != nullptr ? item->ItemData() : nullptr;
    if (itemData == nullptr || itemData->Description().empty() || !MetAllConditions()) {
        return;
    }
    Views::Input::IGameInputView* view = View();
    if (view == nullptr) {
        return;
    }
    view->Show(Token()).Forget();
    ListenClicks(*view);
    view->ChangeIcon(DescriptionUnlocked(*itemData) ? icon : videoIcon);
    ShownOn(*view, gameObject().name);
    if (!hintItemButtonActiveEventName.empty() && checkableAssetEventsProvider != nullptr) {
        checkableAssetEventsProvider->GetCheckableEvent(hintItemButtonActiveEventName)->Achieve(itemData);
    }
}

void ShowHintButtonOnPlayerGrabDrop::HideButton() {
    Views::Input::IGameInputView* view = View();
    if (view != nullptr) {
        StopListeningClicks(*view);
        if (MetAllConditions()) {
            view->Hide(Token()).Forget();
            HiddenFrom(*view, gameObject().name);
        }
    }
    if (!hintItemButtonActiveEventName.empty() && checkableAssetEventsProvider != nullptr) {
        checkableAssetEventsProvider->GetCheckableEvent(hintItemButtonActiveEventName)->Fail();
    }
}

void ShowHintButtonOnPlayerGrabDrop::ClickView() {
    onClickView_.Invoke();
    onHideView_.Invoke();
    if (Grabber() != nullptr && Grabber()->CarryingItem()) {
        UnlockHint();
    }
}

void ShowHintButtonOnPlayerGrabDrop::UnlockHint() {
    IGrabbable* item = Grabber() != nullptr ? Grabber()->CurrentItem() : nullptr;
    const Scriptables::Items::IItemData* itemData = item != nullptr ? item->ItemData() : nullptr;
    if (itemData != nullptr) {
        Vorn::Game::Hints::IHintDataSaveLoad* record =
            hintsMediator != nullptr ? hintsMediator->SaveLoad() : nullptr;
        if (record != nullptr && !DescriptionUnlocked(*itemData)) {
            record->UnlockItemDescription(itemData);
        }
        auto* messages = canvasRoot != nullptr
                             ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(
                                   canvasRoot->GameViews())
                             : nullptr;
        if (messages != nullptr) {
            messages
                ->ShowMessage(Localized(localizationService, itemData->Description()), kDescriptionSeconds,
                              Token(), hintTextColor)
                .Forget();
        }
    }
    if (Views::Input::IGameInputView* view = View()) {
        view->ChangeIcon(icon);
    }
}

}  // namespace Zundrel::Game::Interaction
