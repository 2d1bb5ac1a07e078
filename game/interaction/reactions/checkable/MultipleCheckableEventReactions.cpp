/*
 * Keeps a running count for a list of named events and acts when the count equals the length of
 * the list. Start subscribes to both outcomes of each event; one outcome raises the count and the
 * other lowers it, or may be ignored in the last class. Completion achieves a summary event and,
 * in the first two classes, starts an interaction.
 */
#include "game/interaction/reactions/checkable/MultipleCheckableEventReactions.h"

#include "engine/core/SceneObject.h"
#include "game/interaction/reactions/checkable/CheckableReactionHelpers.h"

namespace Zundrel::Game::Interaction {

void InteractOnAchieveMultipleCheckableEvents::Start() {
    interactable_.Reset(GetComponent<IInteractable>());
    // A name listed twice is subscribed twice and also adds two to the size to be reached.
    for (const std::string& name : eventsToCheckName) {
        auto checkableEvent = checkableEventsProvider->GetCheckableEvent(name);
        subscriptions_.OnAchieve(checkableEvent, [this] { OnEventAchieved(); });
        subscriptions_.OnFail(checkableEvent, [this] { OnEventFailed(); });
    }
}

void InteractOnAchieveMultipleCheckableEvents::OnEventAchieved() {
    ++count_;
    // With three names, achieve, achieve, fail, achieve, achieve gives 1, 2, 1, 2, 3 and completes
    // on the last.
    if (count_ == static_cast<int>(eventsToCheckName.size())) {
        AchieveIfNamed(checkableEventsProvider, achieveEventNameOnAchievedAllEvents);
        StartInteraction(interactable_, ctProvider);
    } else if (interactForEachAchievedEvent) {
        // Also reached when the count goes past the size, such as 4 of 3.
        StartInteraction(interactable_, ctProvider);
    }
}

void InteractOnFailMultipleCheckableEvents::Start() {
    interactable_.Reset(GetComponent<IInteractable>());
    for (const std::string& name : eventsToCheckName) {
        auto checkableEvent = checkableEventsProvider->GetCheckableEvent(name);
        subscriptions_.OnFail(checkableEvent, [this] { OnEventFailed(); });
        subscriptions_.OnAchieve(checkableEvent, [this] { OnEventAchieved(); });
    }
}

void InteractOnFailMultipleCheckableEvents::OnEventFailed() {
    ++count_;
    if (count_ == static_cast<int>(eventsToCheckName.size())) {
        AchieveIfNamed(checkableEventsProvider, achieveEventNameOnFailedAllEvents);
        StartInteraction(interactable_, ctProvider);
    } else if (interactForEachFailedEvent) {
        StartInteraction(interactable_, ctProvider);
    }
}

void AchieveEventOnAchieveMultipleCheckableEvents::Start() {
    for (const std::string& name : eventsToCheckName) {
        auto checkableEvent = checkableEventsProvider->GetCheckableEvent(name);
        subscriptions_.OnAchieve(checkableEvent, [this] { OnEventAchieved(); });
        subscriptions_.OnFail(checkableEvent, [this] { OnEventFailed(); });
    }
}

void AchieveEventOnAchieveMultipleCheckableEvents::OnEventAchieved() {
    ++count_;
    if (count_ == static_cast<int>(eventsToCheckName.size())) {
        AchieveIfNamed(checkableEventsProvider, achieveEventNameOnAchievedAllEvents);
    }
}

void AchieveEventOnAchieveMultipleCheckableEvents::OnEventFailed() {
    // With two names, achieve, fail, achieve gives 1, 1, 2 and completes; with the flag set it
    // gives 1, 0, 1 and does not.
    if (subtractFailEvents) {
        --count_;
    }
}

}  // namespace Zundrel::Game::Interaction
