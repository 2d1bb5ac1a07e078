/*
 * Switches level objects on or off and achieves an event after a span of play. The random choice
 * is made anew at each start-level event, the persistent-event check is made once in Start, and
 * the timer counts down in Update and is stopped by the end of the game. Subscriptions taken from
 * gameRestarter are given back in OnDestroy.
 */
#include "game/world/lifetimes/LevelSwitches.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Zundrel::Game::Environment {

namespace {

// Reaches all descendants by recursion; the parent itself is left to the caller.
void ActivateBelow(Engine::Transform& parent) {
    for (Engine::Transform* child : parent.children()) {
        child->Owner().SetActive(true);
        ActivateBelow(*child);
    }
}

}  // namespace

void ActiveRandomObjectFromList::ChooseVariant() {
    if (objects.empty()) {
        return;
    }
    // Everything goes off first, or the variant of the previous level start would stay on beside
    // the new one.
    for (const Engine::Ref<Engine::SceneObject>& each : objects) {
        if (Engine::SceneObject* object = each.Get()) {
            object->SetActive(false);
        }
    }
    // Relies on an exclusive upper bound: three objects must give 0, 1 or 2. An unset entry can be
    // drawn too, and then no object is on.
    const int index = Engine::Random::Range(0, static_cast<int>(objects.size()));
    if (Engine::SceneObject* chosen = objects[static_cast<size_t>(index)].Get()) {
        Activate(*chosen);
    }
}

void ActiveRandomObjectFromList::Activate(Engine::SceneObject& object) const {
    object.SetActive(true);
    if (activeChildren) {
        ActivateBelow(object.transform());
    }
}

void ActiveRandomObjectOnStartLevel::OnStart() {
    if (gameRestarter != nullptr) {
        // The lambda holds a bare this, so OnDestroy has to remove it before the component is
        // gone.
        startLevel_ = gameRestarter->OnStartLevel().Add([this] { ChooseVariant(); });
    }
}

void ActiveRandomObjectOnStartLevel::OnDestroy() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(startLevel_);
    }
}

void ActiveObjectOnStartIfPersistentCheckableEvent::Start() {
    if (persistentCheckableEventsProvider == nullptr) {
        return;
    }
    const bool achieved = persistentCheckableEventsProvider->GetCheckableEvent(eventToCheckName)->Achieved();
    // With activeIfAchieved false, an achieved event turns the objects off and an unachieved one
    // turns them on.
    const bool state = achieved ? activeIfAchieved : !activeIfAchieved;
    for (const Engine::Ref<Engine::SceneObject>& each : objectsToActive) {
        if (Engine::SceneObject* object = each.Get()) {
            object->SetActive(state);
        }
    }
}

void AchieveCheckableEventOnTimePlaying::Start() {
    secondsWaiting = static_cast<float>(secondsToWait);
    if (gameRestarter != nullptr) {
        endGame_ = gameRestarter->OnEndGame().Add(this, &AchieveCheckableEventOnTimePlaying::StopCount);
    }
    countDown = true;
}

void AchieveCheckableEventOnTimePlaying::Update() {
    if (!countDown) {
        return;
    }
    secondsWaiting -= world().clock.deltaTime;
    // Exactly 0 counts as elapsed: 5 seconds in frames of 0.25 s end on the twentieth update.
    if (secondsWaiting > 0.0f || checkableEventsProvider == nullptr) {
        return;
    }
    const auto checkableEvent = checkableEventsProvider->GetCheckableEvent(eventToAchieveName);
    if (achieveEventJustOnce && checkableEvent->Achieved()) {
        return;
    }
    checkableEvent->Achieve();
    StopCount();
}

void AchieveCheckableEventOnTimePlaying::OnDestroy() {
    StopCount();
    if (gameRestarter != nullptr) {
        gameRestarter->OnEndGame().Remove(endGame_);
    }
}

}  // namespace Zundrel::Game::Environment
