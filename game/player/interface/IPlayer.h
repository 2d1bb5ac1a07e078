#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "game/player/interface/ILiveDead.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Player {

class IPlayerCamera;
class IPlayerMovement;
class IItemsGrabber;
class IItemsSelector;
class IItemsInteractor;

// The player avatar: its parts, stance and life, spawn, stance changes, stun and release.
class IPlayer : public virtual Utils::ILiveDead {
public:
    virtual IPlayerCamera* PlayerCamera() const = 0;
    // The current movement mode (walk or climb).
    virtual IPlayerMovement* PlayerMovement() const = 0;
    virtual IItemsGrabber* ItemsGrabber() const = 0;
    virtual IItemsSelector* ItemsSelector() const = 0;
    // Null when the player has none.
    virtual IItemsInteractor* ItemsInteractor() const = 0;
    virtual bool CanMove() const = 0;
    virtual void SetCanMove(bool value) = 0;
    virtual bool CanLook() const = 0;
    virtual void SetCanLook(bool value) = 0;
    virtual bool IsStanding() const = 0;
    virtual bool Alive() const = 0;
    virtual Engine::Event<>& OnPlayerStun() = 0;
    // Places the player at the transform's pose, then makes it live.
    virtual Engine::Task<> Spawn(Engine::Transform& spawnTransform, bool visible,
                                 Engine::CancellationToken token) = 0;
    // Asking for the stance the player has, or during a change, ends at once.
    virtual Engine::Task<> StandUp(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> BendDown(Engine::CancellationToken token) = 0;
    // Whether there is room above the player to stand.
    virtual bool CanStandup() = 0;
    // Release after a catch or a stun: movement and look back.
    virtual void Free() = 0;
    // First step of the stun recovery.
    virtual void RestoreFall() = 0;
};

}  // namespace Zundrel::Game::Player
