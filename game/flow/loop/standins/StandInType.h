#pragma once

#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"

namespace Zundrel::Game::StandIns {

// A stand-in by the name scene files give it, and how to register it under that name: stand-ins are
// registered only where the data still names them.
struct StandInType {
    const char* name;
    void (*registerType)(Engine::TypeRegistry& registry, const char* name);
};

template <class T>
void RegisterStandIn(Engine::TypeRegistry& registry, const char* name) {
    registry.RegisterComponent<T>(name);
}

template <class T>
void RegisterInjectableStandIn(Engine::TypeRegistry& registry, const char* name) {
    Engine::RegisterInjectableComponent<T>(registry, name);
}

}  // namespace Zundrel::Game::StandIns
