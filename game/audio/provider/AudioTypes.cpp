/*
 * Registers AudioManagerProvider with the type registry as an injectable component, under a string
 * equal to its class name.
 */
#include "game/audio/provider/AudioTypes.h"

#include "engine/di/Container.h"
#include "game/audio/provider/AudioManagerProvider.h"

namespace Zundrel::Game::Audio {

void RegisterAudioProviderTypes(Engine::TypeRegistry& registry) {
    Engine::RegisterInjectableComponent<AudioManagerProvider>(registry, "AudioManagerProvider");
}

}  // namespace Zundrel::Game::Audio
