#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "game/enemy/ai/interface/Location.h"

namespace Zundrel::Data::Progression {

// One mission of a game.
class IGameProgressItem {
public:
    virtual ~IGameProgressItem() = default;
    // Where the mission begins.
    virtual Game::Scene::Location StartLocation() const = 0;
};

// The progress of a game, told when it and each of its days begin. Declared for the composition root; its
// area adds the operations.
class IGameProgressService {
public:
    virtual ~IGameProgressService() = default;

    // The current mission; services without missions fail with a not-supported error.
    virtual IGameProgressItem* CurrentGame() = 0;
    // Starts the mission that begins at the location.
    virtual Engine::Task<> OnStartLocation(Game::Scene::Location location,
                                           Engine::CancellationToken token) = 0;
};

}  // namespace Zundrel::Data::Progression
