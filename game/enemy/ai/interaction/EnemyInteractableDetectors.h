#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/IEnemyDoorTrigger.h"
#include "game/enemy/ai/interface/IEnemyInteractableDetector.h"
#include "game/enemy/ai/interface/IInteractableByEnemy.h"
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"
#include "game/enemy/body/interface/IEnemyDroppableWeapon.h"

namespace Zundrel::Game::IA::Enemy::Interaction {

// The base of the detectors that find interactables an enemy should operate; the orchestrator begins and
// stops them with the other abilities and answers their event with the enemy's interactor.
class EnemyInteractableDetectorBase : public Engine::Component, public Abilities::IEnemyInteractableDetector {
public:
    Engine::Event<IInteractableByEnemy*, Engine::Vector3, bool>& OnInteractionDetected() override {
        return onInteractionDetected_;
    }
    void BeginAbility() override { checking_ = true; }
    void StopAbility() override { checking_ = false; }
    bool Checking() const { return checking_; }

protected:
    bool checking_ = false;
    Engine::Event<IInteractableByEnemy*, Engine::Vector3, bool> onInteractionDetected_;
};

// A closed door (or another enemy interactable) ahead: a short ray cast every secondsBetweenChecking.
class EnemyInteractableDetector : public EnemyInteractableDetectorBase {
public:
    uint32_t layersToCheck = 0xFFFFFFFFu;
    Engine::Ref<Engine::SceneObject> originTransform;  // unset: the enemy's own position
    float secondsBetweenChecking = 0.5f;
    float minDistance = 0.6f;  // ray length, metres
    bool canInteract = true;
    bool debugs = false;

    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("layersToCheck", &EnemyInteractableDetector::layersToCheck);
        f.Field("originTransform", &EnemyInteractableDetector::originTransform);
        f.Field("secondsBetweenChecking", &EnemyInteractableDetector::secondsBetweenChecking,
                Engine::kNotNegative);
        f.Field("minDistance", &EnemyInteractableDetector::minDistance, Engine::kNotNegative);
        f.Field("canInteract", &EnemyInteractableDetector::canInteract);
        f.Field("debugs", &EnemyInteractableDetector::debugs);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyInteractableDetector::timeAdapter);
    }

    // Starts the checking loop unless one runs already (a stop and a begin within one wait keep it).
    void BeginAbility() override;

    Engine::Vector3 LastHitNormal() const { return lastHitNormal_; }

private:
    Engine::Task<> CheckingLoop();
    void Check();

    Engine::Vector3 lastHitNormal_{0.0f};
    bool looping_ = false;  // one loop at a time, however often the ability is begun
};

// A door left behind: when the enemy leaves a doorway that nobody else is crossing and its door is open.
class EnemyInteractableDoorCloseDetector : public EnemyInteractableDetectorBase {
public:
    template <class F>
    static void DeclareFields(F&) {}

    void OnTriggerExit(Engine::Collider& other) override;

private:
    // The doorway forgets the leaving enemy in the same physics step, in an order the physics does not
    // fix, so the doorway is read at the end of the frame.
    Engine::Task<> CheckDoorwayAtEndOfFrame(Engine::InterfaceRef<IEnemyDoorTrigger> doorway);
};

// The enemy's own gun lying in the level: taken when the enemy comes close to it (running too when
// takeWeaponRunning is set).
class EnemyTakeWeaponTrigger : public Engine::Component {
public:
    // The object whose enemy interactable picks the gun up.
    Engine::Ref<Engine::SceneObject> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &EnemyTakeWeaponTrigger::interactable);
    }

    virtual IInteractableByEnemy* Interactable() const;
};

class EnemyTakeWeaponInteractableDetector : public EnemyInteractableDetectorBase {
public:
    Engine::Ref<IShotGunManager> shotGunManager;
    Engine::Ref<EnemyTakeWeaponTrigger> enemyTakeWeaponTrigger;
    float distanceToTake = 1.5f;
    Engine::Ref<Abilities::EnemyWalkerNavigation> enemyWalkerNavigation;
    bool takeWeaponRunning = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shotGunManager", &EnemyTakeWeaponInteractableDetector::shotGunManager);
        f.Field("enemyTakeWeaponTrigger", &EnemyTakeWeaponInteractableDetector::enemyTakeWeaponTrigger);
        f.Field("distanceToTake", &EnemyTakeWeaponInteractableDetector::distanceToTake, Engine::kNotNegative);
        f.Field("enemyWalkerNavigation", &EnemyTakeWeaponInteractableDetector::enemyWalkerNavigation);
        f.Field("takeWeaponRunning", &EnemyTakeWeaponInteractableDetector::takeWeaponRunning);
    }

    // Raised on every frame near the gun; the orchestrator ignores repeats while its interactor is busy.
    void Update() override;
};

}  // namespace Zundrel::Game::IA::Enemy::Interaction
