/*
 * Declares the climbing counterpart of the ground movement, behind the same IPlayerMovement
 * interface, so callers can drive either one alike. Input given to Move is held in private state
 * until StopMovement and consumed by LateUpdate. The scene supplies three references; the
 * remaining values are set from code through the interface.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "engine/physics/CharacterController.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Player {

class IPlayerAnimator;

// Climbs along the camera's view at a fixed 2 units per second, without gravity, while a climb area
// holds the player.
class PlayerMovementClimb final : public Engine::Component, public IPlayerMovement {
public:
    // Multiplied by the clamped direction, so it is also the top climbing speed.
    static constexpr float kClimbSpeed = 2.0f;

    // Without it LateUpdate does nothing and the position and height setters have no effect.
    Engine::Ref<Engine::CharacterController> characterController;
    Engine::Ref<Engine::SceneObject> zoneDetector;
    Engine::Ref<Engine::SceneObject> cameraTransform;
    // Checked both when input arrives and when it is applied.
    bool canMove = true;
    // Stored for the interface; the climb step does not multiply by it.
    float speedModifierValue = 0.0f;
    float speed = 0.0f;  // written by the player; the climb keeps its own speed
    Engine::Event<float> GetPlayerSpeed;

    // The listed names are the keys of the serialized fields, so renaming one affects the scenes
    // that set it.
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterController", &PlayerMovementClimb::characterController);
        f.Field("zoneDetector", &PlayerMovementClimb::zoneDetector);
        f.Field("cameraTransform", &PlayerMovementClimb::cameraTransform);
    }

    void Start() override;
    void LateUpdate() override;

    void Move(Data::BidimensionalInput input) override;
    void StopMovement() override;
    bool CanMove() const override { return canMove; }
    // Leaves the stored input alone: blocking and then allowing movement resumes the last climb
    // unless StopMovement was called between.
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
    bool move_ = false;
    Data::BidimensionalInput movementInput_;
    // Looked up on the same object at start; stays null if there is none, and the climb then runs
    // without animation.
    IPlayerAnimator* playerAnimator_ = nullptr;
};

}  // namespace Zundrel::Game::Player
