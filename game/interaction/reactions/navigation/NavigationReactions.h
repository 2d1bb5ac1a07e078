#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/interaction/reactions/ReactionBases.h"

// Interact reactions that change where enemies can walk and keep small puzzle states.
namespace Zundrel::Game::Interaction {

// A piece of a rotation puzzle: counts its position 0..3 on each interaction and holds a checkable
// event achieved exactly while it stands at the right one. It starts at a random position below 3.
class CheckRotationStateOnInteract : public OnInteract {
public:
    int currentID = 1;
    int correctID = 0;
    std::string eventToAchieveOnCorrect;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("correctID", &CheckRotationStateOnInteract::correctID);
        f.Field("eventToAchieveOnCorrect", &CheckRotationStateOnInteract::eventToAchieveOnCorrect);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheckRotationStateOnInteract::checkableEventsProvider);
    }

    void Start() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Switches the obstacle's carving (its own object's obstacle when none is set).
class CarveObjectOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::NavMeshObstacle> obstacle;
    bool doCarve = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("obstacle", &CarveObjectOnInteract::obstacle);
        f.Field("doCarve", &CarveObjectOnInteract::doCarve);
    }

    void Awake() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Takes the obstacle (its own object's when none is set) away.
class DisableNavmeshObstacleOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::NavMeshObstacle> obstacle;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("obstacle", &DisableNavmeshObstacleOnInteract::obstacle);
    }

    void Awake() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Opens an off-mesh link to an area; with the toggle, a link already in that area is closed instead.
class ActivateNavMeshLinkOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::OffMeshLink> navmeshLink;
    bool desactivateIfActivated = true;
    int areaValue = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("navmeshLink", &ActivateNavMeshLinkOnInteract::navmeshLink);
        f.Field("desactivateIfActivated", &ActivateNavMeshLinkOnInteract::desactivateIfActivated);
        f.Field("areaValue", &ActivateNavMeshLinkOnInteract::areaValue);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Lets the zone graph use a doorway; an enabled one stays enabled.
class EnableConnectorOnInteract : public OnInteract {
public:
    // The object of the zone connector.
    Engine::Ref<Engine::SceneObject> connector;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("connector", &EnableConnectorOnInteract::connector);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Has a zone collect its waypoints again (after waypoints were moved in or out of it).
class UpdateZoneTriggerOnInteract : public OnInteract {
public:
    // The object of the zone trigger.
    Engine::Ref<Engine::SceneObject> zoneTrigger;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("zoneTrigger", &UpdateZoneTriggerOnInteract::zoneTrigger);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Checks the checker while a transform stands inside the box of a trigger.
class CheckTransformInsideTriggerOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::Collider> triggerToCheck;
    Engine::Ref<Engine::SceneObject> transformToCheck;
    // The object of the checker.
    Engine::Ref<Engine::SceneObject> checker;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("triggerToCheck", &CheckTransformInsideTriggerOnInteract::triggerToCheck);
        f.Field("transformToCheck", &CheckTransformInsideTriggerOnInteract::transformToCheck);
        f.Field("checker", &CheckTransformInsideTriggerOnInteract::checker);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Zundrel::Game::Interaction
