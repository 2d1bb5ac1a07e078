#pragma once

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/interaction/interface/IPlayerTransporter.h"
#include "game/player/interface/IPlayer.h"

// Who touched a trigger volume. Partners are recognised by what they carry, never by identity.
namespace Zundrel::Game::Environment::TriggerPartners {

// The player's body: a collider with a character controller whose object or a parent carries the player.
// A part of the player without the controller does not count.
inline Player::IPlayer* PlayerOf(const Engine::Collider& collider) {
    Engine::SceneObject& object = collider.gameObject();
    if (object.GetComponent<Engine::CharacterController>() == nullptr) {
        return nullptr;
    }
    return object.GetComponentInParent<Player::IPlayer>(true);
}

inline bool IsPlayer(const Engine::Collider& collider) {
    return PlayerOf(collider) != nullptr;
}

inline bool HasPlayerTag(const Engine::Collider& collider) {
    return collider.CompareTag("Player");
}

inline bool IsEnemy(const Engine::Collider& collider) {
    return collider.gameObject().GetComponent<IA::Enemy::IAI>() != nullptr;
}

// A grabbable item is matched by its object's name, so every copy of an item counts.
inline bool IsGrabbable(const Engine::Collider& collider, const Engine::SceneObject* grabbable) {
    return grabbable != nullptr && collider.gameObject().name == grabbable->name;
}

inline IPlayerTransporter* TransporterOf(const Engine::Collider& collider) {
    return collider.gameObject().GetComponent<IPlayerTransporter>();
}

inline IPlayerTransporter* TransporterCarryingPlayer(const Engine::Collider& collider) {
    IPlayerTransporter* transporter = TransporterOf(collider);
    return transporter != nullptr && transporter->TransportingPlayer() ? transporter : nullptr;
}

}  // namespace Zundrel::Game::Environment::TriggerPartners
