#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/targets/TargetBehaviour.h"
#include "game/enemy/ai/zones/ZoneTrigger.h"
#include "game/interaction/interface/IOnInteract.h"

// Level scripting through trigger volumes: each component reacts every time a body enters its volume and
// that body's own object (and tag, where a row names one) meets its condition; other bodies are ignored.
namespace Zundrel::Game::IA::Enemy {

// Sets where the entering enemy begins its next start.
class ChangeTransformWhereBeginOnTriggerEnter : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> newBeginInTransform;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("newBeginInTransform", &ChangeTransformWhereBeginOnTriggerEnter::newBeginInTransform);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Behaviour {

// Sets the masking level of the entering enemy's first masker (its sight or its catcher).
class ChangeTargetMaskerValueOnTriggerEnter : public Engine::Component {
public:
    int newMaskerValue = 0;
    std::string checkTag;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("newMaskerValue", &ChangeTargetMaskerValueOnTriggerEnter::newMaskerValue);
        f.Field("checkTag", &ChangeTargetMaskerValueOnTriggerEnter::checkTag);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Points the entering character's single-destination patrol at a new waypoint.
class ChangeNPCPatrolDestinationOnTriggerEnter : public Engine::Component {
public:
    Engine::Ref<Scene::ZoneWaypointData> newWaypoint;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("newWaypoint", &ChangeNPCPatrolDestinationOnTriggerEnter::newWaypoint);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour

namespace Zundrel::Game::IA {

// Switches an object when an enemy with the tag enters.
class ActiveObjectOnEnemyTriggerEnter : public Engine::Component {
public:
    std::string enemyTag;
    Engine::Ref<Engine::SceneObject> objectToActive;
    bool setEnabledState = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyTag", &ActiveObjectOnEnemyTriggerEnter::enemyTag);
        f.Field("objectToActive", &ActiveObjectOnEnemyTriggerEnter::objectToActive);
        f.Field("setEnabledState", &ActiveObjectOnEnemyTriggerEnter::setEnabledState);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Switches a collider when any body with the tag enters.
class EnableColliderOnTagTriggerEnter : public Engine::Component {
public:
    std::string tagToCheck;
    Engine::Ref<Engine::Collider> colliderToEnable;
    bool setEnabledState = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("tagToCheck", &EnableColliderOnTagTriggerEnter::tagToCheck);
        f.Field("colliderToEnable", &EnableColliderOnTagTriggerEnter::colliderToEnable);
        f.Field("setEnabledState", &EnableColliderOnTagTriggerEnter::setEnabledState);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Hands the entering character's behaviour its next destination.
class EnemySetNewDestinationOnTriggerEnter : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> nextDestination;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("nextDestination", &EnemySetNewDestinationOnTriggerEnter::nextDestination);
    }

    void OnTriggerEnter(Engine::Collider& other) override;
};

// Shuts the entering enclosable enemy in.
class EnemyEncloserOnTriggerEnter : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// The entering enemy closes its eyes and goes back to patrol.
class EnemyBlindOnTriggerEnter : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// An interaction makes a target visible to the enemies, or hides it.
class SetTargetVisibleOnInteract : public Engine::Component, public Game::Interaction::IOnInteract {
public:
    Engine::Ref<TargetBehaviour> targetBehaviour;
    bool setVisible = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("targetBehaviour", &SetTargetVisibleOnInteract::targetBehaviour);
        f.Field("setVisible", &SetTargetVisibleOnInteract::setVisible);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Zundrel::Game::IA
