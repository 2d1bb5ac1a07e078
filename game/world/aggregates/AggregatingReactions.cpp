/*
 * Turns several inputs into one outcome: named checkable events, fill counts or the contents of a
 * container become a progress message, a chosen interaction, or the achieving and failing of
 * another event. The components subscribe in Start or Awake and react in the callbacks, except the
 * interaction chooser, which only keeps a running count there and decides when it is used. The two
 * code checks write their counts one after another into a string and compare it with a code from
 * the passwords service. OnDestroy drops the subscriptions and handles, because the callbacks
 * point back at the component or its items.
 */
#include "game/world/aggregates/AggregatingReactions.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/TextReplace.h"
#include "game/interaction/interface/IInteractable.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Environment {

namespace {

// The code a comparison is against; a code the service does not know never matches.
bool MatchesCode(const Interaction::IPasswordsProvider* passwords, const std::string& passwordID,
                 const std::string& built) {
    // Without a passwords service nothing matches: the fill check then never achieves its event,
    // and the grabbables check fails its event if it stands achieved.
    if (passwords == nullptr) {
        return false;
    }
    const std::optional<std::string> code = passwords->GetPassword(passwordID);
    return code.has_value() && *code == built;
}

}  // namespace

void ShowCountOnAchieveSeveralCheckableEvents::Start() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    for (const std::string& name : eventsToCheckName) {
        auto subscription = std::make_unique<CheckableEventSubscription>();
        subscription->Add(checkableEventsProvider->GetCheckableEvent(name), [this] { OnAchieved(); });
        subscriptions_.push_back(std::move(subscription));
    }
}

void ShowCountOnAchieveSeveralCheckableEvents::OnAchieved() {
    // The count rises before any early return, so an achievement that could not be shown still
    // moves the next message forward. With three names and showTextInLastOne off, the first two
    // calls show 1 and 2 of 3 and the third shows nothing.
    ++counter;
    const int total = static_cast<int>(eventsToCheckName.size());
    if (counter == total && !showTextInLastOne) {
        return;
    }
    if (canvasRoot == nullptr) {
        return;
    }
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        return;
    }
    // Without a localisation service the key itself is the text. The placeholders are filled in
    // after the lookup, so a translation may put them in either order: "{0} of {1}" becomes "2 of
    // 3" at the second of three events.
    std::string text =
        localizationService != nullptr ? localizationService->GetLocalizedText(messageText) : messageText;
    text = Utils::ReplaceAll(std::move(text), "{0}", std::to_string(counter));
    text = Utils::ReplaceAll(std::move(text), "{1}", std::to_string(total));
    const Engine::CancellationToken token =
        ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken::None();
    view->ShowMessage(text, token, Engine::Color{0, 0, 0, 0}).Forget();
}

void InteractIfMultipleCheckableEventsAchievedOrFailed::Start() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    for (const std::string& name : eventsToCheckName) {
        auto subscription = std::make_unique<CheckableEventSubscription>();
        subscription->Add(
            checkableEventsProvider->GetCheckableEvent(name), [this] { ++count; }, [this] { --count; });
        subscriptions_.push_back(std::move(subscription));
    }
}

Engine::Task<> InteractIfMultipleCheckableEventsAchievedOrFailed::DoOnInteract(
    Engine::CancellationToken cancellationToken) {
    // The count is a net sum, not a list of states: with three names, three achievements and one
    // failure leave 2, which picks failedInteractable. An empty list gives 0 == 0 and picks
    // achievedInteractable.
    const bool all = count == static_cast<int>(eventsToCheckName.size());
    const Engine::Ref<Engine::SceneObject>& chosen = all ? achievedInteractable : failedInteractable;
    Engine::SceneObject* object = chosen.Get();
    Interaction::IInteractable* target =
        object != nullptr ? object->GetComponent<Interaction::IInteractable>() : nullptr;
    if (target == nullptr) {
        Engine::Log::Error("InteractIfMultipleCheckableEventsAchievedOrFailed on '" + gameObject().name +
                           "': field '" + (all ? "achievedInteractable" : "failedInteractable") +
                           "' names no interactable");
    } else {
        // The chosen interaction runs on its own; this task ends without waiting for it.
        target->Interact(cancellationToken).Forget();
    }
    co_return;
}

void FillableItem::OnFill() {
    Engine::Log::Info("On Fill Fillable Item " + fillUnfillEventName);
    OnFillItem.Invoke(fillUnfillEventName);
}

// Only logs. As it raises no OnFillItem, the failures sent by OnItemFilled do not start another
// round.
void FillableItem::OnUnFill() const {
    Engine::Log::Info("On UNFill Fillable Item " + fillUnfillEventName);
}

// An achieved event calls OnFill on its item, which raises OnFillItem and so reaches OnItemFilled.
// The handlers hold references to elements of fillableItems, so the list must not be resized or
// reordered after this.
void FillOrUnFillOnAchieveOrFailMultipleCheckableEvents::Start() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    for (FillableItem& item : fillableItems) {
        auto subscription = std::make_unique<CheckableEventSubscription>();
        subscription->Add(
            checkableEventsProvider->GetCheckableEvent(item.fillUnfillEventName), [&item] { item.OnFill(); },
            [&item] { item.OnUnFill(); });
        subscriptions_.push_back(std::move(subscription));
        fillHandles_.push_back(item.OnFillItem.Add([this](const std::string& name) { OnItemFilled(name); }));
    }
}

void FillOrUnFillOnAchieveOrFailMultipleCheckableEvents::OnDestroy() {
    // The subscriptions go first, so no event can reach an item while its handler is being
    // removed. Handles pair with items by index, as Start adds one per item in list order; if
    // Start returned early there are none and the loop does nothing.
    subscriptions_.clear();
    for (size_t i = 0; i < fillHandles_.size() && i < fillableItems.size(); ++i) {
        fillableItems[i].OnFillItem.Remove(fillHandles_[i]);
    }
    fillHandles_.clear();
}

void FillOrUnFillOnAchieveOrFailMultipleCheckableEvents::OnItemFilled(const std::string& name) {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    // Names are copied first: failing an event runs handlers that may touch the list.
    std::vector<std::string> others;
    for (const FillableItem& item : fillableItems) {
        // Compared by name, not position, so two entries with the same name do not fail their own
        // event. With A, B and C listed, achieving B fails A and then C, whatever state they were
        // in.
        if (item.fillUnfillEventName != name) {
            others.push_back(item.fillUnfillEventName);
        }
    }
    for (const std::string& other : others) {
        Engine::Log::Info("Fail event " + other);
        checkableEventsProvider->GetCheckableEvent(other)->Fail();
    }
}

void AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount::Start() {
    fillable_.Reset(GetComponent<Interaction::IFillable>());
    if (Interaction::IFillable* target = fillable_.Get()) {
        fillHandle_ = target->OnFill().Add([this](const std::string&) { OnFilled(); });
    }
}

void AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount::OnDestroy() {
    if (Interaction::IFillable* target = fillable_.Get(); target != nullptr && fillHandle_) {
        target->OnFill().Remove(fillHandle_);
    }
    fillHandle_ = {};
}

// The name that the fill event passes is ignored; all counts are read again on each fill. Counts
// of 3, 0 and 2 build "302", in the order of FillEvents. The comparison is of text, so zeros count
// too: "012" does not match "12".
void AchieveOrFailCheckableEventOnCompleteCheckableEventsAmount::OnFilled() {
    const Interaction::IFillable* target = fillable_.Get();
    if (target == nullptr) {
        return;
    }
    std::string built;
    for (const Interaction::FillItem& entry : target->FillEvents()) {
        built += std::to_string(entry.count);
    }
    const bool equal = MatchesCode(passwordsProvider, passwordID, built);
    Engine::Log::Info("Result = " + built);
    if (!equal || checkableEventsProvider == nullptr) {
        return;
    }
    auto checkableEvent = checkableEventsProvider->GetCheckableEvent(eventToAchieveOrFailName);
    if (!checkableEvent->Achieved()) {
        Engine::Log::Info("achieve event " + eventToAchieveOrFailName);
        checkableEvent->Achieve();
    }
}

void AchieveOrFailCheckableEventOnFulfillGrabbables::Awake() {
    Engine::SceneObject* object = container.Get();
    container_.Reset(object != nullptr ? object->GetComponent<Container>() : nullptr);
    Container* target = container_.Get();
    if (target == nullptr) {
        Engine::Log::Error("AchieveOrFailCheckableEventOnFulfillGrabbables on '" + gameObject().name +
                           "': field 'container' names no grabbables container");
        return;
    }
    // Check runs only from these two handlers, so items already inside are first counted at the
    // next addition or removal.
    addedHandle_ = target->OnAddedItem().Add([this](Interaction::IGrabbable*) { Check(); });
    removedHandle_ = target->OnRemovedItem().Add([this](Interaction::IGrabbable*) { Check(); });
}

void AchieveOrFailCheckableEventOnFulfillGrabbables::OnDestroy() {
    if (Container* target = container_.Get()) {
        target->OnAddedItem().Remove(addedHandle_);
        target->OnRemovedItem().Remove(removedHandle_);
    }
    addedHandle_ = {};
    removedHandle_ = {};
}

void AchieveOrFailCheckableEventOnFulfillGrabbables::Check() {
    const Container* target = container_.Get();
    if (target == nullptr) {
        return;
    }
    const std::vector<Interaction::IGrabbable*> inside = target->Objects();
    std::string built;
    // One count per listed identifier, in list order, zero included. With identifiers A and B, two
    // A and one B build "21"; taking out one A gives "11". Items with an unlisted identifier are
    // ignored and do not spoil a match.
    for (const std::string& identifier : grabbableItemIdentifiers) {
        const auto count =
            std::count_if(inside.begin(), inside.end(), [&](const Interaction::IGrabbable* item) {
                return item != nullptr && item->ItemIdentifier() == identifier;
            });
        built += std::to_string(count);
    }
    const bool equal = MatchesCode(passwordsProvider, passwordID, built);
    Engine::Log::Info("Result = " + built);
    if (checkableEventsProvider == nullptr) {
        return;
    }
    auto checkableEvent = checkableEventsProvider->GetCheckableEvent(eventToAchieveOrFailName);
    // Acts only when the match and the event's state differ, so moving items without changing the
    // result raises nothing.
    if (equal == checkableEvent->Achieved()) {
        return;
    }
    if (equal) {
        checkableEvent->Achieve();
    } else {
        checkableEvent->Fail();
    }
}

}  // namespace Zundrel::Game::Environment
