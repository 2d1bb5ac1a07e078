/*
 * Applies a setting to an object, or to a component on it, depending on the route being played.
 * SetRouteBehaviour subscribes to the level start, and each start runs Check, which picks DoAction
 * or DoInverse. The component variants find their target once in Awake, log it when it is missing,
 * and test it again in DoAction, so a missing one leaves the rest of the level start undisturbed.
 */
#include "game/world/routes/SetByRoute.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Vorn::Game::Utilities {

namespace {

void MissingOnObject(const Engine::Component& self, const char* type, const char* what) {
    Engine::Log::Error(std::string(type) + " on '" + self.gameObject().name + "': its object has no " + what);
}

// Writes only when the value differs, so SetEnabled is not called again for a state the target
// already has.
template <class I>
void SetInteractable(const Engine::InterfaceRef<I>& ref, bool state) {
    if (I* target = ref.Get(); target != nullptr && target->Enabled() != state) {
        target->SetEnabled(state);
    }
}

}  // namespace

void SetRouteBehaviour::Awake() {
    if (gameRestarter != nullptr) {
        startHandle_ = gameRestarter->OnStartLevel().Add([this] { Check(); });
    }
}

// The handler added in Awake captures this, so it has to be removed before the component goes.
// Clearing the handle makes a second call harmless.
void SetRouteBehaviour::OnDestroy() {
    if (gameRestarter != nullptr && startHandle_) {
        gameRestarter->OnStartLevel().Remove(startHandle_);
    }
    startHandle_ = {};
}

// Compares addresses, not contents: two configurations with equal data are different routes here,
// and a null argument matches an empty entry.
bool SetRouteBehaviour::ContainsRoute(const Configuration::RouteConfiguration* routeConfig) const {
    return std::any_of(routes.begin(), routes.end(),
                       [&](const auto& route) { return route.get() == routeConfig; });
}

void SetRouteBehaviour::Check() {
    if (CheckByRoute()) {
        DoAction();
    } else {
        DoInverse();
    }
}

// One matching entry is enough, and empty entries are passed over. An empty list or no route
// manager gives false.
bool SetByRoute::IsThisRoute() const {
    if (routeManager == nullptr) {
        return false;
    }
    return std::any_of(routes.begin(), routes.end(), [&](const auto& route) {
        return route != nullptr && routeManager->IsThisCurrentRoute(*route);
    });
}

// Without a route manager the answer is true, where SetByRoute gives false. An empty list gives
// true as well, since all_of holds over no elements.
bool SetIfNotThisRoute::IsThisRoute() const {
    if (routeManager == nullptr) {
        return true;
    }
    return std::all_of(routes.begin(), routes.end(), [&](const auto& route) {
        return route != nullptr && routeManager->IsThisCurrentRoute(*route);
    });
}

void SetStateByRoute::DoAction() {
    if (gameObject().activeSelf() != state) {
        gameObject().SetActive(state);
    }
}

void SetStateByRouteAchiveCheckableEvent::DoAction() {
    if (!routes.empty() && routes.front() != nullptr) {
        // An asset is known by its file: "templates/Route0.asset.json" logs "Route0".
        const std::string& path = routes.front()->path;
        const size_t slash = path.find_last_of('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        // Cuts at the first dot, so a double extension goes as a whole. With no dot, find returns
        // npos and substr keeps the full name.
        name = name.substr(0, name.find('.'));
        Engine::Log::Info(name);
    }
    // The object's state is set before the event is achieved, so listeners find it already
    // switched.
    SetStateByRoute::DoAction();
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieve)->Achieve();
    }
}

// This override replaces the base Awake and must call it, or the level-start subscription would be
// lost.
void SetZoneConnectorByRoute::Awake() {
    SetByRoute::Awake();
    zoneConnector_.Reset(GetComponent<Zundrel::Game::Scene::IZoneConnector>());
    if (!zoneConnector_) {
        MissingOnObject(*this, "SetZoneConnectorByRoute", "zone connector");
    }
}

void SetZoneConnectorByRoute::DoAction() {
    if (auto* target = zoneConnector_.Get(); target != nullptr && target->ConnectorEnabled() != state) {
        target->SetConnectorEnabled(state);
    }
}

void SetColliderByRoute::Awake() {
    SetByRoute::Awake();
    colliderObject_ = GetComponent<Engine::Collider>();
    if (!colliderObject_) {
        MissingOnObject(*this, "SetColliderByRoute", "collider");
    }
}

void SetColliderByRoute::DoAction() {
    if (Engine::Collider* target = colliderObject_.Get(); target != nullptr && target->enabled() != state) {
        target->SetEnabled(state);
    }
}

void SetInteractableByRoute::Awake() {
    SetByRoute::Awake();
    interactable_.Reset(GetComponent<Zundrel::Game::Interaction::IInteractable>());
    if (!interactable_) {
        MissingOnObject(*this, "SetInteractableByRoute", "interactable");
    }
}

void SetInteractableByRoute::DoAction() {
    SetInteractable(interactable_, state);
}

void SetNavMeshObstacleByRoute::Awake() {
    SetByRoute::Awake();
    navMeshObstacle_ = GetComponent<Engine::NavMeshObstacle>();
    if (!navMeshObstacle_) {
        MissingOnObject(*this, "SetNavMeshObstacleByRoute", "navigation obstacle");
    }
}

void SetNavMeshObstacleByRoute::DoAction() {
    // Carving is kept at the opposite of state, so equal values are the case that needs a write:
    // with state true, a carving obstacle stops carving.
    if (Engine::NavMeshObstacle* target = navMeshObstacle_.Get();
        target != nullptr && target->carving == state) {
        target->carving = !state;
    }
}

void SetInteractableHUDByRoute::Awake() {
    SetByRoute::Awake();
    interactableHUD_.Reset(GetComponent<Zundrel::Game::Player::IInteractableHUDIcon>());
    if (!interactableHUD_) {
        MissingOnObject(*this, "SetInteractableHUDByRoute", "interactable icon maker");
    }
}

// Unlike the enable and carving setters, this one assigns the icon each time without comparing it
// to the current one.
void SetInteractableHUDByRoute::DoAction() {
    if (auto* target = interactableHUD_.Get()) {
        target->SetSprite(iconToChange);
    }
}

void SetInteractableIfNotThisRoute::Awake() {
    SetIfNotThisRoute::Awake();
    interactable_.Reset(GetComponent<Zundrel::Game::Interaction::IInteractable>());
    if (!interactable_) {
        MissingOnObject(*this, "SetInteractableIfNotThisRoute", "interactable");
    }
}

// Does nothing when Awake found no interactable; the gap was logged there.
void SetInteractableIfNotThisRoute::DoAction() {
    SetInteractable(interactable_, state);
}

}  // namespace Vorn::Game::Utilities
