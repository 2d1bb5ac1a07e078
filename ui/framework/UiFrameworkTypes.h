#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Views {

// Registers every view, popup and presenter component of the view framework (for scene files and
// injection).
void RegisterUiFrameworkTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Views
