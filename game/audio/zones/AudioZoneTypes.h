/*
 * Declares the registration of the audio zone components, forward-declaring the registry.
 */
#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Audio {

void RegisterAudioZoneTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Audio
