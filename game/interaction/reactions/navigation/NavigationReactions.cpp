/*
 * Carries out the navigation and puzzle reactions. Each DoOnInteract does its work without
 * awaiting anything and ignores the cancellation token, so a started reaction runs through in one
 * go. Empty obstacle and link references are passed over quietly, while references to an object
 * that must carry a certain interface go through Required, which logs the field that failed.
 */
#include "game/interaction/reactions/navigation/NavigationReactions.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavArea.h"
#include "game/enemy/ai/interface/IZoneConnector.h"
#include "game/enemy/ai/interface/IZoneWaypointLists.h"
#include "game/world/interface/IChecker.h"

namespace Zundrel::Game::Interaction {

namespace {

// The interface on a referenced object; null with the field named when it is missing.
template <class I>
I* Required(const Engine::Component& self, const Engine::Ref<Engine::SceneObject>& field,
            const char* fieldName, const char* what) {
    // An empty field and an object without the interface both end as null with the same message,
    // so a caller needs just one null test and no logging of its own.
    Engine::SceneObject* object = field.Get();
    I* found = object != nullptr ? object->GetComponent<I>() : nullptr;
    if (found == nullptr) {
        Engine::Log::Error("'" + self.gameObject().name + "': field '" + fieldName + "' refers to no " +
                           what);
    }
    return found;
}

}  // namespace

void CheckRotationStateOnInteract::Start() {
    // currentID is not a declared field, so this roll replaces its initial 1. The event is left
    // alone here; only DoOnInteract compares the position with correctID.
    currentID = Engine::Random::Range(0, 3);
}

Engine::Task<> CheckRotationStateOnInteract::DoOnInteract(Engine::CancellationToken /*cancellationToken*/) {
    // Steps before the provider test, so the piece turns even without one. The remainder keeps the
    // position in 0..3: 2 becomes 3, and 3 goes back to 0.
    currentID = (currentID + 1) % 4;
    if (checkableEventsProvider == nullptr) {
        co_return;
    }
    const auto event = checkableEventsProvider->GetCheckableEvent(eventToAchieveOnCorrect);
    // Acts only when the event's state has to change. With correctID 0, the step from 3 to 0
    // achieves the event, the step from 0 to 1 fails it, and the step from 1 to 2 finds it not
    // achieved and does nothing.
    if (currentID == correctID) {
        Engine::Log::Info("achieve rotation event");
        if (!event->Achieved()) {
            event->Achieve();
        }
    } else if (event->Achieved()) {
        Engine::Log::Info("fail rotation event");
        event->Fail();
    }
}

void CarveObjectOnInteract::Awake() {
    // DoOnInteract reads only this reference, so the fallback has to be stored here. It stays null
    // when the object has no obstacle either, and interacting then has no effect.
    if (obstacle.Get() == nullptr) {
        obstacle = GetComponent<Engine::NavMeshObstacle>();
    }
}

Engine::Task<> CarveObjectOnInteract::DoOnInteract(Engine::CancellationToken /*cancellationToken*/) {
    if (Engine::NavMeshObstacle* target = obstacle.Get()) {
        // Writes the configured value instead of flipping the current one, so repeated
        // interactions give the same result. The default, false, turns carving off.
        target->carving = doCarve;
    }
    co_return;
}

void DisableNavmeshObstacleOnInteract::Awake() {
    if (obstacle.Get() == nullptr) {
        obstacle = GetComponent<Engine::NavMeshObstacle>();
    }
}

Engine::Task<> DisableNavmeshObstacleOnInteract::DoOnInteract(
    Engine::CancellationToken /*cancellationToken*/) {
    if (Engine::NavMeshObstacle* target = obstacle.Get()) {
        target->SetEnabled(false);
    }
    co_return;
}

Engine::Task<> ActivateNavMeshLinkOnInteract::DoOnInteract(Engine::CancellationToken /*cancellationToken*/) {
    if (Engine::OffMeshLink* link = navmeshLink.Get()) {
        // The whole && expression is the condition. With the toggle on, a link in another area
        // first takes areaValue, the next interaction makes it not walkable, and the one after
        // that gives areaValue back. With the toggle off, the result is areaValue each time.
        link->area =
            desactivateIfActivated && link->area == areaValue ? Engine::kNavAreaNotWalkable : areaValue;
    }
    co_return;
}

Engine::Task<> EnableConnectorOnInteract::DoOnInteract(Engine::CancellationToken /*cancellationToken*/) {
    if (auto* target = Required<Scene::IZoneConnector>(*this, connector, "connector", "zone connector")) {
        target->SetConnectorEnabled(true);
    }
    co_return;
}

Engine::Task<> UpdateZoneTriggerOnInteract::DoOnInteract(Engine::CancellationToken /*cancellationToken*/) {
    if (auto* zone = Required<Scene::IZoneWaypointLists>(*this, zoneTrigger, "zoneTrigger", "zone trigger")) {
        zone->UpdateWps();
    }
    co_return;
}

Engine::Task<> CheckTransformInsideTriggerOnInteract::DoOnInteract(
    Engine::CancellationToken /*cancellationToken*/) {
    const Engine::Collider* trigger = triggerToCheck.Get();
    const Engine::SceneObject* body = transformToCheck.Get();
    // Tests one point, the object's position, against the collider's bounds, so an object that
    // merely overlaps the edge does not count. The null tests must come first because the last
    // part dereferences both pointers.
    if (trigger == nullptr || body == nullptr || !trigger->bounds().Contains(body->transform().position())) {
        co_return;
    }
    // Looked up only once the object is inside, so a missing checker is logged only then.
    if (auto* target = Required<Environment::IChecker>(*this, checker, "checker", "checker")) {
        target->Check();
    }
}

}  // namespace Zundrel::Game::Interaction
