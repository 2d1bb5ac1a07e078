#pragma once

namespace Zundrel::Engine {

class TypeRegistry;

// Registers every UI component and asset type under the name scene files use.
void RegisterUiTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
