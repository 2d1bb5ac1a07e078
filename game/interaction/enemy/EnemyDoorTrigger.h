#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IEnemyDoorTrigger.h"
#include "game/interaction/enemy/InteractableByEnemy.h"
#include "game/interaction/interactables/doors/InteractableDoubleDoorBasic.h"

namespace Zundrel::Game::IA::Enemy::Interaction {

// The enemies standing in a doorway box: each one widens the box by 0.5 m in x and z while it is inside,
// so the box keeps them until they are well past the door.
class DoorwayCount {
public:
    // Takes the box and its size as it is now, the size with nobody inside.
    void Start(Engine::BoxCollider* box);
    void Enter(Engine::Collider& other);
    void Exit(Engine::Collider& other);
    // Nobody inside, the box back at its first size.
    void Reset();
    int Count() const { return count_; }

private:
    void ApplySize();

    Engine::Ref<Engine::BoxCollider> box_;
    Engine::Vector3 emptySize_{1.0f};
    int count_ = 0;
};

// The doorway of a door enemies open: it tells the enemy leaving it whether it may close the door.
class EnemyDoorTrigger : public Engine::Component, public IEnemyDoorTrigger {
public:
    Engine::Ref<InteractableByEnemyOpenClose> door;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("door", &EnemyDoorTrigger::door);
    }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override { doorway_.Enter(other); }
    void OnTriggerExit(Engine::Collider& other) override { doorway_.Exit(other); }

    void Init() override { doorway_.Reset(); }
    bool IsSomeoneCrossing() const override { return doorway_.Count() != 0; }
    Game::Interaction::IOpenClose* Door() const override { return door.Get(); }
    IInteractableByEnemy* Interactable() const override { return door.Get(); }

    int IasAcrossTheDoor() const { return doorway_.Count(); }

private:
    DoorwayCount doorway_;
};

// The doorway of a double door, which enemies operate through an enemy interactable.
class EnemyDoubleDoorTrigger : public EnemyDoorTrigger {
public:
    Engine::Ref<Game::Interaction::InteractableDoubleDoorBasic> doubleDoor;
    Engine::Ref<InteractableByEnemy> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        EnemyDoorTrigger::DeclareFields(f);
        f.Field("doubleDoor", &EnemyDoubleDoorTrigger::doubleDoor);
        f.Field("interactable", &EnemyDoubleDoorTrigger::interactable);
    }

    Game::Interaction::IOpenClose* Door() const override { return doubleDoor.Get(); }
    IInteractableByEnemy* Interactable() const override { return interactable.Get(); }
};

// The doorway of a player's door that enemies operate through an enemy interactable.
class DoorTrigger : public Engine::Component, public IEnemyDoorTrigger {
public:
    Engine::Ref<Game::Interaction::InteractableOpenClose> door;
    Engine::Ref<InteractableByEnemy> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("door", &DoorTrigger::door);
        f.Field("interactable", &DoorTrigger::interactable);
    }

    void Start() override;
    void OnTriggerEnter(Engine::Collider& other) override { doorway_.Enter(other); }
    void OnTriggerExit(Engine::Collider& other) override { doorway_.Exit(other); }

    void Init() override { doorway_.Reset(); }
    bool IsSomeoneCrossing() const override { return doorway_.Count() != 0; }
    Game::Interaction::IOpenClose* Door() const override { return door.Get(); }
    IInteractableByEnemy* Interactable() const override { return interactable.Get(); }

    int IasAcrossTheDoor() const { return doorway_.Count(); }

private:
    DoorwayCount doorway_;
};

}  // namespace Zundrel::Game::IA::Enemy::Interaction
