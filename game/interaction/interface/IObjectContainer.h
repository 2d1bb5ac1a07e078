#pragma once

#include <vector>

#include "engine/events/Event.h"

namespace Zundrel::Game::Interaction {

// A place in the level that keeps the list of what lies in it.
template <class T>
class IObjectContainer {
public:
    virtual ~IObjectContainer() = default;
    // What lies in it now, in the order it came.
    virtual std::vector<T*> Objects() const = 0;
    // Appends and raises OnAddedItem.
    virtual void Add(T* t) = 0;
    // Removes the first occurrence and raises OnRemovedItem.
    virtual void Remove(T* t) = 0;
    virtual Engine::Event<T*>& OnAddedItem() = 0;
    virtual Engine::Event<T*>& OnRemovedItem() = 0;
};

}  // namespace Zundrel::Game::Interaction
