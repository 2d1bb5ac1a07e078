/*
 * Makes Sdk::SdkSettings known to the given registry as an asset type, under the name
 * "SdkSettings".
 */
#include "engine/sdk/SdkTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/sdk/SdkSettings.h"

namespace Zundrel::Engine {

void RegisterSdkTypes(TypeRegistry& registry) {
    registry.RegisterAsset<Sdk::SdkSettings>("SdkSettings");
}

}  // namespace Zundrel::Engine
