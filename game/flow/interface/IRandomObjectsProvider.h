#pragma once

#include <string>
#include <vector>

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
class Transform;
}  // namespace Zundrel::Engine

namespace Vorn::Code::Interfaces {

// Named groups of candidate spots; gives one spot of a group at random.
class IRandomObjectsProvider {
public:
    virtual ~IRandomObjectsProvider() = default;
    virtual Zundrel::Engine::Event<>& OnRandomObjectsListProviderReady() = 0;
    virtual void Initialize() = 0;
    // A random spot of the index-th group, whose name goes to currentKey; null (and "") past the groups.
    virtual Zundrel::Engine::Transform* GetRandomTransformObject(int index, std::string& currentKey) = 0;
};

// A shuffled list of items that appear one by one.
class IAppearItemListSource {
public:
    virtual ~IAppearItemListSource() = default;
    virtual int ObjectsCount() const = 0;
    // The live instance of the index-th item; null past the list.
    virtual Zundrel::Engine::SceneObject* GetItem(int indexElement) = 0;
};

}  // namespace Vorn::Code::Interfaces
