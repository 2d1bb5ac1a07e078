#pragma once

namespace Zundrel::Engine {

class TypeRegistry;

// VideoPlayer and VideoClip.
void RegisterVideoTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
