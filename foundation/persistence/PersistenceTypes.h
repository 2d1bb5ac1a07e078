#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Data::Persistence {

// The save back ends, data manager, persistent-data module and its installer, the parameter assets and the
// build's save settings, by the names scene and asset files use.
void RegisterFoundationPersistenceTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Data::Persistence
