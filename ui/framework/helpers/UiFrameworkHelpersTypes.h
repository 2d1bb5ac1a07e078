#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Views {

// Registers the view helper components and the show-view conditions (for scene files and injection).
void RegisterUiFrameworkHelpersTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views
