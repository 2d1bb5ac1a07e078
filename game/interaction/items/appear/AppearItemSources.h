#pragma once

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/interface/IAppearItemSource.h"

namespace Zundrel::Game::Interaction {

// Hands out a live instance of an item from the level's item pools, and tells its listeners which.
class AppearItemAssetSource : public AppearItemSource {
public:
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> appearItemAsset;
    // The instance is already in play: always ask for an activated one.
    bool alreadyInScene = false;
    bool getItemActivated = false;
    bool includeActiveInstancesOfItem = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("appearItemAsset", &AppearItemAssetSource::appearItemAsset);
        f.Field("alreadyInScene", &AppearItemAssetSource::alreadyInScene);
        f.Field("getItemActivated", &AppearItemAssetSource::getItemActivated);
        f.Field("includeActiveInstancesOfItem", &AppearItemAssetSource::includeActiveInstancesOfItem);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AppearItemAssetSource::itemsFacade);
        f.Inject(&AppearItemAssetSource::ctProvider);
    }

    // Null (logged) without an item asset or when the pools have no instance of it; the spawn event
    // is raised only for an instance.
    Engine::SceneObject* GetItem() override;
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken>& OnSpawnItem() override {
        return onSpawnItem_;
    }
    void SetGrabbableItem(Engine::AssetRef<Scriptables::Items::ItemDataAsset> asset) {
        appearItemAsset = std::move(asset);
    }

    Scene::Spawn::IItemsFacade* itemsFacade = nullptr;        // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken> onSpawnItem_;
};

// Hands out an object placed in the level; it never raises the spawn event.
class AppearItemSceneSource : public AppearItemSource {
public:
    Engine::Ref<Engine::SceneObject> appearItem;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("appearItem", &AppearItemSceneSource::appearItem);
    }

    Engine::SceneObject* GetItem() override { return appearItem.Get(); }
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken>& OnSpawnItem() override {
        return onSpawnItem_;
    }

private:
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken> onSpawnItem_;
};

}  // namespace Zundrel::Game::Interaction
