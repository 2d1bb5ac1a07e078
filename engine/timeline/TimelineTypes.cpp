/*
 * Registers the timeline's two component types and its asset type with a type registry, each under
 * its class name.
 */
#include "engine/timeline/TimelineTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/timeline/PlayableDirector.h"

namespace Zundrel::Engine {

void RegisterTimelineTypes(TypeRegistry& registry) {
    registry.RegisterComponent<PlayableDirector>("PlayableDirector");
    registry.RegisterComponent<SignalReceiver>("SignalReceiver");
    registry.RegisterAsset<TimelineAsset>("TimelineAsset");
}

}  // namespace Zundrel::Engine
