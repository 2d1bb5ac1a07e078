/*
 * Holds the player's part references, tuning values and life state in one component that other
 * systems use through IPlayer and IClimber. Parts and values are filled from data and services are
 * injected; Start then selects walking but leaves the player blocked and not alive. The spawn that
 * takes a transform completes the setup and raises OnLive. Movement queries go to current_,
 * posture queries to isStanding_, and life changes are announced through the events stored here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ISettings.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/player/animation/PlayerAnimator.h"
#include "game/player/animation/PlayerRagDoll.h"
#include "game/player/camera/PlayerCamera.h"
#include "game/player/interface/IClimber.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerFallDetector.h"
#include "game/player/movement/PlayerMovement.h"
#include "game/player/movement/PlayerMovementClimb.h"

namespace Zundrel::Game::Player {

// Inside Player these names are its IPlayer getters; the component types go by these.
using WalkMovement = PlayerMovement;
using ClimbMovement = PlayerMovementClimb;
using CameraComponent = PlayerCamera;

// The player avatar at the root of the player object: its life (spawn, catch, stun, the enemy's kill,
// the accidental death and its ragdoll), standing and crouching with their heights, walking and
// climbing, scripted moves and teleports. It reaches its parts and hands them out through IPlayer.
class Player final : public Engine::Component, public IPlayer, public IClimber {
public:
    // Matches the 0.3 seconds of the height tween, so change both together. A shorter guard would
    // accept a new posture while the height is still moving.
    static constexpr int kPostureGuardMilliseconds = 300;
    static constexpr float kPostureTweenSeconds = 0.3f;
    // Time between placing the body and arming the fall detector.
    static constexpr int kSpawnSettleMilliseconds = 100;
    static constexpr float kCatchAttachSeconds = 0.15f;
    static constexpr float kStunTurnSeconds = 0.25f;

    // Both modes receive the posture's speed, but only the one in current_ may move the player.
    Engine::Ref<WalkMovement> playerMovementWalk;
    Engine::Ref<ClimbMovement> playerMovementClimb;
    Engine::Ref<CameraComponent> playerCamera;
    Engine::Ref<Engine::SceneObject> itemsGrabber;  // objects holding the parts of the hands
    Engine::Ref<Engine::SceneObject> itemsSelector;
    Engine::Ref<Engine::SceneObject> itemsCrafter;
    Engine::Ref<Engine::SceneObject> weaponsRecharger;
    Engine::Ref<PlayerAnimator> playerAnimatorRef;  // "playerAnimator" in data
    Engine::Ref<PlayerRagDoll> ragDoll;
    // The posture picks one of these two for walking and climbing alike; there is no separate
    // climbing speed here.
    float movementSpeedStandUp = 4.0f;
    float movementSpeedBendDown = 1.5f;
    float heightStandUp = 1.2f;
    float heightBendDown = 0.4f;
    // Added to the standing height only, so 0.2 makes the standing goal 1.4 and leaves the crouch
    // at 0.4. SetHeightModifier also applies the change, while writing the field alone does not.
    float heightModifier = 0.0f;
    float stepOffsetStandup = 0.35f;
    float stepOffsetBendDown = 0.25f;
    // Local heights for the checkPositionForEnemies marker, with the same defaults as the body
    // heights. A changed body height does not alter them, so adjust them together.
    float positionToCheckVisibleForEnemiesHeightStandUp = 1.2f;
    float positionToCheckVisibleForEnemiesHeightBendDown = 0.4f;
    float positionFeetStandup = 0.0f;
    float positionFeetBendDown = 0.0f;
    // Limits only the upward sweep in CanStandup; the ray that follows it does not use this mask.
    uint32_t checkStandupLayers = 0;  // layer mask
    // The defaults are equal, so the camera's local target stays put in a crouch and the view
    // sinks only with the body.
    float eyesLocalPositionStandup = 0.4f;
    float eyesLocalPositionCrouch = 0.4f;
    Engine::Ref<Engine::SceneObject> zoneDetector;
    Engine::Ref<Engine::SceneObject> targetBehaviour;
    Engine::Ref<Engine::SceneObject> checkPositionForEnemies;
    Engine::Ref<Engine::SceneObject> playerFeetPosition;
    // Stun copies this object's local position to the camera target, so it must be placed in the
    // same local space as the eye heights.
    Engine::Ref<Engine::SceneObject> cameraPositionOnFall;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerMovementWalk", &Player::playerMovementWalk);
        f.Field("playerMovementClimb", &Player::playerMovementClimb);
        f.Field("playerCamera", &Player::playerCamera);
        f.Field("itemsGrabber", &Player::itemsGrabber);
        f.Field("itemsSelector", &Player::itemsSelector);
        f.Field("itemsCrafter", &Player::itemsCrafter);
        f.Field("weaponsRecharger", &Player::weaponsRecharger);
        // The only key that differs from its member, because playerAnimator is taken by the
        // IPlayer getter.
        f.Field("playerAnimator", &Player::playerAnimatorRef);
        f.Field("ragDoll", &Player::ragDoll);
        f.Field("movementSpeedStandUp", &Player::movementSpeedStandUp);
        f.Field("movementSpeedBendDown", &Player::movementSpeedBendDown);
        f.Field("heightStandUp", &Player::heightStandUp);
        f.Field("heightBendDown", &Player::heightBendDown);
        f.Field("heightModifier", &Player::heightModifier);
        f.Field("stepOffsetStandup", &Player::stepOffsetStandup);
        f.Field("stepOffsetBendDown", &Player::stepOffsetBendDown);
        f.Field("positionToCheckVisibleForEnemiesHeightStandUp",
                &Player::positionToCheckVisibleForEnemiesHeightStandUp);
        f.Field("positionToCheckVisibleForEnemiesHeightBendDown",
                &Player::positionToCheckVisibleForEnemiesHeightBendDown);
        f.Field("positionFeetStandup", &Player::positionFeetStandup);
        f.Field("positionFeetBendDown", &Player::positionFeetBendDown);
        f.Field("checkStandupLayers", &Player::checkStandupLayers);
        f.Field("eyesLocalPositionStandup", &Player::eyesLocalPositionStandup);
        f.Field("eyesLocalPositionCrouch", &Player::eyesLocalPositionCrouch);
        f.Field("zoneDetector", &Player::zoneDetector);
        f.Field("targetBehaviour", &Player::targetBehaviour);
        f.Field("checkPositionForEnemies", &Player::checkPositionForEnemies);
        f.Field("playerFeetPosition", &Player::playerFeetPosition);
        f.Field("cameraPositionOnFall", &Player::cameraPositionOnFall);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Player::timeAdapter);
        f.Inject(&Player::ctProvider);
        f.Inject(&Player::settings);
        // Posture changes work without this service; they just fire no button.
        f.InjectOptional(&Player::gameInputControllerManager);
    }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // --- ILiveDead
    Engine::Event<>& OnLive() override { return onLive_; }
    Engine::Event<>& OnKilledByEnemy() override { return onKilledByEnemy_; }
    Engine::Event<>& OnCatched() override { return onCatched_; }
    Engine::Event<>& OnDeadByAccident() override { return onDeadByAccident_; }
    // Catch and Stun do not test these flags themselves, so whoever starts a hold asks here first.
    bool CanBeCatched() const override { return canBeCatched_; }
    void SetCanBeCatched(bool value) override { canBeCatched_ = value; }
    bool CanBeStunned() const override { return canBeStunned_; }
    void SetCanBeStunned(bool value) override { canBeStunned_ = value; }

    // --- IClimber
    bool Climbing() const override { return climbing_; }
    void Climb() override;
    void EndClimb() override;

    // --- IPlayer
    IPlayerCamera* PlayerCamera() const override { return playerCamera.Get(); }
    // The result changes when a climb starts or ends and is null until Start, so callers should
    // ask again and not store it.
    IPlayerMovement* PlayerMovement() const override { return current_; }
    IPlayerAnimator* playerAnimator() const override { return playerAnimatorRef.Get(); }
    IItemsGrabber* ItemsGrabber() const override;
    IItemsSelector* ItemsSelector() const override;
    IItemsInteractor* ItemsInteractor() const override;
    IItemsCrafter* ItemsCrafter() const override;
    IWeaponsRecharger* WeaponsRecharger() const override;
    bool CanMove() const override;
    void SetCanMove(bool value) override;
    bool CanLook() const override;
    void SetCanLook(bool value) override;
    bool IsStanding() const override { return isStanding_; }
    bool Alive() const override { return alive_; }
    // Derived from the posture and not read from the movement, so it gives 4.0 or 1.5 by default
    // even while movement is blocked.
    float Speed() const override { return isStanding_ ? movementSpeedStandUp : movementSpeedBendDown; }
    void SetHeightModifier(float value) override;
    IA::IZoneDetector* ZoneDetector() const override;
    IA::ITarget* TargetBehaviour() const override;
    Engine::Transform& PlayerTransform() const override { return transform(); }
    Engine::Event<>& OnPlayerStun() override { return onPlayerStun_; }
    Engine::Event<>& OnGetHitEvent() override { return onGetHitEvent_; }
    Engine::Event<>& OnPlayerJumpscare() override { return onPlayerJumpscare_; }
    Engine::Task<> Spawn(Engine::Transform& spawnTransform, bool visible,
                         Engine::CancellationToken token) override;
    // Places the body and arms the fall detector but does not make the player alive or raise
    // OnLive. The overload above builds on it.
    Engine::Task<> Spawn(Engine::Vector3 pos, Engine::Vector3 euler, Engine::CancellationToken token);
    Engine::Task<> StandUp(Engine::CancellationToken token) override;
    Engine::Task<> BendDown(Engine::CancellationToken token) override;
    // Ask before StandUp, which does not look for a ceiling itself.
    bool CanStandup() override;
    // The list is taken by value so the coroutine owns it across its waits; the caller still has
    // to keep the transforms alive.
    Engine::Task<> MoveTo(std::vector<Engine::Transform*> path, Engine::CancellationToken token) override;
    Engine::Task<> MoveTo(Engine::Vector3 v, float duration, Engine::AnimationCurve curve,
                          Engine::CancellationToken token) override;
    void Teleport(Engine::Transform& targetTransform) override;
    Engine::Task<> LookAt(Engine::Vector3 position, Engine::CancellationToken token) override;
    Engine::Task<> JumpScare(Engine::Vector3 position, Engine::CancellationToken token) override;
    // Plays out the hit with the ragdoll and its camera but does not change Alive(). ForceDeath
    // adds that and the accident event.
    void GetHit() override;
    void Reset() override;
    void Restart() override;
    void Catch(Engine::Transform& transformToAttach, Engine::Vector3 offset) override;
    void Free() override;
    // Ends the stunned pose only; Free is what gives movement and look back.
    void RestoreFall() override;
    void ForceDeath() override;
    void Stun() override;
    void OnShoot(const std::string& triggerEventName) override;

    // Stays true for about 300 ms of real time after a change starts, the span in which StandUp
    // and BendDown are ignored.
    bool UpdatingHeight() const { return updatingHeight_; }

    Utils::ITimeAdapter* timeAdapter = nullptr;                                // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;                   // injected
    Zundrel::Data::ISettings* settings = nullptr;                              // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected when bound

private:
    // Raises OnLive (true) or OnKilledByEnemy (false) on every assignment, then stores the value.
    void SetAlive(bool value);
    // Sets the flag and the speeds but no heights, so each call needs UpdateHeight after it.
    void SetIsStanding(bool value);
    Engine::Task<> UpdateHeight();
    // Makes `next` current: the other mode is stopped and blocked, `next` allowed or blocked.
    void SwitchMovement(IPlayerMovement* next, bool allow);
    // May be called again at any time: it initializes the detector each time but adds the handler
    // only when none is registered.
    void ArmFallDetector();
    void OnFall();
    void DropItemAtOnce();
    void SetCarving(bool value);
    Engine::Task<> CatchAndAttach(Engine::Transform& transformToAttach, Engine::Vector3 offset);
    Engine::CharacterController* Controller() const;
    // Takes the posture just chosen, so standing up triggers the stand-up view and crouching the
    // other one.
    void FirePostureButton(bool standing);
    void SetLocalHeight(const Engine::Ref<Engine::SceneObject>& marker, float height);

    // Handed out by reference, so these events live exactly as long as the player, and listeners
    // must not keep the references longer.
    Engine::Event<> onLive_;
    Engine::Event<> onKilledByEnemy_;
    Engine::Event<> onDeadByAccident_;
    Engine::Event<> onCatched_;
    Engine::Event<> onGetHitEvent_;
    Engine::Event<> onPlayerStun_;
    Engine::Event<> onPlayerJumpscare_;
    // Not owned: it points into a component held by the references above, and only SwitchMovement
    // assigns it.
    IPlayerMovement* current_ = nullptr;  // the walk or the climb movement
    IPlayerFallDetector* fallDetector_ = nullptr;
    Engine::Ref<Engine::Component> fallDetectorOwner_;  // reads null once the detector is gone
    // True while OnFall is registered with the detector. It must change together with each add or
    // remove, or one fall could be handled twice.
    bool listeningToFall_ = false;
    // Reads true until Start clears it, so Alive() is meaningful only after Start.
    bool alive_ = true;
    // Both stay false until the full spawn has finished, so nothing should catch or stun a player
    // who is still being placed.
    bool canBeCatched_ = false;
    bool canBeStunned_ = false;
    bool climbing_ = false;
    bool isStanding_ = true;
    // Raised by UpdateHeight and lowered after its wait; it guards posture requests but not
    // SetHeightModifier.
    bool updatingHeight_ = false;
};

}  // namespace Zundrel::Game::Player
