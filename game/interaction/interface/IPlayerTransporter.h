#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace Zundrel::Engine {
class Transform;
}

namespace Zundrel::Game::Environment {

// Something that carries the player (a lift, a cart). Trigger volumes and puzzles release the carried
// player through it, and act only while it carries one.
class IPlayerTransporter {
public:
    virtual ~IPlayerTransporter() = default;

    virtual bool TransportingPlayer() const = 0;
    virtual void SetTransportingPlayer(bool value) = 0;
    // Attaches the player to the transform; nothing while a player is already carried.
    virtual Engine::Task<> BeginTransport(Engine::Transform& transformToAttachPlayer,
                                          Engine::CancellationToken cancellationToken) = 0;
    // Detaches the carried player and puts it at the transform; nothing when nobody is carried.
    virtual void FreePlayer(Engine::Transform& transformWhereLeavePlayer) = 0;
};

}  // namespace Zundrel::Game::Environment
