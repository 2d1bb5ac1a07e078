#pragma once

namespace Zundrel::Engine {

class TypeRegistry;

// The rail cart.
void RegisterRailTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
