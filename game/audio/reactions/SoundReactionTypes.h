/*
 * Declares the registration of the sound reaction components, forward-declaring the registry.
 */
#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Audio {

void RegisterSoundReactionTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Audio
