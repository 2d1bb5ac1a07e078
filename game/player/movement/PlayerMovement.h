#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/CharacterController.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Player {

class IPlayerAnimator;

// Walks the player's body on the ground with a constant fall speed (or flies along the view in a test
// mode). The input of the last Move stays in force each frame until StopMovement.
class PlayerMovement final : public Engine::Component, public IPlayerMovement {
public:
    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Ref<Engine::SceneObject> zoneDetector;     // the object with the player's zone detector
    Engine::Ref<Engine::SceneObject> cameraTransform;  // for the fly direction
    float speedModifier = 0.0f;                        // copied into SpeedModifier at start
    bool canMove = true;
    float speedModifierValue = 0.0f;
    float gravity_factor = 9.0f;  // units per second
    float speed = 0.0f;
    bool flyMode = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterController", &PlayerMovement::characterController);
        f.Field("zoneDetector", &PlayerMovement::zoneDetector);
        f.Field("cameraTransform", &PlayerMovement::cameraTransform);
        f.Field("speedModifier", &PlayerMovement::speedModifier);
        f.Field("gravity_factor", &PlayerMovement::gravity_factor);
        f.Field("flyMode", &PlayerMovement::flyMode);
    }

    void Start() override;
    void LateUpdate() override;

    void Move(Data::BidimensionalInput input) override;
    void StopMovement() override;
    bool CanMove() const override { return canMove; }
    void SetCanMove(bool value) override { canMove = value; }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    float SpeedModifier() const override { return speedModifierValue; }
    void SetSpeedModifier(float value) override { speedModifierValue = value; }
    Engine::CharacterController* CharacterController() const override { return characterController.Get(); }
    IA::IZoneDetector* ZoneDetector() const override;
    void SetCharacterControllerPositionAndRotation(Engine::Vector3 position,
                                                   Engine::Vector3 rotation) override;
    void SetCharaterHeightAndStepOffset(float height, float stepOffset) override;

    bool Moving() const { return move_; }

private:
    void Walk(Engine::CharacterController& controller, float dt);

    bool move_ = false;
    Data::BidimensionalInput movementInput_;
    IPlayerAnimator* playerAnimator_ = nullptr;  // on the same object, found at start
    bool warnedNoCamera_ = false;
};

}  // namespace Zundrel::Game::Player
