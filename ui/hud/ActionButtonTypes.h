#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Views {

// The action button responses, for scene files.
void RegisterActionButtonTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views
