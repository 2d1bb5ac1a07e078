/*
 * Turns trigger contacts into checkable events: a handler tests what touched the trigger, then
 * achieves or fails an event by name. The handlers go through the two CheckableTrigger helpers,
 * which do nothing without a provider. No handler records anything itself; whether something has
 * already happened is read from the event.
 */
#include "game/world/triggers/CheckableTriggerReactions.h"

#include "game/world/triggers/TriggerPartners.h"

namespace Zundrel::Game::Environment {

// With justOnce the event's own state decides, not a count kept here, so an event already achieved
// by another component is also left alone. Without it, each call achieves again.
void CheckableTrigger::AchieveEvent(const std::string& name, bool justOnce) const {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    const auto checkableEvent = checkableEventsProvider->GetCheckableEvent(name);
    if (!justOnce || !checkableEvent->Achieved()) {
        checkableEvent->Achieve();
    }
}

// With onlyIfAchieved an event not yet achieved is left untouched; without it, Fail is called
// whatever the state.
void CheckableTrigger::FailEvent(const std::string& name, bool onlyIfAchieved) const {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    const auto checkableEvent = checkableEventsProvider->GetCheckableEvent(name);
    if (!onlyIfAchieved || checkableEvent->Achieved()) {
        checkableEvent->Fail();
    }
}

void AchieveCheckableEventOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (TriggerPartners::IsPlayer(other)) {
        AchieveEvent(eventToAchieveOnCheatName, achieveEventJustOnce);
    }
}

void AchieveCheckableEventOnPlayerTriggerExit::OnTriggerExit(Engine::Collider& other) {
    if (TriggerPartners::IsPlayer(other)) {
        AchieveEvent(eventToAchieveOnCheatName, achieveEventJustOnce);
    }
}

void AchieveCheckableEventsOnPlayerTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (!TriggerPartners::IsPlayer(other)) {
        return;
    }
    for (const std::string& name : eventsToAchieveNames) {
        // Names are judged one by one: if one of three is already achieved, entering achieves the
        // other two.
        AchieveEvent(name, true);
    }
}

void AchieveCheckableEventOnEnemyTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (TriggerPartners::IsEnemy(other)) {
        AchieveEvent(eventToAchieveName, achieveOnce);
    }
}

void AchieveCheckableEventOnTagTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (other.CompareTag(tagToCheck)) {
        AchieveEvent(eventToAchieveName, achieveOnce);
    }
}

// Pairs with OnTriggerExit below: entering achieves and leaving fails, both unconditionally, so
// the event follows the latest crossing.
void AchieveCheckableEventOnGrabbableTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (TriggerPartners::IsGrabbable(other, grabbable.Get())) {
        AchieveEvent(checkableEventName, false);
    }
}

void AchieveCheckableEventOnGrabbableTriggerEnter::OnTriggerExit(Engine::Collider& other) {
    if (TriggerPartners::IsGrabbable(other, grabbable.Get())) {
        FailEvent(checkableEventName, false);
    }
}

void AchieveCheckableEventOnTransportTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    // The provider is tested here as well because the condition below uses it before AchieveEvent
    // makes its own check.
    if (TriggerPartners::TransporterCarryingPlayer(other) == nullptr || checkableEventsProvider == nullptr) {
        return;
    }
    // Checked only at the moment of entry: if previousEvent is achieved while the transporter is
    // already inside, it has to enter again. With previousCondition off, previousEvent is not
    // looked at.
    if (previousCondition && !checkableEventsProvider->GetCheckableEvent(previousEvent)->Achieved()) {
        return;
    }
    AchieveEvent(eventToAchieve, false);
}

void FailCheckableEventOnEnemyTriggerEnter::OnTriggerEnter(Engine::Collider& other) {
    if (TriggerPartners::IsEnemy(other)) {
        // An enemy that enters before the event is achieved changes nothing.
        FailEvent(eventToFailName, true);
    }
}

void FailCheckableEventOnTagTriggerExit::OnTriggerExit(Engine::Collider& other) {
    if (other.CompareTag(tagToCheck)) {
        FailEvent(eventToAchieveName, false);
    }
}

}  // namespace Zundrel::Game::Environment
