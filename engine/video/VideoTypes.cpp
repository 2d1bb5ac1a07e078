/*
 * Enters the video component and its clip asset in the type registry by name.
 */
#include "engine/video/VideoTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/video/VideoPlayer.h"

namespace Zundrel::Engine {

void RegisterVideoTypes(TypeRegistry& registry) {
    registry.RegisterComponent<VideoPlayer>("VideoPlayer");
    registry.RegisterAsset<VideoClip>("VideoClip");
}

}  // namespace Zundrel::Engine
