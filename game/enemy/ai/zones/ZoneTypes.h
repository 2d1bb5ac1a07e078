#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Scene {

// The zone graph, the zone detectors, the location changer, zone confinement and the layout helpers.
void RegisterEnemyZoneTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Scene
