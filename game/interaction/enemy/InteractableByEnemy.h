#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/enemy/ai/interface/IInteractableByEnemy.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interactables/doors/InteractableOpenClose.h"

namespace Zundrel::Game::Player {
class IPlayer;
}

namespace Zundrel::Game::IA::Enemy::Interaction {

// Marks where an enemy stands to operate an interactable.
class EnemyToInteractTransform : public Engine::Component {
public:
    template <class F>
    static void DeclareFields(F&) {}

    Engine::Transform& Transform() const { return transform(); }
};

// Lets enemies trigger another interactable (a hiding place, the dropped gun), with or without its
// conditions to interact.
class InteractableByEnemy : public Game::Interaction::Interactable, public IInteractableByEnemy {
public:
    Engine::Ref<Game::Interaction::Interactable> interactable;
    bool checkInteractableContidions = true;

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("interactable", &InteractableByEnemy::interactable);
        f.Field("checkInteractableContidions", &InteractableByEnemy::checkInteractableContidions);
    }

    // Nothing while this interactable is disabled; the normal is not used.
    Engine::Task<> InteractByEnemy(Engine::Vector3 normalVectorInteraction,
                                   Engine::CancellationToken cancellationToken) override;
    // The stand-at marker of the triggered interactable nearest to the walker; the walker's own position
    // without markers.
    Engine::Vector3 GetClosestPositionToInteract(IEnemyWalker& enemyWalker) override;
};

// A door enemies push open and shut: without noise for the enemies' hearing, and remembering the normal of
// the surface it was pushed on. The player's push makes noise again.
class InteractableByEnemyOpenClose : public Game::Interaction::InteractableOpenClose,
                                     public IInteractableByEnemy {
public:
    // The normal of the door surface at the last push.
    Engine::Vector3 LastInteractionNormal{0.0f};

    Player::IPlayer* player = nullptr;  // injected; its items selector gives the player's push normal

    template <class F>
    static void DeclareFields(F& f) {
        InteractableOpenClose::DeclareFields(f);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&InteractableByEnemyOpenClose::player);
    }

    // The player's push.
    Engine::Task<bool> Interact(Engine::CancellationToken cancellationToken) override;
    Engine::Task<> InteractByEnemy(Engine::Vector3 normalVectorInteraction,
                                   Engine::CancellationToken cancellationToken) override;
    // The stand-at marker under the door's parent nearest to the walker.
    Engine::Vector3 GetClosestPositionToInteract(IEnemyWalker& enemyWalker) override;
};

// The open rotation of one side of a swinging door: taken when the door is pushed on a surface with this
// normal.
struct DoorRotationConfiguration {
    Engine::Vector3 normal{0.0f};
    Engine::Vector3 rotation{0.0f};  // Euler angles of the open door

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("normal", &DoorRotationConfiguration::normal);
        f.Field("rotation", &DoorRotationConfiguration::rotation);
    }
};

// A swinging door that opens away from the side it was pushed from.
class InteractableByEnemyOpenCloseBidirectional : public InteractableByEnemyOpenClose {
public:
    std::vector<DoorRotationConfiguration> doorRotations;

    template <class F>
    static void DeclareFields(F& f) {
        InteractableByEnemyOpenClose::DeclareFields(f);
        f.Field("doorRotations", &InteractableByEnemyOpenCloseBidirectional::doorRotations);
    }

    // The rotation of the first entry whose normal is the last push's (within 0.00001); zero when none.
    Engine::Vector3 RotationOpen() const override;
};

}  // namespace Zundrel::Game::IA::Enemy::Interaction
