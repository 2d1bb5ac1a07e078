/*
 * Moves one waypoint between zones along with the item on this object. Start collects the enabled
 * zone components; a grab parents the waypoint to this object, and a drop starts a coroutine that
 * polls the body's speed and then hands the waypoint to a collected zone around the item. The zone
 * that loses or gains the waypoint is told to update afterwards. A grab clears dropped_, and a
 * watch that wakes to find it cleared ends without placing anything.
 */
#include "game/interaction/reactions/grabdrop/AddWayPointOnGrabDrop.h"

#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/ILocationTrigger.h"
#include "game/enemy/ai/interface/IZoneWaypointLists.h"

namespace Zundrel::Game::Interaction {
namespace {

void UpdateWaypoints(Engine::Component& zone) {
    if (auto* lists = dynamic_cast<Scene::IZoneWaypointLists*>(&zone)) {
        lists->UpdateWps();
    }
}

}  // namespace

void AddWayPointOnGrabDrop::Start() {
    if (!zonesParent) {
        return;
    }
    // Set even if no enabled zone turns up; without zonesParent it stays false and DoOnDrop does
    // nothing.
    zonesFound_ = true;
    for (Scene::ILocationTrigger* zone : zonesParent->GetComponentsInChildren<Scene::ILocationTrigger>()) {
        if (auto* component = Engine::ComponentOf(zone); component != nullptr && component->enabled()) {
            zones_.emplace_back(component);
        }
    }
}

void AddWayPointOnGrabDrop::DoOnGrab() {
    dropped_ = false;
    if (!waypoint) {
        return;
    }
    Engine::SceneObject* holder = waypoint->ParentObject();
    if (holder == nullptr) {
        return;
    }
    // Looked up before the move, which changes the parent. A waypoint not directly under a zone
    // stays where it is.
    auto* zone = Engine::ComponentOf(holder->GetComponent<Scene::ILocationTrigger>());
    if (zone == nullptr) {
        return;
    }
    waypoint->transform().SetParent(&transform(), false);
    waypoint->transform().SetLocalPosition(Engine::Vector3{0.0f});
    UpdateWaypoints(*zone);
}

void AddWayPointOnGrabDrop::DoOnDrop() {
    if (!zonesFound_) {
        return;
    }
    dropped_ = true;
    WatchRest(ctProvider->GetToken()).Forget();
}

Engine::Task<> AddWayPointOnGrabDrop::WatchRest(Engine::CancellationToken token) {
    while (true) {
        co_await timeAdapter->Delay(kRestCheckMilliseconds, token);
        if (!dropped_) {
            co_return;
        }
        const Engine::Rigidbody* body = droppedRigibody.Get();
        if (body != nullptr && glm::length(body->velocity()) > kRestSpeed) {
            continue;
        }
        PlaceWaypoint();
        co_return;
    }
}

void AddWayPointOnGrabDrop::PlaceWaypoint() {
    if (!waypoint) {
        return;
    }
    const Engine::Vector3 position = transform().position();
    // The first match wins where zones overlap; with no match the waypoint keeps its parent.
    for (const auto& ref : zones_) {
        Engine::Component* zone = ref.Get();
        if (zone == nullptr) {
            continue;
        }
        for (Engine::Collider* collider : zone->gameObject().GetComponents<Engine::Collider>()) {
            if (collider->bounds().Contains(position)) {
                waypoint->transform().SetParent(&zone->transform(), true);
                UpdateWaypoints(*zone);
                return;
            }
        }
    }
}

}  // namespace Zundrel::Game::Interaction
