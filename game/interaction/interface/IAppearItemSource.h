#pragma once

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
}
namespace Zundrel::Scriptables::Items {
class ItemDataAsset;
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

// A source that hands out live instances of an item asset; the asset may be replaced during play.
class IAppearItemAssetSource {
public:
    virtual ~IAppearItemAssetSource() = default;
    virtual void SetGrabbableItem(std::shared_ptr<const Scriptables::Items::ItemDataAsset> asset) = 0;
};

}  // namespace Zundrel::Game::Interaction
