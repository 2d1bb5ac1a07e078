/*
 * Switches level objects on and off when checkable events are achieved or fail. Reactions with
 * single-object fields fetch them through RequiredField, which logs an empty one, while the list
 * reactions pass over empty entries silently. The two random reactions remove entries from their
 * lists as they go, so what an achievement does there depends on the ones before it.
 */
#include "game/world/reactions/ObjectSwitchReactions.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/world/reactions/ReactionSupport.h"

namespace Zundrel::Game::Environment {

void ActiveObjectOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (auto* object =
            RequiredField(*this, "ActiveObjectOnAchieveCheckableEvent", objectToActive, "objectToActive")) {
        object->SetActive(setEnabledState);
    }
}

void ActiveObjectOnTransformOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    constexpr const char* kType = "ActiveObjectOnTransformOnAchieveCheckableEvent";
    Engine::SceneObject* object = RequiredField(*this, kType, objectToActive, "objectToActive");
    // Both fields are fetched before either is tested, so one achievement logs both gaps when both
    // are empty.
    Engine::SceneObject* where = RequiredField(*this, kType, transformWhereActive, "transformWhereActive");
    if (object == nullptr || where == nullptr) {
        return;
    }
    // The pose comes first, so an object being switched on does not show at its old place.
    object->transform().SetPositionAndRotation(where->transform().position(), where->transform().rotation());
    object->SetActive(active);
}

void ActiveObjectsOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    for (const Engine::Ref<Engine::SceneObject>& each : objectsToActive) {
        Engine::SceneObject* object = each.Get();
        if (object == nullptr) {
            continue;
        }
        // The test is on the state in the hierarchy, not the object's own flag. An object under a
        // switched-off parent counts as off, so it is set on here, never off, and still stays
        // hidden until its parent comes on.
        if (!object->activeInHierarchy()) {
            object->SetActive(true);
        } else if (disactiveIfActived) {
            object->SetActive(false);
        }
    }
}

void ActiveObjectsFromListOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    for (const Engine::Ref<Engine::SceneObject>& each : objectsToActive) {
        if (Engine::SceneObject* object = each.Get()) {
            object->SetActive(true);
        }
    }
}

void ActiveRandomObjectsFromListOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    ActivateRandomObjects().Forget();
}

// Waits, then draws from the list without putting entries back. With five entries, desiredObjects
// at 3 and two entries already on, the scan (when enabled) removes those two and lowers the number
// to 1, so one of the remaining three is drawn.
Engine::Task<> ActiveRandomObjectsFromListOnAchieveCheckableEvent::ActivateRandomObjects() {
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(delayTimeInMilliseconds);
    }
    const int left = static_cast<int>(objectsToActive.size());
    if (left == 0) {
        co_return;
    }
    // The cap is written to the field itself and so lasts beyond this call: 5 wanted from 3
    // entries becomes 3.
    desiredObjects = std::min(desiredObjects, left);
    if (considerObjectsAlreadyActivated) {
        // The predicate also counts, which works because remove_if applies it exactly once to each
        // element. The number may drop below zero: 1 wanted with 3 already on gives -2, and the
        // loop below then draws nothing.
        const auto isOn = [this](const Engine::Ref<Engine::SceneObject>& each) {
            const Engine::SceneObject* object = each.Get();
            if (object != nullptr && object->activeInHierarchy()) {
                --desiredObjects;
                return true;
            }
            return false;
        };
        objectsToActive.erase(std::remove_if(objectsToActive.begin(), objectsToActive.end(), isOn),
                              objectsToActive.end());
    }
    for (int i = 0; i < desiredObjects && !objectsToActive.empty(); ++i) {
        const auto index =
            static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(objectsToActive.size())));
        Engine::SceneObject* object = objectsToActive[index].Get();
        if (object != nullptr && !object->activeInHierarchy()) {
            object->SetActive(true);
        }
        // The entry leaves whether or not it was switched on, so an empty reference or an object
        // already on uses up a draw.
        objectsToActive.erase(objectsToActive.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// The handler captures this, so the subscription must not outlive the component; OnDisable and
// OnDestroy both remove it.
void ActiveRandomObjectFromListOnAchieveCheckableEvent::OnEnable() {
    if (checkableEventsProvider != nullptr) {
        subscription_.Add(checkableEventsProvider->GetCheckableEvent(eventToCheckName),
                          [this] { EventCheckableOnAchieve(); });
    }
}

void ActiveRandomObjectFromListOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    // Greater-than, as the levels were tuned with: maximumElementsToActivate + 1 objects come on in all.
    if (objects.empty() || currentActivatedEleements > maximumElementsToActivate) {
        return;
    }
    const auto index = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(objects.size())));
    if (Engine::SceneObject* chosen = objects[index].Get()) {
        Activate(*chosen);
    }
    objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(index));
    // Counts the draw even when the chosen reference was empty. With a maximum of 2, draws happen
    // at counts 0, 1 and 2, and the fourth achievement returns early.
    ++currentActivatedEleements;
}

// The state arrives already resolved: with activeOnAchieve false, an achievement passes false and
// a failure passes true.
void ActiveOrUnactiveOnAchieveOrFailCheckableEvent::Apply(bool state) {
    if (auto* object = RequiredField(*this, "ActiveOrUnactiveOnAchieveOrFailCheckableEvent", objectToActive,
                                     "objectToActive")) {
        object->SetActive(state);
    }
}

void ActiveOrUnactiveObjectsOnAchieveOrFailCheckableEvent::Apply(bool state) {
    for (const Engine::Ref<Engine::SceneObject>& each : objectsToActive) {
        if (Engine::SceneObject* object = each.Get()) {
            object->SetActive(state);
        }
    }
}

void DeactivateObjectOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (auto* object = RequiredField(*this, "DeactivateObjectOnAchieveCheckableEvent", objectToDeactivate,
                                     "objectToDeactivate")) {
        object->SetActive(false);
    }
}

// The two halves are independent: an empty field is logged and the other object is still switched.
// If both fields name the same object, it ends up off, because that step comes last.
void SwitchBetweenObjectsOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    constexpr const char* kType = "SwitchBetweenObjectsOnAchieveCheckableEvent";
    if (auto* on = RequiredField(*this, kType, objectToActive, "objectToActive")) {
        on->SetActive(true);
    }
    if (auto* off = RequiredField(*this, kType, objectToUnactive, "objectToUnactive")) {
        off->SetActive(false);
    }
}

void SwitchSceneObjectOnAchieveOrFailCheckableEvent::EventCheckableOnAchieve() {
    LogReaction(true);
    Switch(true);
}

void SwitchSceneObjectOnAchieveOrFailCheckableEvent::EventCheckableOnFail() {
    LogReaction(false);
    Switch(false);
}

void SwitchSceneObjectOnAchieveOrFailCheckableEvent::Switch(bool state) {
    Engine::SceneObject* object = RequiredField(*this, "SwitchSceneObjectOnAchieveOrFailCheckableEvent",
                                                objectToSwitchActiveState, "objectToSwitchActiveState");
    if (object != nullptr) {
        // When flipping, the state passed in is ignored and the object's own flag is inverted, so
        // an achievement followed by a failure brings it back to where it began.
        object->SetActive(alwaysSwitchActiveState ? !object->activeSelf() : state);
    }
}

}  // namespace Zundrel::Game::Environment
