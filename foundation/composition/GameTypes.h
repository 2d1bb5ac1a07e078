#pragma once

#include "engine/core/TypeRegistry.h"

namespace Zundrel::Composition {

// Registers, for scene files, every component and asset type of the game's areas that exist, with the
// composition root's installers. The runner calls it next to the engine modules' own; stand-ins are
// registered apart, where data names them (standins/StandIns.h).
void RegisterGameTypes(Engine::TypeRegistry& registry);

// Names the project's layers (Items 8, CameraOverlayItems 9, HUD 10, Walls 11); RegisterGameTypes does it
// too.
void NameGameLayers();

}  // namespace Zundrel::Composition
