#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Audio {

// The audio provider, by the name its template gives it.
void RegisterAudioProviderTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Audio
