#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/CharacterController.h"

namespace Zundrel::Game::Player {

// Pushes the loose bodies the player runs into: "Pushable" props with one strength, "Chicken" and
// ragdoll "Body" bones with another.
class PlayerPushRigidbodies final : public Engine::Component, public Engine::IControllerColliderHitHandler {
public:
    float pushForceObjects = 0.0f;
    float pushForceEnemies = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("pushForceObjects", &PlayerPushRigidbodies::pushForceObjects);
        f.Field("pushForceEnemies", &PlayerPushRigidbodies::pushForceEnemies);
    }

    void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override;
};

}  // namespace Zundrel::Game::Player
