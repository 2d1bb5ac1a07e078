/*
 * Turns localisation keys into text and hands it to the first message view found among the canvas
 * root's game views. Reactions that return a task await the view and log an error when it is
 * absent; the description hint and the plain callbacks start the message, do not wait for it and
 * stay silent without a view. Several reactions first ask checkable events whether to speak or
 * which number to insert. A missing localisation service is tolerated throughout: the key itself
 * is then shown.
 */
#include "game/interaction/reactions/messages/TextMessages.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/interface/TextReplace.h"
#include "game/hints/interface/HintSaveData.h"
#include "game/hints/interface/IHintDataSaveLoad.h"
#include "game/player/interface/IItemsGrabber.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Interaction {

namespace {

// Used for each message here except the description hint, which brings a colour of its own.
constexpr Engine::Color kDefaultColor{0.0f, 0.0f, 0.0f, 0.0f};

// Looked up anew for each message and not cached, so a view that appears or goes away between two
// messages is noticed. A null root gives null, as does a root without such a view.
Views::IGameMessageView* MessageView(const Views::ICanvasRoot* canvasRoot) {
    return canvasRoot != nullptr ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(
                                       canvasRoot->GameViews())
                                 : nullptr;
}

// The message view the awaited texts need; its absence is a level-data fault, logged.
Views::IGameMessageView* RequiredView(const Engine::Component& self, const char* type,
                                      const Views::ICanvasRoot* canvasRoot) {
    Views::IGameMessageView* view = MessageView(canvasRoot);
    if (view == nullptr) {
        Engine::Log::Error(std::string(type) + " on '" + self.gameObject().name +
                           "': the HUD has no message view");
    }
    return view;
}

// With no service the key comes back unchanged, so placeholder replacement still runs, only on the
// key.
std::string Localized(Localization::ILocalizationService* localization, const std::string& key) {
    return localization != nullptr ? localization->GetLocalizedText(key) : key;
}

// For callbacks that receive no token of their own. Without a provider a default token is passed.
Engine::CancellationToken AppToken(Utils::ICancellationTokenProvider* provider) {
    return provider != nullptr ? provider->GetToken() : Engine::CancellationToken();
}

// Started and not awaited; nothing without a message view.
void ShowUnawaited(const Views::ICanvasRoot* canvasRoot, const std::string& text, float duration,
                   Engine::CancellationToken token, Engine::Color color = kDefaultColor) {
    if (Views::IGameMessageView* view = MessageView(canvasRoot)) {
        view->ShowMessage(text, duration, std::move(token), color).Forget();
    }
}

}  // namespace

Engine::Task<> ShowTextOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    Views::IGameMessageView* view = RequiredView(*this, "ShowTextOnInteract", canvasRoot);
    // Raised before the message is awaited and even when no view was found, so the sound and noise
    // of PlaySoundOnShowText start with the text and do not depend on the HUD.
    onShowText_.Invoke();
    if (view != nullptr) {
        co_await view->ShowMessage(Localized(localizationService, text), duration, cancellationToken,
                                   kDefaultColor);
    }
}

void PlaySoundOnShowText::Start() {
    // Finds the shower by its interface, so any sibling component that implements ITextShower will
    // do. With none on the object nothing is registered and this component stays idle.
    if (ITextShower* shower = gameObject().GetComponent<ITextShower>()) {
        textShower_ = Engine::InterfaceRef(shower);
        shower->OnShowText().Add(this, &PlaySoundOnShowText::OnShowText);
    }
}

void PlaySoundOnShowText::OnDestroy() {
    // The stored reference is asked again here instead of searching the object, so the handler is
    // taken off the same shower it was added to.
    if (ITextShower* shower = textShower_.Get()) {
        shower->OnShowText().Remove(this, &PlaySoundOnShowText::OnShowText);
    }
}

void PlaySoundOnShowText::OnShowText() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
    // Tested apart from the audio provider, so the noise is still made when no sound can be
    // played, and the other way round.
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
}

Engine::Task<> ShowTextOnInteractWithFontSize::DoOnInteract(Engine::CancellationToken cancellationToken) {
    if (Views::IGameMessageView* view = RequiredView(*this, "ShowTextOnInteractWithFontSize", canvasRoot)) {
        co_await view->ShowMessage(Localized(localizationService, text), duration, maxFontSize,
                                   cancellationToken, kDefaultColor);
    }
}

Engine::Task<> ShowTextOnInteractByItemCondition::DoOnInteract(Engine::CancellationToken cancellationToken) {
    Player::IItemsGrabber* grabber = player != nullptr ? player->ItemsGrabber() : nullptr;
    // Any carried item counts as the wrong one; this reaction does not look at which item it is. A
    // missing player or grabber counts as an empty hand.
    const bool carrying = grabber != nullptr && grabber->CarryingItem();
    const std::string& key = carrying ? responseTextWithWrongItem : responseTextWithoutItem;
    if (Views::IGameMessageView* view =
            RequiredView(*this, "ShowTextOnInteractByItemCondition", canvasRoot)) {
        co_await view->ShowMessage(Localized(localizationService, key), cancellationToken, kDefaultColor);
    }
}

Engine::Task<> ShowTextModifiableOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    // Once the event is achieved the reaction ends without a message. Without a provider the state
    // cannot be asked, and the text is shown each time.
    if (checkableEventsProvider != nullptr &&
        checkableEventsProvider->GetCheckableEvent(checkEventToShowOrNot)->Achieved()) {
        co_return;
    }
    // Both keys are localised before they are joined: "{0} is locked" with "The gate" gives "The
    // gate is locked". Doing the replacement on the key would miss a placeholder that only the
    // localised text holds.
    const std::string shown = Utils::ReplaceAll(Localized(localizationService, text), "{0}",
                                                Localized(localizationService, replaceText));
    if (Views::IGameMessageView* view = RequiredView(*this, "ShowTextModifiableOnInteract", canvasRoot)) {
        co_await view->ShowMessage(shown, cancellationToken, kDefaultColor);
    }
}

std::string ShowModifiableTextByCheckableEventCountOnInteract::Compose(const std::string& localized,
                                                                       int achieved, int) const {
    // The total is left unnamed because this form inserts the achieved count alone.
    return Utils::ReplaceAll(localized, "{0}", std::to_string(achieved));
}

Engine::Task<> ShowModifiableTextByCheckableEventCountOnInteract::DoOnInteract(
    Engine::CancellationToken cancellationToken) {
    int achieved = 0;
    // Counted afresh at each interaction, so the number follows the events' present state. Without
    // a provider the count stays at 0.
    for (const std::string& name : checkableEventsToCount) {
        if (checkableEventsProvider != nullptr &&
            checkableEventsProvider->GetCheckableEvent(name)->Achieved()) {
            ++achieved;
        }
    }
    const int total = static_cast<int>(checkableEventsToCount.size());
    // With three names and two achieved, 2 < 3 picks the not-completed text; with all three, 3 < 3
    // is false and the completed text is used. An empty list gives 0 < 0, so it counts as
    // completed.
    const std::string& key = achieved < total ? notCompletedCountText : completedCountText;
    // An empty key means silence for that state; leaving before the view is looked up also avoids
    // the error log.
    if (key.empty()) {
        co_return;
    }
    const std::string shown = Compose(Localized(localizationService, key), achieved, total);
    if (Views::IGameMessageView* view =
            RequiredView(*this, "ShowModifiableTextByCheckableEventCountOnInteract", canvasRoot)) {
        co_await view->ShowMessage(shown, cancellationToken, kDefaultColor);
    }
}

std::string ShowModifiableTextByCheckableEventCountAmountOnInteract::Compose(const std::string& localized,
                                                                             int achieved, int total) const {
    // The achieved count goes in first and the total into the result: "{x}/{y}" with 2 of 5
    // becomes "2/{y}" and then "2/5".
    return Utils::ReplaceAll(
        Utils::ReplaceAll(localized, completeAmountReplaceString, std::to_string(achieved)),
        totalAmountReplaceString, std::to_string(total));
}

void ShowModifiableTextByCheckableEventRepeatedCountOnInteract::Start() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    // The event is kept so that OnDestroy removes the handler from the very object it was added
    // to, without a second lookup by name.
    event_ = checkableEventsProvider->GetCheckableEvent(checkableEventName);
    event_->OnAchieve().Add(this, &ShowModifiableTextByCheckableEventRepeatedCountOnInteract::OnAchieve);
}

void ShowModifiableTextByCheckableEventRepeatedCountOnInteract::OnDestroy() {
    if (event_ != nullptr) {
        event_->OnAchieve().Remove(this,
                                   &ShowModifiableTextByCheckableEventRepeatedCountOnInteract::OnAchieve);
    }
}

void ShowModifiableTextByCheckableEventRepeatedCountOnInteract::OnAchieve() {
    ++eventAchievedAmount;
    // The count is raised first, so an amount of 3 shows progress for 1 and 2 and completes at 3.
    // A fourth achievement matches neither branch and does nothing, which keeps the completion to
    // a single time. With an amount of 0 the first achievement is already past it.
    if (eventAchievedAmount == checkableEventAmount) {
        ShowUnawaited(canvasRoot, Localized(localizationService, onCompleteEventsMessage), 0.0f,
                      AppToken(ctProvider));
        if (checkableEventsProvider != nullptr) {
            // Achieved after the completion message has been started, so whatever listens to this
            // event runs later than that call.
            checkableEventsProvider->GetCheckableEvent(onAchieveEventCountEventName)->Achieve();
        }
    } else if (eventAchievedAmount < checkableEventAmount) {
        const std::string shown =
            Utils::ReplaceAll(Utils::ReplaceAll(Localized(localizationService, onAchieveEventMessage),
                                                replaceStringX, std::to_string(eventAchievedAmount)),
                              replaceStringY, std::to_string(checkableEventAmount));
        ShowUnawaited(canvasRoot, shown, 0.0f, AppToken(ctProvider));
    }
}

Engine::Task<> ShowTextOnSelect::DoOnSelect(Engine::CancellationToken cancellationToken) {
    if (Views::IGameMessageView* view = RequiredView(*this, "ShowTextOnSelect", canvas)) {
        co_await view->ShowMessage(Localized(localizationService, message), cancellationToken, kDefaultColor);
    }
}

Engine::Task<> ShowTextOnSelect::DoOnUnselect(Engine::CancellationToken cancellationToken) {
    // Leaves before the view lookup, so an object that keeps its message logs nothing when
    // unselected.
    if (!hideOnUnselect) {
        co_return;
    }
    if (Views::IGameMessageView* view = RequiredView(*this, "ShowTextOnSelect", canvas)) {
        co_await view->Hide(0.0f, cancellationToken);
    }
}

void ShowTextOnInteractionBegin::DoOnInteractionBegin() {
    ShowUnawaited(canvasRoot, Localized(localizationService, text), duration, AppToken(ctProvider));
}

void ShowTextOnCancelHoldInteraction::DoOnCancelHoldInteraction() {
    ShowUnawaited(canvasRoot, Localized(localizationService, text), duration, AppToken(ctProvider));
}

void ShowMessageOnGrab::DoOnGrab() {
    // The flag matters only with metOnlyOnce; otherwise each grab shows the message, though met is
    // still set.
    if (metOnlyOnce && met) {
        return;
    }
    met = true;
    ShowUnawaited(canvasRoot, Localized(localizationService, message), 0.0f, AppToken(ctProvider));
}

Engine::Task<> ShowDescriptionHintOnInteract::DoOnInteract(Engine::CancellationToken) {
    Vorn::Game::Hints::IHintDataSaveLoad* saves =
        hintsMediator != nullptr ? hintsMediator->SaveLoad() : nullptr;
    const Scriptables::Items::ItemDataAsset* item = itemAsset.get();
    if (saves == nullptr || item == nullptr) {
        // This method is no coroutine: it awaits nothing, so each path hands back a finished task.
        return Engine::CompletedTask();
    }
    // A missing record, or one of another type, gives null from the cast and counts as not yet
    // unlocked.
    const auto* record = dynamic_cast<const Vorn::Game::Hints::HintSaveItemData*>(saves->GetItem(item));
    if (record != nullptr && record->info.dscUnlocked) {
        return Engine::CompletedTask();
    }
    // Unlocked before the text is started, so the next interaction finds dscUnlocked set and stays
    // silent.
    saves->UnlockItemDescription(item);
    ShowUnawaited(canvasRoot, Localized(localizationService, item->itemDescription), duration,
                  AppToken(ctProvider), hintTextColor);
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Interaction
