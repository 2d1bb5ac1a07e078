/*
 * Switches physics contact between a door's collider and the player's controller off at the door's
 * start event and on again at its end event. Start subscribes only when this object has an
 * Interactable, a collider and an IOpenClose; if one is missing, the component stays idle.
 * OnDestroy undoes the subscription through door_.
 */
#include "game/interaction/interactables/adjustment/DisableCollisionWithPlayerDuringAction.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/interface/IOpenClose.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Interaction {

void DisableCollisionWithPlayerDuringAction::Inject(Player::IPlayer* player) {
    player_ = player;
}

void DisableCollisionWithPlayerDuringAction::Start() {
    interactable_ = GetComponent<Interactable>();
    if (interactable_ == nullptr) {
        return;
    }
    collider_ = GetComponent<Engine::Collider>();
    if (collider_ == nullptr) {
        return;
    }
    IOpenClose* door = GetComponent<IOpenClose>();
    if (door == nullptr) {
        return;
    }
    // Stored only after every check has passed, so OnDestroy unsubscribes only where Start
    // subscribed.
    door_ = door;
    door->OnStartInteraction().Add(this, &DisableCollisionWithPlayerDuringAction::OnStartMotion);
    door->OnEndInteraction().Add(this, &DisableCollisionWithPlayerDuringAction::OnEndMotion);
}

void DisableCollisionWithPlayerDuringAction::OnDestroy() {
    if (IOpenClose* door = door_.Get()) {
        door->OnStartInteraction().Remove(this, &DisableCollisionWithPlayerDuringAction::OnStartMotion);
        door->OnEndInteraction().Remove(this, &DisableCollisionWithPlayerDuringAction::OnEndMotion);
    }
    door_ = nullptr;
}

void DisableCollisionWithPlayerDuringAction::IgnorePlayer(bool ignore) {
    Engine::Collider* collider = collider_.Get();
    // The controller is looked up at each event and not cached, so a player whose movement or
    // controller has changed is still matched. A null link anywhere in the chain leaves the
    // collision setting as it was.
    Player::IPlayerMovement* movement = player_ != nullptr ? player_->PlayerMovement() : nullptr;
    Engine::CharacterController* controller = movement != nullptr ? movement->CharacterController() : nullptr;
    if (collider != nullptr && controller != nullptr) {
        Engine::Physics::IgnoreCollision(world(), *collider, *controller, ignore);
    }
}

}  // namespace Zundrel::Game::Interaction
