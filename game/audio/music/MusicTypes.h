/*
 * Declares the call that registers the music components.
 */
#pragma once

namespace Zundrel::Engine {
class TypeRegistry;
}

namespace Zundrel::Game::Audio {

void RegisterMusicTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Audio
