#pragma once

namespace Zundrel::Engine {

class TypeRegistry;

// PlayableDirector, SignalReceiver and TimelineAsset.
void RegisterTimelineTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
