#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/events/Event.h"
#include "game/player/interface/ILiveDead.h"

namespace Zundrel::Engine {
class Transform;
}
namespace Zundrel::Game::IA {
class IZoneDetector;
class ITarget;
}  // namespace Zundrel::Game::IA

namespace Zundrel::Game::Player {

class IPlayerCamera;
class IPlayerMovement;
class IPlayerAnimator;
class IItemsGrabber;
class IItemsSelector;
class IItemsInteractor;
class IItemsCrafter;
class IWeaponsRecharger;

// The player avatar: its parts, stance and life, spawn, stance changes, scripted moves, catch, stun,
// death and release.
class IPlayer : public virtual Utils::ILiveDead {
public:
    virtual IPlayerCamera* PlayerCamera() const = 0;
    // The current movement mode (walk or climb).
    virtual IPlayerMovement* PlayerMovement() const = 0;
    virtual IPlayerAnimator* playerAnimator() const = 0;
    virtual IItemsGrabber* ItemsGrabber() const = 0;
    virtual IItemsSelector* ItemsSelector() const = 0;
    // Null when the player has none.
    virtual IItemsInteractor* ItemsInteractor() const = 0;
    virtual IItemsCrafter* ItemsCrafter() const = 0;
    virtual IWeaponsRecharger* WeaponsRecharger() const = 0;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool value) = 0;
    virtual bool CanLook() const = 0;
    virtual void SetCanLook(bool value) = 0;
    virtual bool IsStanding() const = 0;
    virtual bool Alive() const = 0;
    // The walking speed of the current stance.
    virtual float Speed() const = 0;
    // Extra standing height; starts a height update.
    virtual void SetHeightModifier(float value) = 0;
    virtual IA::IZoneDetector* ZoneDetector() const = 0;
    // What enemies see and catch.
    virtual IA::ITarget* TargetBehaviour() const = 0;
    virtual Engine::Transform& PlayerTransform() const = 0;
    virtual Engine::Event<>& OnPlayerStun() = 0;
    virtual Engine::Event<>& OnGetHitEvent() = 0;
    virtual Engine::Event<>& OnPlayerJumpscare() = 0;
    // Places the player at the transform's pose, then makes it live.
    virtual Engine::Task<> Spawn(Engine::Transform& spawnTransform, bool visible,
                                 Engine::CancellationToken token) = 0;
    // Asking for the stance the player has, or during a change, ends at once.
    virtual Engine::Task<> StandUp(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> BendDown(Engine::CancellationToken token) = 0;
    // Whether there is room above the player to stand.
    virtual bool CanStandup() = 0;
    // Scripted walk along the path, 0.5 s per waypoint; nothing when not alive.
    virtual Engine::Task<> MoveTo(std::vector<Engine::Transform*> path, Engine::CancellationToken token) = 0;
    // Scripted move to a point along the curve.
    virtual Engine::Task<> MoveTo(Engine::Vector3 v, float duration, Engine::AnimationCurve curve,
                                  Engine::CancellationToken token) = 0;
    // Immediate placement; looking allowed, moving left as it was.
    virtual void Teleport(Engine::Transform& targetTransform) = 0;
    // Turns the camera to the point over 0.2 s.
    virtual Engine::Task<> LookAt(Engine::Vector3 position, Engine::CancellationToken token) = 0;
    // The enemy's kill.
    virtual Engine::Task<> JumpScare(Engine::Vector3 position, Engine::CancellationToken token) = 0;
    // Death by hit: ragdoll.
    virtual void GetHit() = 0;
    // End-of-day clean-up.
    virtual void Reset() = 0;
    // Start-of-day re-arming of the fall detector.
    virtual void Restart() = 0;
    // An enemy holds the player; the camera goes to the transform plus offset.
    virtual void Catch(Engine::Transform& transformToAttach, Engine::Vector3 offset) = 0;
    // Release after a catch or a stun: movement and look back.
    virtual void Free() = 0;
    // First step of the stun recovery.
    virtual void RestoreFall() = 0;
    // Accidental death.
    virtual void ForceDeath() = 0;
    // Knocked down.
    virtual void Stun() = 0;
    // Fires the named trigger of the shooting arm.
    virtual void OnShoot(const std::string& triggerEventName) = 0;
};

}  // namespace Zundrel::Game::Player
