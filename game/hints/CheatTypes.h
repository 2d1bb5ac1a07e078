#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Data::Progression::Cheat {

// The cheat manager, its elements, position providers and reactions, and the radars, for scene files.
void RegisterCheatAndRadarTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Data::Progression::Cheat
