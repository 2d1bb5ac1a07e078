/*
 * Registers the noise components as injectable types, each under a text name, so that they can be
 * created by name and have their injected fields filled.
 */
#include "game/world/noise/NoiseTypes.h"

#include "engine/di/Container.h"
#include "game/world/noise/ForceEnemyListenNoise.h"
#include "game/world/noise/NoiseManager.h"
#include "game/world/noise/NoiseProducers.h"

namespace Zundrel::Game::Environment::Noise {

void RegisterNoiseTypes(Engine::TypeRegistry& registry) {
    using Engine::RegisterInjectableComponent;
    // The text is independent of the C++ class name: a class can be renamed freely, but changing
    // its text breaks the scene files that use it.
    RegisterInjectableComponent<NoiseManager>(registry, "NoiseManager");
    RegisterInjectableComponent<SaveLastAlarmPosition>(registry, "SaveLastAlarmPosition");
    RegisterInjectableComponent<DoNoiseOnTriggerEnter>(registry, "DoNoiseOnTriggerEnter");
    RegisterInjectableComponent<DoNoiseOnPlayerTriggerEnter>(registry, "DoNoiseOnPlayerTriggerEnter");
    RegisterInjectableComponent<ForceEnemyListenNoiseEverySecondsInClosestTransform>(
        registry, "ForceEnemyListenNoiseEverySecondsInClosestTransform");
}

}  // namespace Zundrel::Game::Environment::Noise
