/*
 * Registers the polyline-riding cart component with the type registry under its scene name.
 */
#include "engine/rail/RailTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rail/RailCart.h"

namespace Zundrel::Engine {

void RegisterRailTypes(TypeRegistry& registry) {
    registry.RegisterComponent<RailPathCart>("RailPathCart");
}

}  // namespace Zundrel::Engine
