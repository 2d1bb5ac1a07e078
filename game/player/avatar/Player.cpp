/*
 * Drives the player by choosing one current movement mode and passing each change of state on to
 * the camera, animator, ragdoll, item selector and enemy target. Movement calls act on current_,
 * so SwitchMovement must have picked a mode before they have an effect. A full spawn places the
 * body, lets it settle, arms the fall detector and then raises OnLive. An accident ends in
 * ForceDeath, while an enemy's kill goes through JumpScare. Catch and Stun block movement and
 * look, and Free opens both again. Posture changes set isStanding_ first and then let UpdateHeight
 * apply the matching sizes.
 */
#include "game/player/avatar/Player.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/async/Waits.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Physics.h"
#include "engine/trace/Trace.h"
#include "engine/tween/Tween.h"
#include "foundation/interface/DifficultyMode.h"
#include "game/enemy/ai/interface/ITarget.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/input/interface/IGameInputController.h"
#include "game/player/interface/IItemsCrafter.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IItemsInteractor.h"
#include "game/player/interface/IItemsSelector.h"
#include "game/player/interface/IWeaponsRecharger.h"

namespace Zundrel::Game::Player {

namespace {

// Together these let the headroom sweep reach 0.05 + 1.2 + 0.2 = 1.45 above the controller's
// position, slightly past the 1.4 of the ray.
constexpr float kStandCapsuleLift = 0.05f;
constexpr float kStandCapsuleRadius = 0.2f;
constexpr float kStandCapsuleDistance = 1.2f;
constexpr float kStandRayDistance = 1.4f;
// Added upward in both directions of a posture change, so crouching lowers the body a little less
// than half the height difference.
constexpr float kPostureMoveMargin = 0.1f;

template <class I>
I* Find(const Engine::Ref<Engine::SceneObject>& object) {
    // The reference is resolved on each call, so a missing object gives null and no component
    // pointer is kept between calls.
    Engine::SceneObject* o = object.Get();
    return o != nullptr ? o->GetComponent<I>() : nullptr;
}

std::string FormatAngles(Engine::Vector3 v) {
    // Angles a hair below zero print as 0.00, not -0.00.
    for (int i = 0; i < 3; ++i) {
        // 0.005 is half of the last printed digit: -0.003 becomes 0 and prints as 0.00, while
        // -0.006 stays and prints as -0.01.
        if (std::fabs(v[i]) < 0.005f) {
            v[i] = 0.0f;
        }
    }
    char text[96];
    // snprintf stops at the end of the buffer, so very large values give a shortened text and
    // never write past it.
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return text;
}

}  // namespace

void Player::Start() {
    // Not alive until the first spawn. The flag is set directly: an OnKilledByEnemy raised here would reach
    // listeners that subscribed earlier in this frame as if an enemy had killed the player.
    alive_ = false;
    // Walking is selected but blocked, and it has to be selected before UpdateHeight below, which
    // resizes the controller of the current mode.
    SwitchMovement(playerMovementWalk.Get(), false);
    if (PlayerRagDoll* body = ragDoll.Get()) {
        body->Initialize();
    }
    // The posture comes first because UpdateHeight reads isStanding_ to pick its heights.
    SetIsStanding(true);
    UpdateHeight().Forget();
}

void Player::Update() {
    if (PlayerAnimator* animator = playerAnimatorRef.Get()) {
        // Written every frame, so the animator follows isStanding_ whichever path changed it.
        animator->SetBodyBool("standup", isStanding_);
    }
}

void Player::OnDestroy() {
    // The detector may be destroyed before the player. Its raw pointer cannot show that, so the
    // owner reference is tested before the handler is removed.
    if (listeningToFall_ && fallDetectorOwner_.Get() != nullptr) {
        fallDetector_->OnFall().Remove(this, &Player::OnFall);
    }
    listeningToFall_ = false;
}

// --- parts

IItemsGrabber* Player::ItemsGrabber() const {
    return Find<IItemsGrabber>(itemsGrabber);
}

IItemsSelector* Player::ItemsSelector() const {
    return Find<IItemsSelector>(itemsSelector);
}

IItemsInteractor* Player::ItemsInteractor() const {
    // Searched among the children on each call, unlike the neighbouring getters, which start from
    // an object set in data. Keep the result when it is needed repeatedly in one step.
    return gameObject().GetComponentInChildren<IItemsInteractor>();
}

IItemsCrafter* Player::ItemsCrafter() const {
    return Find<IItemsCrafter>(itemsCrafter);
}

IWeaponsRecharger* Player::WeaponsRecharger() const {
    return Find<IWeaponsRecharger>(weaponsRecharger);
}

IA::IZoneDetector* Player::ZoneDetector() const {
    return Find<IA::IZoneDetector>(zoneDetector);
}

IA::ITarget* Player::TargetBehaviour() const {
    return Find<IA::ITarget>(targetBehaviour);
}

Engine::CharacterController* Player::Controller() const {
    // Follows the current mode, so the result can change when climbing starts or ends and is null
    // while no mode is selected.
    return current_ != nullptr ? current_->CharacterController() : nullptr;
}

bool Player::CanMove() const {
    return current_ != nullptr && current_->CanMove();
}

void Player::SetCanMove(bool value) {
    // The permission belongs to the current mode only. SwitchMovement gives the next mode its own
    // value, so a block set here does not carry over.
    if (current_ != nullptr) {
        current_->SetCanMove(value);
    }
}

bool Player::CanLook() const {
    const IPlayerCamera* camera = playerCamera.Get();
    return camera != nullptr && camera->CanLook();
}

void Player::SetCanLook(bool value) {
    if (IPlayerCamera* camera = playerCamera.Get()) {
        camera->SetCanLook(value);
    }
}

// --- life

void Player::SetAlive(bool value) {
    // Listeners run before alive_ changes: a handler of OnLive that reads Alive() during the first
    // spawn still gets false.
    if (value) {
        onLive_.Invoke();
    } else {
        onKilledByEnemy_.Invoke();
    }
    alive_ = value;
}

// --- posture

void Player::SetIsStanding(bool value) {
    isStanding_ = value;
    // Both modes receive the speed, so starting or ending a climb keeps the pace of the posture,
    // 4.0 standing or 1.5 crouched by default. Heights stay as they are until the caller runs
    // UpdateHeight.
    const float speed = value ? movementSpeedStandUp : movementSpeedBendDown;
    if (IPlayerMovement* walk = playerMovementWalk.Get()) {
        walk->SetSpeed(speed);
    }
    if (IPlayerMovement* climb = playerMovementClimb.Get()) {
        climb->SetSpeed(speed);
    }
}

void Player::SetHeightModifier(float value) {
    heightModifier = value;
    // This path does not test updatingHeight_, so a new modifier is applied even while a posture
    // change is still running.
    UpdateHeight().Forget();
}

void Player::SetLocalHeight(const Engine::Ref<Engine::SceneObject>& marker, float height) {
    if (Engine::SceneObject* o = marker.Get()) {
        // Local x and z are reset to zero, so an offset given to the marker in the scene does not
        // survive the first height update.
        o->transform().SetLocalPosition(Engine::Vector3(0.0f, height, 0.0f));
    }
}

void Player::FirePostureButton(bool standing) {
    // The manager, its controller and the posture's view can each be absent. The posture change
    // then goes on without a button action.
    Input::IGameInputController* controls =
        gameInputControllerManager != nullptr ? gameInputControllerManager->GameInputController() : nullptr;
    if (controls == nullptr) {
        return;
    }
    Views::Input::IGameInputView* button =
        standing ? controls->StandUpInputView() : controls->BendDownInputView();
    if (button != nullptr) {
        button->ForceAction();
    }
}

Engine::Task<> Player::UpdateHeight() {
    // Set before any other work, so StandUp and BendDown return without effect until the wait at
    // the end is over.
    updatingHeight_ = true;
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("player", isStanding_ ? "StandUp" : "BendDown");
    }
    Engine::CharacterController* controller = Controller();
    // The modifier raises only the standing height. With 1.2, 0.4 and a modifier of 0.2, the goals
    // are 1.4 standing and still 0.4 crouched.
    const float standing = heightStandUp + heightModifier;
    const float goal = isStanding_ ? standing : heightBendDown;
    if (controller != nullptr) {
        // Shifts the body by half the height difference plus the margin. With the defaults,
        // standing up moves it by |1.2 - 0.4| / 2 + 0.1 = 0.5 and crouching by 0.1 - 0.4 = -0.3.
        // The modifier cancels out when standing up but deepens the crouch: with 0.2 the crouch
        // moves by 0.1 - 0.5 = -0.4.
        const float lift = isStanding_ ? std::fabs((standing - (heightModifier + heightBendDown)) / 2.0f) +
                                             kPostureMoveMargin
                                       : kPostureMoveMargin - std::fabs((standing - heightBendDown) / 2.0f);
        controller->Move(Engine::Vector3(0.0f, lift, 0.0f));
        if (Engine::TweenManager* tweens = Engine::TweenManager::Current()) {
            // The tween outlives this block, so its callbacks hold a reference that turns null if
            // the controller is destroyed, instead of the raw pointer.
            Engine::Ref<Engine::CharacterController> ref = controller;
            tweens
                ->To([ref] { return ref.Get() != nullptr ? ref->height : 0.0f; },
                     [ref](float h) {
                         if (Engine::CharacterController* c = ref.Get()) {
                             c->height = h;
                         }
                     },
                     goal, kPostureTweenSeconds)
                .SetTarget(controller);
        } else {
            // Without a tween manager the height jumps to its goal at once; the rest of the change
            // stays the same.
            controller->height = goal;
        }
        controller->stepOffset = isStanding_ ? stepOffsetStandup : stepOffsetBendDown;
    }
    // The markers and the camera target take their final heights at once, while the controller's
    // height is still being tweened.
    SetLocalHeight(checkPositionForEnemies, isStanding_ ? positionToCheckVisibleForEnemiesHeightStandUp
                                                        : positionToCheckVisibleForEnemiesHeightBendDown);
    SetLocalHeight(playerFeetPosition, isStanding_ ? positionFeetStandup : positionFeetBendDown);
    if (IPlayerCamera* camera = playerCamera.Get()) {
        camera->SetMainTargetPosition(
            Engine::Vector3(0.0f, isStanding_ ? eyesLocalPositionStandup : eyesLocalPositionCrouch, 0.0f));
    }
    // The guard is already up here, so if the forced action leads back to StandUp or BendDown,
    // that call ends at once.
    FirePostureButton(isStanding_);
    // Real time: the guard runs out even while the game is paused.
    co_await Engine::DelayRealtime(std::chrono::milliseconds(kPostureGuardMilliseconds));
    updatingHeight_ = false;
}

Engine::Task<> Player::StandUp(Engine::CancellationToken) {
    // A request for the current posture, or one made during a change, is dropped and not queued.
    // Headroom is not tested here, so callers ask CanStandup first.
    if (!isStanding_ && !updatingHeight_) {
        SetIsStanding(true);
        co_await UpdateHeight();
    }
}

Engine::Task<> Player::BendDown(Engine::CancellationToken) {
    if (isStanding_ && !updatingHeight_) {
        // The flag changes before UpdateHeight, which takes the new posture from it and would
        // otherwise apply the standing sizes again.
        SetIsStanding(false);
        co_await UpdateHeight();
    }
}

bool Player::CanStandup() {
    Engine::CharacterController* controller = Controller();
    // With no controller there is no body to test, so standing up is allowed.
    if (controller == nullptr) {
        return true;
    }
    const Engine::Vector3 p = controller->transform().position();
    // Both capsule ends are the same point, so the cast sweeps a sphere of radius 0.2 upward. It
    // starts 0.05 above the controller's position.
    const Engine::Vector3 lifted = p + Engine::Math::kUp * kStandCapsuleLift;
    Engine::RaycastHit hit = Engine::Physics::CapsuleCast(
        world(), lifted, lifted, kStandCapsuleRadius, Engine::Math::kUp, kStandCapsuleDistance,
        checkStandupLayers, Engine::QueryTriggerInteraction::Ignore);
    // Runs only when the sweep found nothing. It starts at the unlifted position and passes no
    // layer mask, so checkStandupLayers does not limit it.
    if (!hit) {
        hit = Engine::Physics::Raycast(world(), p, Engine::Math::kUp, kStandRayDistance);
    }
    // A hit on the player's own controller does not count as a ceiling.
    return !hit || hit.collider == controller;
}

// --- movement modes

void Player::SwitchMovement(IPlayerMovement* next, bool allow) {
    // Choosing the mode that is already current does not stop it and only updates its permission.
    // Callers that need it halted, such as Spawn, call StopMovement themselves.
    if (current_ != nullptr && current_ != next) {
        current_->StopMovement();
        current_->SetCanMove(false);
    }
    current_ = next;
    if (current_ != nullptr) {
        current_->SetCanMove(allow);
    }
}

void Player::Climb() {
    climbing_ = true;
    // Stops the current mode here because SwitchMovement would leave it running if the climb
    // movement were already current.
    if (current_ != nullptr) {
        current_->StopMovement();
        current_->SetCanMove(false);
    }
    SwitchMovement(playerMovementClimb.Get(), true);
    if (PlayerAnimator* animator = playerAnimatorRef.Get()) {
        animator->Climb();
    }
}

void Player::EndClimb() {
    climbing_ = false;
    // Halts the climb movement directly, whatever current_ points to, before walking is allowed
    // again.
    if (IPlayerMovement* climb = playerMovementClimb.Get()) {
        climb->StopMovement();
        climb->SetCanMove(false);
    }
    SwitchMovement(playerMovementWalk.Get(), true);
    if (PlayerAnimator* animator = playerAnimatorRef.Get()) {
        animator->EndClimb();
    }
}

// --- spawn and days

Engine::Task<> Player::Spawn(Engine::Vector3 pos, Engine::Vector3 euler, Engine::CancellationToken token) {
    PlayerAnimator* animator = playerAnimatorRef.Get();
    if (animator != nullptr) {
        // Clears a climb pose that may be left over from the previous life.
        animator->SetBodyBool("climb", false);
    }
    // Walking stays blocked, and so does the camera below, when the spawn ends. SetCanMove and
    // SetCanLook, or Free, must open them later.
    SwitchMovement(playerMovementWalk.Get(), false);
    if (PlayerRagDoll* body = ragDoll.Get()) {
        body->Initialize();
    }
    if (current_ != nullptr) {
        current_->StopMovement();
    }
    CameraComponent* camera = playerCamera.Get();
    if (camera != nullptr) {
        camera->SetCanLook(false);
    }
    Engine::CharacterController* controller = Controller();
    // The controller is off while the position is written, so the jump is a placement and not a
    // collision-checked move. It is turned on again before the settling wait.
    if (controller != nullptr) {
        controller->SetEnabled(false);
    }
    if (current_ != nullptr) {
        current_->SetCharacterControllerPositionAndRotation(pos, euler);
    }
    if (camera != nullptr) {
        camera->SetCameraRotation(euler);
        if (IPlayerCameraMovement* movement = camera->CameraMovement()) {
            const Engine::Vector3 angles = camera->GetCameraRotation();
            // The pair takes yaw first and pitch second: angles of (10, 90, 0) become {90, 10}. It
            // is set before smoothing starts, so the camera does not steer toward an earlier view.
            movement->SetDesiredRotation({angles.y, angles.x});
            movement->StartSmoothCamera();
        }
    }
    if (controller != nullptr) {
        controller->SetEnabled(true);
    }
    if (timeAdapter != nullptr) {
        // The detector is initialized only after this wait, when the body has had time to settle
        // on the floor. An exception from a cancelled delay would skip the arming and the rest of
        // the spawn.
        co_await timeAdapter->Delay(kSpawnSettleMilliseconds, token);
    } else {
        Engine::Log::Error("Player on '" + gameObject().name +
                           "': no ITimeAdapter was injected; the spawn does not wait for the body to settle");
    }
    ArmFallDetector();
}

Engine::Task<> Player::Spawn(Engine::Transform& spawnTransform, bool visible,
                             Engine::CancellationToken token) {
    co_await Spawn(spawnTransform.position(), spawnTransform.eulerAngles(), token);
    const bool ghost =
        settings != nullptr && settings->DifficultyMode() == Zundrel::Data::DifficultyMode::Ghost;
    if (IA::ITarget* target = TargetBehaviour()) {
        // Ghost difficulty overrides the argument: visible = true still gives false there, while
        // visible = false hides the player on every difficulty.
        target->SetIsVisible(visible && !ghost);
    }
    if (IItemsSelector* selector = ItemsSelector()) {
        selector->Begin();
    }
    // OnLive comes after placement, visibility and the selector, so its listeners find the player
    // ready. The two flags below are set afterwards and replace values a listener may have given
    // them.
    SetAlive(true);
    canBeCatched_ = true;
    canBeStunned_ = true;
    // The other overload has already armed the detector. This call initializes it again and adds
    // the handler only if it was removed in the meantime.
    ArmFallDetector();
}

void Player::ArmFallDetector() {
    IPlayerFallDetector* detector = gameObject().GetComponentInChildren<IPlayerFallDetector>();
    if (detector == nullptr) {
        return;
    }
    // If the search finds a different detector while the old one still exists, the handler moves
    // over, so the old one can no longer kill the player.
    if (listeningToFall_ && detector != fallDetector_ && fallDetectorOwner_.Get() != nullptr) {
        fallDetector_->OnFall().Remove(this, &Player::OnFall);
        listeningToFall_ = false;
    }
    fallDetector_ = detector;
    // An interface pointer does not show that its object is gone. The owner reference does, so it
    // is tested before fallDetector_ is used later.
    fallDetectorOwner_ = Engine::ComponentOf(detector);
    detector->Initialize();
    // Repeated arming is expected from spawns and Restart. The flag keeps the handler from being
    // added twice, which would make one fall count as two.
    if (!listeningToFall_) {
        detector->OnFall().Add(this, &Player::OnFall);
        listeningToFall_ = true;
    }
}

void Player::Restart() {
    // Only a detector found by an earlier spawn is armed again, so a call before the first spawn
    // does nothing.
    if (fallDetector_ != nullptr && fallDetectorOwner_.Get() != nullptr) {
        ArmFallDetector();
    }
}

void Player::Reset() {
    IItemsGrabber* grabber = ItemsGrabber();
    if (grabber != nullptr && grabber->CarryingItem()) {
        grabber->DropItem().Forget();
    }
    if (IItemsSelector* selector = ItemsSelector()) {
        // The selector stays stopped until Spawn or Free calls Begin.
        selector->Stop();
    }
    if (CameraComponent* camera = playerCamera.Get()) {
        if (IPlayerCameraMovement* movement = camera->CameraMovement()) {
            movement->StartSmoothCamera();
        }
    }
    if (PlayerRagDoll* body = ragDoll.Get()) {
        body->RestoreRagdoll();
    }
}

// --- deaths

void Player::OnFall() {
    if (fallDetector_ != nullptr && fallDetectorOwner_.Get() != nullptr) {
        // The handler is removed before the death is handled, so one life cannot end twice by
        // falling. The next arming adds it again.
        fallDetector_->OnFall().Remove(this, &Player::OnFall);
    }
    listeningToFall_ = false;
    ForceDeath();
}

void Player::DropItemAtOnce() {
    if (IItemsGrabber* grabber = ItemsGrabber()) {
        // Not awaited, so the caller goes on while the drop may still be running. JumpScare awaits
        // its drop instead.
        grabber->DropItem().Forget();
    }
}

void Player::ForceDeath() {
    SetCanMove(false);
    SetCanLook(false);
    // Set directly because SetAlive(false) would report a kill by an enemy. It precedes GetHit, so
    // listeners of OnGetHitEvent already read Alive() as false.
    alive_ = false;
    GetHit();
    onDeadByAccident_.Invoke();
}

void Player::GetHit() {
    CameraComponent* camera = playerCamera.Get();
    if (camera != nullptr) {
        // The camera is freed first, so the ragdoll view does not start while the camera is still
        // held by a catch.
        camera->Free();
    }
    DropItemAtOnce();
    if (camera != nullptr) {
        camera->StartRagDollCamera();
    }
    if (PlayerRagDoll* body = ragDoll.Get()) {
        // Only the body changes here; alive_ is left to the caller, as ForceDeath does.
        body->EnableRagdoll(DieReason::GENERAL);
    }
    onGetHitEvent_.Invoke();
}

Engine::Task<> Player::JumpScare(Engine::Vector3 position, Engine::CancellationToken) {
    if (Engine::CharacterController* controller = Controller()) {
        Engine::Transform& body = controller->transform();
        // The target is brought to the body's own height, so the player turns about the vertical
        // axis and does not tilt toward a higher or lower enemy.
        const Engine::Vector3 level(position.x, body.position().y, position.z);
        // A target straight above or below ends up on the body's position and gives no direction
        // to face.
        if (level != body.position()) {
            body.LookAt(level);
        }
    }
    if (PlayerAnimator* animator = playerAnimatorRef.Get()) {
        animator->SetBodyBool("fall", false);
    }
    if (IItemsGrabber* grabber = ItemsGrabber()) {
        // The item leaves the hands before the kill is reported, so listeners of OnKilledByEnemy
        // do not run in the middle of a drop.
        co_await grabber->DropItem();
    }
    SetAlive(false);
    onPlayerJumpscare_.Invoke();
}

// --- enemies' holds

void Player::Catch(Engine::Transform& transformToAttach, Engine::Vector3 offset) {
    // The caller is not kept waiting for the camera. The attached transform is passed by
    // reference, so it must stay alive while the camera moves to it.
    CatchAndAttach(transformToAttach, offset).Forget();
}

Engine::Task<> Player::CatchAndAttach(Engine::Transform& transformToAttach, Engine::Vector3 offset) {
    SetCanMove(false);
    SetCanLook(false);
    // Free leaves this flag alone. RestoreFall, a spawn, a finished MoveTo or the setter turns it
    // on again.
    canBeStunned_ = false;
    DropItemAtOnce();
    onCatched_.Invoke();
    CameraComponent* camera = playerCamera.Get();
    IPlayerCameraMovement* movement = camera != nullptr ? camera->CameraMovement() : nullptr;
    if (movement != nullptr) {
        // Without a provider an empty token is used, so this method has no cancellation of its own
        // to pass on.
        const Engine::CancellationToken token =
            ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{};
        co_await movement->AttachToTransform(transformToAttach, offset, kCatchAttachSeconds, token);
    }
}

void Player::Free() {
    CameraComponent* camera = playerCamera.Get();
    if (camera != nullptr) {
        camera->Free();
    }
    SetCanMove(true);
    SetCanLook(true);
    if (camera != nullptr) {
        if (IPlayerCameraMovement* movement = camera->CameraMovement()) {
            movement->StartSmoothCamera();
        }
        // Stun may have moved the target to the fall point, so it returns to the eye height of the
        // current posture.
        camera->SetMainTargetPosition(
            Engine::Vector3(0.0f, isStanding_ ? eyesLocalPositionStandup : eyesLocalPositionCrouch, 0.0f));
    }
    if (IItemsSelector* selector = ItemsSelector()) {
        selector->Begin();
    }
}

void Player::SetCarving(bool value) {
    if (auto* obstacle = gameObject().GetComponentInChildren<Engine::NavMeshObstacle>(true)) {
        // Carving cuts the obstacle out of the navigation mesh, so agents plan their paths around
        // the player lying there.
        obstacle->carving = value;
    }
}

void Player::Stun() {
    SetCanMove(false);
    SetCanLook(false);
    if (current_ != nullptr) {
        current_->StopMovement();
    }
    DropItemAtOnce();
    if (PlayerAnimator* animator = playerAnimatorRef.Get()) {
        animator->SetBodyBool("fall", true);
    }
    if (CameraComponent* camera = playerCamera.Get()) {
        // Without a fall point the camera keeps its target and only the rotation changes.
        if (Engine::SceneObject* fallPoint = cameraPositionOnFall.Get()) {
            camera->SetMainTargetPosition(fallPoint->transform().localPosition());
        }
        const Engine::Vector3 angles = camera->GetCameraRotation();
        // Only yaw is kept: a view of (25, 90, 5) turns to (0, 90, 0) in a quarter of a second,
        // which levels the camera.
        camera->SetCameraRotationWithLerp(Engine::Vector3(0.0f, angles.y, 0.0f), kStunTurnSeconds);
    }
    onPlayerStun_.Invoke();
    SetCarving(true);
}

void Player::RestoreFall() {
    if (PlayerAnimator* animator = playerAnimatorRef.Get()) {
        // Ends the pose and the carving only. Movement and look stay blocked until Free or their
        // setters allow them.
        animator->SetBodyBool("fall", false);
    }
    canBeStunned_ = true;
    SetCarving(false);
}

// --- scripted moves

Engine::Task<> Player::MoveTo(std::vector<Engine::Transform*> path, Engine::CancellationToken token) {
    PlayerAnimator* animator = playerAnimatorRef.Get();
    // Leaves before any flag changes, so a dead player does not become catchable through the
    // resets further down.
    if (!alive_ || animator == nullptr) {
        co_return;
    }
    canBeCatched_ = false;
    canBeStunned_ = false;
    if (current_ != nullptr) {
        current_->StopMovement();
    }
    if (CameraComponent* camera = playerCamera.Get()) {
        camera->StopCameraMovement();
    }
    // Whatever ends the move, the player is catchable and stunnable again afterwards.
    try {
        // The list is moved into the animator, but its entries are plain pointers, so the
        // transforms must live until the move ends.
        co_await animator->MoveByPath(std::move(path), std::move(token));
    } catch (...) {
        canBeCatched_ = true;
        canBeStunned_ = true;
        // Cancellation and failures still reach the caller after the flags are restored.
        throw;
    }
    // Both flags become true whatever they were before the move; the earlier values are not kept.
    canBeCatched_ = true;
    canBeStunned_ = true;
}

Engine::Task<> Player::MoveTo(Engine::Vector3 v, float duration, Engine::AnimationCurve curve,
                              Engine::CancellationToken token) {
    PlayerAnimator* animator = playerAnimatorRef.Get();
    if (!alive_ || animator == nullptr) {
        co_return;
    }
    // The curve move follows the same rules as the path move: blocked holds during the move, both
    // flags true afterwards, errors passed on.
    canBeCatched_ = false;
    canBeStunned_ = false;
    if (current_ != nullptr) {
        current_->StopMovement();
    }
    if (CameraComponent* camera = playerCamera.Get()) {
        camera->StopCameraMovement();
    }
    try {
        co_await animator->MoveByAnimationCurve(v, duration, std::move(curve), std::move(token));
    } catch (...) {
        canBeCatched_ = true;
        canBeStunned_ = true;
        throw;
    }
    canBeCatched_ = true;
    canBeStunned_ = true;
}

void Player::Teleport(Engine::Transform& targetTransform) {
    if (current_ != nullptr) {
        current_->StopMovement();
    }
    CameraComponent* camera = playerCamera.Get();
    if (camera != nullptr) {
        camera->StopCameraMovement();
    }
    // Copied before the body moves, because a target placed below the player in the scene would
    // move along with it.
    const Engine::Vector3 position = targetTransform.position();
    const Engine::Vector3 euler = targetTransform.eulerAngles();
    Engine::CharacterController* controller = Controller();
    if (controller != nullptr) {
        // Turned off for the jump and on again after it, in the same order as in Spawn.
        controller->SetEnabled(false);
    }
    if (current_ != nullptr) {
        current_->SetCharacterControllerPositionAndRotation(position, euler);
    }
    if (controller != nullptr) {
        controller->SetEnabled(true);
    }
    if (camera != nullptr) {
        camera->SetCameraRotation(euler);
    }
    Engine::Log::Info("target camera rotation: " + FormatAngles(euler));
    if (camera != nullptr) {
        if (IPlayerCameraMovement* movement = camera->CameraMovement()) {
            // Yaw comes first, as in Spawn: a target turned by (0, 180, 0) gives {180, 0}. Without
            // it the camera movement would keep its earlier goal.
            movement->SetDesiredRotation({euler.y, euler.x});
        }
        // Look is allowed at the end even if it was blocked before the teleport.
        camera->SetCanLook(true);
    }
}

Engine::Task<> Player::LookAt(Engine::Vector3 position, Engine::CancellationToken token) {
    if (PlayerAnimator* animator = playerAnimatorRef.Get()) {
        // With no animator the task finishes at once, so callers can await it either way.
        co_await animator->LookAt(position, std::move(token));
    }
}

void Player::OnShoot(const std::string& triggerEventName) {
    if (PlayerAnimator* animator = playerAnimatorRef.Get()) {
        animator->PlayShootAnimation(triggerEventName);
    }
}

}  // namespace Zundrel::Game::Player
