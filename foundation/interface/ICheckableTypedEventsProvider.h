#pragma once

#include <memory>
#include <string>

#include "foundation/interface/ICheckableEvent.h"

namespace Zundrel::Engine {
class SceneObject;
}
namespace Zundrel::Scriptables::Items {
class IAssetData;
}

namespace Zundrel::CheckableEvents {

// Typed flags by name, found or created as the simple provider does, without an add notification.
template <typename T>
class ICheckableTypedEventsProvider {
public:
    virtual ~ICheckableTypedEventsProvider() = default;

    virtual std::shared_ptr<ICheckableTypedEvent<T>> GetCheckableEvent(const std::string& name) = 0;
    // Forgets every event, silently, as the simple provider does.
    virtual void Reset() = 0;
};

// The typed providers the game binds (by value type): int, float, bool, string, scene object and item or
// puzzle asset. Only the asset one is reset at the end of each game.
using CheckableIntEventsProvider = ICheckableTypedEventsProvider<int>;
using CheckableFloatEventsProvider = ICheckableTypedEventsProvider<float>;
using CheckableBoolEventsProvider = ICheckableTypedEventsProvider<bool>;
using CheckableStringEventsProvider = ICheckableTypedEventsProvider<std::string>;
using CheckableSceneObjectEventsProvider = ICheckableTypedEventsProvider<Engine::SceneObject*>;
using CheckableAssetEventsProvider = ICheckableTypedEventsProvider<const Scriptables::Items::IAssetData*>;

}  // namespace Zundrel::CheckableEvents
