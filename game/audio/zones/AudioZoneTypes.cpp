/*
 * Registers the audio zone component and its controller.
 */
#include "game/audio/zones/AudioZoneTypes.h"

#include "engine/di/Container.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/zones/AudioZones.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Zundrel::Game::Audio {

void RegisterAudioZoneTypes(Engine::TypeRegistry& registry) {
    // AudioZone declares no injections, so plain registration is enough; the controller has three
    // injected services and needs the injectable form.
    registry.RegisterComponent<AudioZone>("AudioZone");
    Engine::RegisterInjectableComponent<AudioZonesController>(registry, "AudioZonesController");
}

}  // namespace Zundrel::Game::Audio
