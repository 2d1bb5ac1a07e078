#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
}

namespace Zundrel::Game::Interaction {

// Gives the object that is to appear.
class IAppearItemSource {
public:
    virtual ~IAppearItemSource() = default;
    virtual Engine::SceneObject* GetItem() = 0;
};

// Base of the item sources that make an item appear; asset sources also raise a spawn event.
class AppearItemSource : public Engine::Component, public IAppearItemSource {
public:
    Engine::SceneObject* GetItem() override = 0;
    virtual Engine::Event<Engine::SceneObject*, Engine::CancellationToken>& OnSpawnItem() = 0;
};

}  // namespace Zundrel::Game::Interaction
