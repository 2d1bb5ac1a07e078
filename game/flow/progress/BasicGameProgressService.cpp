/*
 * Throws for both requests that need a mission, since this service holds none; the second throws
 * at the call itself, not through the returned task.
 */
#include "game/flow/progress/BasicGameProgressService.h"

#include <stdexcept>

namespace Zundrel::Data::Progression {

IGameProgressItem* BasicGameProgressService::CurrentGame() {
    throw std::logic_error("BasicGameProgressService has no current game (not supported)");
}

Engine::Task<> BasicGameProgressService::OnStartLocation(Game::Scene::Location, Engine::CancellationToken) {
    throw std::logic_error("BasicGameProgressService cannot start a location (not supported)");
}

}  // namespace Zundrel::Data::Progression
