/*
 * Answers yes-or-no questions about game state for whoever holds these conditions. The two
 * checkable conditions hand both the question and the subscriptions to a shared state object,
 * which looks events up by name in an injected provider. Start hooks their dirty event to those
 * events and OnDestroy unhooks it, while the grabbed-item condition keeps no subscriptions and
 * reads the player afresh on each call. A missing injection is logged and counts as not met.
 */
#include "ui/framework/helpers/ShowViewConditions.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/interface/IItemsGrabber.h"

namespace Zundrel::Views {

namespace {

// The type name is turned into a std::string first because two C strings cannot be joined with +.
void ReportMissing(const Engine::Component& condition, const char* type, const char* field) {
    Engine::Log::Error(std::string(type) + " on '" + condition.gameObject().name + "': field '" + field +
                       "' was not injected; the condition is not met");
}

}  // namespace

bool ShowViewCheckableAchievedCondition::ConditionIsMet() {
    if (checkableEventsProvider == nullptr) {
        ReportMissing(*this, "ShowViewCheckableAchievedCondition", "checkableEventsProvider");
        return false;
    }
    // With two names of which one is achieved, the count is 1 of 2, so the answer is false
    // whichever way conditionIsMetWhenAchieved is set.
    return state_.IsMet(*checkableEventsProvider, eventsToCheckName, conditionIsMetWhenAchieved);
}

void ShowViewCheckableAchievedCondition::Start() {
    if (checkableEventsProvider == nullptr) {
        ReportMissing(*this, "ShowViewCheckableAchievedCondition", "checkableEventsProvider");
        return;
    }
    // The fail handlers keep a reference to onConditionsDirty_ and the achieve handlers keep this,
    // so they must come off before the component goes.
    state_.Subscribe(*checkableEventsProvider, eventsToCheckName, onConditionsDirty_,
                     [this] { onConditionsDirty_.Invoke(); });
}

void ShowViewCheckableAchievedCondition::OnDestroy() {
    // If Start returned early there are no entries, and this does nothing.
    state_.Unsubscribe();
}

bool ShowViewCheckableAssetAchievedCondition::ConditionIsMet() {
    if (checkableAssetEventsProvider == nullptr) {
        ReportMissing(*this, "ShowViewCheckableAssetAchievedCondition", "checkableAssetEventsProvider");
        return false;
    }
    return state_.IsMet(*checkableAssetEventsProvider, eventsToCheckName, conditionIsMetWhenAchieved);
}

void ShowViewCheckableAssetAchievedCondition::Start() {
    if (checkableAssetEventsProvider == nullptr) {
        ReportMissing(*this, "ShowViewCheckableAssetAchievedCondition", "checkableAssetEventsProvider");
        return;
    }
    // The achieve event passes an asset, so the handler must accept one; it drops it and only
    // signals that the answer may have changed.
    state_.Subscribe(*checkableAssetEventsProvider, eventsToCheckName, onConditionsDirty_,
                     [this](const Scriptables::Items::IAssetData* const&) { onConditionsDirty_.Invoke(); });
}

void ShowViewCheckableAssetAchievedCondition::OnDestroy() {
    state_.Unsubscribe();
}

bool ShowViewGrabbedItemCondition::ConditionIsMet() {
    if (player == nullptr) {
        ReportMissing(*this, "ShowViewGrabbedItemCondition", "player");
        return false;
    }
    const Game::Player::IItemsGrabber* grabber = player->ItemsGrabber();
    if (grabber == nullptr || !grabber->CarryingItem()) {
        return false;
    }
    const Game::Interaction::IGrabbable* item = grabber->CurrentItem();
    if (item == nullptr) {
        return false;
    }
    const std::string identifier = item->ItemIdentifier();
    // The whole identifier must match an entry, so an empty list is never met.
    return std::find(grabbables.begin(), grabbables.end(), identifier) != grabbables.end();
}

}  // namespace Zundrel::Views
