#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Game::Localization {

// Registers LocalizationService, LocalizationReplaceByValue and LocalizeObject for scene files.
void RegisterFoundationLocalizationTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Localization
