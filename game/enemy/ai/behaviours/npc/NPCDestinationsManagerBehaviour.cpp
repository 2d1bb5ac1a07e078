/*
 * Picks which of an ordered list of destinations a character should head for, from the events each
 * entry names. An achieved event makes OnAchieveEvent walk the list from the start, settle on an
 * entry, switch its marker on and hand its transform to the IDestinationSettable on the same
 * object. GoToNextDestination drives this from the other side by achieving the current entry's
 * events itself. Both share next_, the index of the current entry.
 */
#include "game/enemy/ai/behaviours/npc/NPCDestinationsManagerBehaviour.h"

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void NPCDestinationsManagerBehaviour::Awake() {
    npcDestinationSettable_ = GetComponent<IDestinationSettable>();
    // Only logged: without a receiver the events are still followed and the markers still
    // switched.
    if (npcDestinationSettable_ == nullptr) {
        Engine::Log::Error("NPCDestinationsManager on '" + gameObject().name +
                           "': no behaviour that takes destinations on the object; nobody is sent anywhere");
    }
    if (destinationsWithEventsToCheck.empty()) {
        Engine::Log::Error("NPCDestinationsManager on '" + gameObject().name +
                           "': field 'destinationsWithEventsToCheck' is empty; it does nothing");
        return;
    }
    for (size_t i = 0; i < destinationsWithEventsToCheck.size(); ++i) {
        const DestinationCheckableEvents& entry = destinationsWithEventsToCheck[i];
        if (!entry.destination) {
            Engine::Log::Error("NPCDestinationsManager on '" + gameObject().name +
                               "': field 'destinationsWithEventsToCheck[" + std::to_string(i) +
                               "].destination' is empty");
        }
        for (const std::string& name : entry.events) {
            auto event = checkableEventsProvider->GetCheckableEvent(name);
            // The handler captures this, so its handle is kept with the event for OnDestroy to
            // remove. An event named by two entries gets two handlers and runs the choice twice.
            const Engine::EventHandle handle = event->OnAchieve().Add([this] { OnAchieveEvent(); });
            subscriptions_.push_back({std::move(event), handle});
        }
        SetMarker(entry, false);
    }
    next_ = 0;
    // Only the marker is switched on here; no destination is handed over until an event is
    // achieved or GoToNextDestination is called.
    SetMarker(destinationsWithEventsToCheck.front(), true);
}

void NPCDestinationsManagerBehaviour::OnDestroy() {
    for (const Subscription& subscription : subscriptions_) {
        subscription.event->OnAchieve().Remove(subscription.handle);
    }
    subscriptions_.clear();
}

// Settles on the last entry of the unbroken run of complete ones at the front of the list. With
// entries 0 and 1 complete and 2 not, next_ ends at 1 and entry 1 is sent; with entry 0 incomplete
// it stays 0.
void NPCDestinationsManagerBehaviour::OnAchieveEvent() {
    next_ = 0;
    for (size_t i = 0; i < destinationsWithEventsToCheck.size(); ++i) {
        const DestinationCheckableEvents& entry = destinationsWithEventsToCheck[i];
        SetMarker(entry, false);
        if (!Complete(entry)) {
            SendTo(destinationsWithEventsToCheck[static_cast<size_t>(next_)]);
            return;
        }
        next_ = static_cast<int>(i);
    }
    // Reached only when every entry is complete, which makes the last one the destination. The
    // events are failed after the choice, because failing them earlier would disturb what Complete
    // reads.
    SendTo(destinationsWithEventsToCheck[static_cast<size_t>(next_)]);
    for (const DestinationCheckableEvents& entry : destinationsWithEventsToCheck) {
        for (const std::string& name : entry.events) {
            checkableEventsProvider->GetCheckableEvent(name)->Fail();
        }
    }
}

void NPCDestinationsManagerBehaviour::GoToNextDestination() {
    if (next_ < 0) {
        return;
    }
    // Each achievement moves the manager on at once; the events are those of the entry it stood at.
    const std::vector<std::string> events = destinationsWithEventsToCheck[static_cast<size_t>(next_)].events;
    for (const std::string& name : events) {
        checkableEventsProvider->GetCheckableEvent(name)->Achieve();
    }
    // next_ is read again, since the achievements above may have moved it through OnAchieveEvent.
    // If the entry names no events, nothing moves and its own destination is handed over.
    Engine::SceneObject* destination =
        destinationsWithEventsToCheck[static_cast<size_t>(next_)].destination.Get();
    if (npcDestinationSettable_ != nullptr) {
        npcDestinationSettable_->SetNextDestination(destination != nullptr ? &destination->transform()
                                                                           : nullptr);
    }
}

// One event not achieved is enough for false. An entry without events counts as complete, so it
// never holds the choice back.
bool NPCDestinationsManagerBehaviour::Complete(const DestinationCheckableEvents& entry) const {
    for (const std::string& name : entry.events) {
        if (!checkableEventsProvider->GetCheckableEvent(name)->Achieved()) {
            return false;
        }
    }
    return true;
}

void NPCDestinationsManagerBehaviour::SendTo(const DestinationCheckableEvents& entry) {
    SetMarker(entry, true);
    Engine::SceneObject* destination = entry.destination.Get();
    if (npcDestinationSettable_ != nullptr) {
        // An entry whose destination is empty hands over null, so the receiver is told that there
        // is no target and does not silently keep the old one.
        npcDestinationSettable_->SetNextDestination(destination != nullptr ? &destination->transform()
                                                                           : nullptr);
    }
}

void NPCDestinationsManagerBehaviour::SetMarker(const DestinationCheckableEvents& entry, bool on) {
    // The destination object is its own marker, switched by activating it; an empty destination is
    // passed over.
    if (Engine::SceneObject* marker = entry.destination.Get()) {
        marker->SetActive(on);
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
