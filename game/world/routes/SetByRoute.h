#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/enemy/ai/interface/IZoneConnector.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IRouteManager.h"
#include "game/flow/interface/RouteConfiguration.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/player/interface/IInteractableHUDIcon.h"

// Small components that adapt the shared level to the chosen route at each start of play.
namespace Vorn::Game::Utilities {

namespace Engine = Zundrel::Engine;

// Checks the route at each start of play and acts when the component is meant for it.
class SetRouteBehaviour : public Engine::Component {
public:
    std::vector<Engine::AssetRef<Configuration::RouteConfiguration>> routes;
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;  // injected
    Zundrel::Game::IRouteManager* routeManager = nullptr;    // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("routes", &SetRouteBehaviour::routes);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SetRouteBehaviour::gameRestarter);
        f.Inject(&SetRouteBehaviour::routeManager);
    }

    virtual bool CheckByRoute() const { return checkByRoute_; }
    void Awake() override;
    void OnDestroy() override;
    virtual void DoAction() {}
    virtual void DoInverse() {}
    bool ContainsRoute(const Configuration::RouteConfiguration* routeConfig) const;
    void Check();

private:
    bool checkByRoute_ = false;
    Engine::EventHandle startHandle_;
};

// Acts when at least one listed route is the chosen one; an empty list never acts.
class SetByRoute : public SetRouteBehaviour {
public:
    bool CheckByRoute() const override { return IsThisRoute(); }
    virtual bool IsThisRoute() const;
};

// Acts unless every listed route is the chosen one: with one route, on all the others; with two
// different routes, always; with none, never.
class SetIfNotThisRoute : public SetByRoute {
public:
    bool IsThisRoute() const override;
    bool CheckByRoute() const override { return !IsThisRoute(); }
};

class SetStateByRoute : public SetByRoute {
public:
    bool state = false;

    template <class F>
    static void DeclareFields(F& f) {
        SetRouteBehaviour::DeclareFields(f);
        f.Field("state", &SetStateByRoute::state);
    }
    void DoAction() override;
};

// Also names the route in the log and achieves its event each time it acts.
class SetStateByRouteAchiveCheckableEvent final : public SetStateByRoute {
public:
    std::string eventToAchieve;
    Zundrel::CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        SetStateByRoute::DeclareFields(f);
        f.Field("eventToAchieve", &SetStateByRouteAchiveCheckableEvent::eventToAchieve);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        SetRouteBehaviour::DeclareInjections(f);
        f.Inject(&SetStateByRouteAchiveCheckableEvent::checkableEventsProvider);
    }
    void DoAction() override;
};

class SetZoneConnectorByRoute final : public SetByRoute {
public:
    bool state = false;

    template <class F>
    static void DeclareFields(F& f) {
        SetRouteBehaviour::DeclareFields(f);
        f.Field("state", &SetZoneConnectorByRoute::state);
    }
    void Awake() override;
    void DoAction() override;

private:
    Engine::InterfaceRef<Zundrel::Game::Scene::IZoneConnector> zoneConnector_;
};

class SetColliderByRoute final : public SetByRoute {
public:
    bool state = false;

    template <class F>
    static void DeclareFields(F& f) {
        SetRouteBehaviour::DeclareFields(f);
        f.Field("state", &SetColliderByRoute::state);
    }
    void Awake() override;
    void DoAction() override;

private:
    Engine::Ref<Engine::Collider> colliderObject_;
};

class SetInteractableByRoute final : public SetByRoute {
public:
    bool state = false;

    template <class F>
    static void DeclareFields(F& f) {
        SetRouteBehaviour::DeclareFields(f);
        f.Field("state", &SetInteractableByRoute::state);
    }
    void Awake() override;
    void DoAction() override;

private:
    Engine::InterfaceRef<Zundrel::Game::Interaction::IInteractable> interactable_;
};

// The obstacle carves exactly when `state` is false.
class SetNavMeshObstacleByRoute final : public SetByRoute {
public:
    bool state = false;

    template <class F>
    static void DeclareFields(F& f) {
        SetRouteBehaviour::DeclareFields(f);
        f.Field("state", &SetNavMeshObstacleByRoute::state);
    }
    void Awake() override;
    void DoAction() override;

private:
    Engine::Ref<Engine::NavMeshObstacle> navMeshObstacle_;
};

// Gives the interactable icon made on its object another sprite.
class SetInteractableHUDByRoute : public SetByRoute {
public:
    std::shared_ptr<const Engine::Sprite> iconToChange;

    template <class F>
    static void DeclareFields(F& f) {
        SetRouteBehaviour::DeclareFields(f);
        f.Field("iconToChange", &SetInteractableHUDByRoute::iconToChange);
    }
    void Awake() override;
    void DoAction() override;

private:
    Engine::InterfaceRef<Zundrel::Game::Player::IInteractableHUDIcon> interactableHUD_;
};

// The same for an object that makes several icons.
class SetInteractableMultipleHUDByRoute final : public SetInteractableHUDByRoute {};

// Switches its object's interactable to `state` on every route but the listed one.
class SetInteractableIfNotThisRoute final : public SetIfNotThisRoute {
public:
    bool state = false;

    template <class F>
    static void DeclareFields(F& f) {
        SetRouteBehaviour::DeclareFields(f);
        f.Field("state", &SetInteractableIfNotThisRoute::state);
    }
    void Awake() override;
    void DoAction() override;

private:
    Engine::InterfaceRef<Zundrel::Game::Interaction::IInteractable> interactable_;
};

}  // namespace Vorn::Game::Utilities
