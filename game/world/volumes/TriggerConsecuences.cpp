/*
 * Carries out what trigger volumes do on a pass and on its cancel, with each action handed back as
 * a task. The largest part is the hint button: DOConsecuence shows it and listens for taps, and
 * DOCancel hides it and stops listening. A tap leads to Feedback, directly if the description is
 * already unlocked and otherwise only after a rewarded ad is granted. Feedback then records the
 * unlock, shows the text and swaps the icon. The remaining actions achieve or fail an event,
 * switch off an object or send analytics, and return tasks that are already complete.
 */
#include "game/world/volumes/TriggerConsecuences.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/input/interface/IGameInputController.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Environment {

// Asks the current control scheme each time, so two calls can give different buttons if the scheme
// changes in between. Callers must handle null.
Views::Input::IGameInputView* ShowHintButtonOnTriggerEnterConsecuence::Button() const {
    Input::IGameInputController* scheme = gameInput != nullptr ? gameInput->GameInputController() : nullptr;
    return scheme != nullptr ? scheme->HintInputView() : nullptr;
}

// Any missing link, from the mediator to an entry of another type, counts as locked, which sends a
// tap down the ad path.
bool ShowHintButtonOnTriggerEnterConsecuence::DescriptionUnlocked() const {
    Vorn::Game::Hints::IHintDataSaveLoad* record =
        hintsMediator != nullptr ? hintsMediator->SaveLoad() : nullptr;
    auto* entry =
        record != nullptr && puzleAsset != nullptr
            ? dynamic_cast<Vorn::Game::Hints::HintSavePuzleData*>(record->GetPuzle(puzleAsset.get()))
            : nullptr;
    return entry != nullptr && entry->info.dscUnlocked;
}

Engine::Task<> ShowHintButtonOnTriggerEnterConsecuence::DOConsecuence(Engine::CancellationToken token) {
    Views::Input::IGameInputView* button = Button();
    if (button == nullptr) {
        return Engine::CompletedTask();
    }
    button->Show(token).Forget();
    // One subscription however many enter passes come before the cancel: one tap, one reward request.
    if (listenedButton_.Get() != button) {
        // The button differs from the one listened to, for example after a scheme change, so the
        // old subscription has to go before tapHandle_ is overwritten.
        StopListening();
        tapHandle_ = button->OnActionBegin().Add([this] { OnTap(); });
        listenedButton_.Reset(button);
    }
    // Chosen again on every pass, because the description may have been unlocked since the last
    // one.
    button->ChangeIcon(DescriptionUnlocked() ? icon : videoIcon);
    return Engine::CompletedTask();
}

Engine::Task<> ShowHintButtonOnTriggerEnterConsecuence::DOCancel(Engine::CancellationToken token) {
    if (Views::Input::IGameInputView* button = Button()) {
        button->Hide(token).Forget();
    }
    // Works on the remembered button, which need not be the one just hidden.
    StopListening();
    return Engine::CompletedTask();
}

// Can be called at any time and repeatedly: with no button remembered it only clears the handle.
// After it, the next enter pass subscribes afresh.
void ShowHintButtonOnTriggerEnterConsecuence::StopListening() {
    if (Views::Input::IGameInputView* button = listenedButton_.Get()) {
        button->OnActionBegin().Remove(tapHandle_);
    }
    listenedButton_.Reset();
    tapHandle_ = {};
}

void ShowHintButtonOnTriggerEnterConsecuence::OnDestroy() {
    // The tap callback captures this, so it must be removed before the component is gone.
    StopListening();
}

void ShowHintButtonOnTriggerEnterConsecuence::OnTap() {
    Tap().Forget();
}

Engine::Task<> ShowHintButtonOnTriggerEnterConsecuence::Tap() {
    if (DescriptionUnlocked()) {
        Feedback();
        co_return;
    }
    if (adsService == nullptr) {
        co_return;
    }
    // The component can be destroyed while the ad is running, so self is tested after the wait
    // before any member is used.
    const Engine::Ref<ShowHintButtonOnTriggerEnterConsecuence> self(this);
    const bool granted = co_await adsService->ShowAndWaitRewardedAd(kRewardPlacement);
    if (granted && self) {
        Feedback();
    }
}

// Also runs when the description is already unlocked, so a player can read it again without
// another ad. Without a save record the text still shows, but the unlock is not stored.
void ShowHintButtonOnTriggerEnterConsecuence::Feedback() {
    if (puzleAsset == nullptr) {
        return;
    }
    if (Vorn::Game::Hints::IHintDataSaveLoad* record =
            hintsMediator != nullptr ? hintsMediator->SaveLoad() : nullptr) {
        record->UnlockPuzleDescription(puzleAsset.get());
    }
    auto* messages = canvasRoot != nullptr
                         ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(
                               canvasRoot->GameViews())
                         : nullptr;
    if (messages != nullptr) {
        const std::string text = localizationService != nullptr
                                     ? localizationService->GetLocalizedText(puzleAsset->puzleDescription)
                                     : puzleAsset->puzleDescription;
        messages
            ->ShowMessage(text, kDescriptionSeconds,
                          ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{},
                          hintTextColor)
            .Forget();
    }
    // Looked up again because the scheme may have changed while the ad was showing.
    if (Views::Input::IGameInputView* button = Button()) {
        button->ChangeIcon(icon);
    }
}

Engine::Task<> ShowTextOnTriggerEnterConsecuence::DOConsecuence(Engine::CancellationToken) {
    return Engine::CompletedTask();
}

Engine::Task<> ShowTextOnTriggerEnterConsecuence::DOCancel(Engine::CancellationToken) {
    return Engine::CompletedTask();
}

// Only used for the log lines, where a missing asset gives an empty name.
std::string AchieveEventTriggerEnterConsecuence::PuzleName() const {
    return puzleAsset != nullptr ? puzleAsset->puzleName : std::string();
}

Engine::Task<> AchieveEventTriggerEnterConsecuence::DOConsecuence(Engine::CancellationToken) {
    // An empty event name turns this action off, and the cancel below makes the same test, so both
    // act or neither does for the same setup.
    if (hintPuzleButtonActiveEventName.empty() || checkableAssetEventsProvider == nullptr) {
        return Engine::CompletedTask();
    }
    Engine::Log::Info("Achieve Hint Event " + hintPuzleButtonActiveEventName + " for puzle " + PuzleName());
    checkableAssetEventsProvider->GetCheckableEvent(hintPuzleButtonActiveEventName)
        ->Achieve(puzleAsset.get());
    return Engine::CompletedTask();
}

Engine::Task<> AchieveEventTriggerEnterConsecuence::DOCancel(Engine::CancellationToken) {
    if (hintPuzleButtonActiveEventName.empty() || checkableAssetEventsProvider == nullptr) {
        return Engine::CompletedTask();
    }
    Engine::Log::Info("Fail Hint Event " + hintPuzleButtonActiveEventName + " for puzle " + PuzleName());
    // Takes back what the enter pass achieved, under the same event name.
    checkableAssetEventsProvider->GetCheckableEvent(hintPuzleButtonActiveEventName)->Fail();
    return Engine::CompletedTask();
}

Engine::Task<> DisableOnTriggerExitConsecuence::DOConsecuence(Engine::CancellationToken) {
    if (disableObject) {
        disableObject->SetActive(false);
    }
    return Engine::CompletedTask();
}

// The object stays off after a cancel; nothing here switches it on again.
Engine::Task<> DisableOnTriggerExitConsecuence::DOCancel(Engine::CancellationToken) {
    return Engine::CompletedTask();
}

Engine::Task<> SendAnalyticsEventOnTriggerExitConsecuence::DOConsecuence(Engine::CancellationToken) {
    // sent counts only together with sendOnce. With sendOnce off, a second pass sends the event
    // again; with it on, the second pass ends here.
    if (eventName.empty() || (sent && sendOnce)) {
        return Engine::CompletedTask();
    }
    sent = true;
    if (analytics != nullptr && settings != nullptr) {
        analytics->CustomEvent(
            eventName, {{"GameMode", settings->DifficultyMode()}, {"Lifes", settings->CurrentGameLifes()}});
    }
    return Engine::CompletedTask();
}

// Does not clear sent, so a cancel does not allow a once-only event to go out again.
Engine::Task<> SendAnalyticsEventOnTriggerExitConsecuence::DOCancel(Engine::CancellationToken) {
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Environment
