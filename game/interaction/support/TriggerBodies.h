#pragma once

#include "engine/core/SceneObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/enemy/ai/interface/IAI.h"
#include "game/player/interface/IPlayer.h"

// Who a trigger volume was touched by.
namespace Zundrel::Game::Interaction {

// The player behind a collider: the collider's own object carries a character controller and the
// player is on it or above it. Null for anything else (a player part without the controller included).
inline Player::IPlayer* PlayerOfCollider(const Engine::Collider& collider) {
    Engine::SceneObject& object = collider.gameObject();
    if (object.GetComponent<Engine::CharacterController>() == nullptr) {
        return nullptr;
    }
    return object.GetComponentInParent<Player::IPlayer>(true);
}

// An enemy carries its AI on the collider's own object.
inline bool IsEnemyCollider(const Engine::Collider& collider) {
    return collider.gameObject().GetComponent<IA::Enemy::IAI>() != nullptr;
}

}  // namespace Zundrel::Game::Interaction
