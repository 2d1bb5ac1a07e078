#pragma once

namespace Zundrel::Engine {

class TypeRegistry;

// Registers the SDK stand-ins' settings asset (SdkSettings).
void RegisterSdkTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
