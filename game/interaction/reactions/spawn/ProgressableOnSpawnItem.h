#pragma once

#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/net/MeshFilter.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/interactables/progressable/InteractablesProgressable.h"
#include "game/interaction/items/appear/AppearItemSources.h"

// The item chain: places where, one after another, an item turns up; each item handed out advances it.
namespace Zundrel::Game::Interaction {

// One place of the chain: its source hands out an item once, and that advances the chain.
class InteractableProgressableOnAppearItem : public InteractableProgressableBase<Engine::SceneObject*> {
public:
    Engine::Ref<AppearItemAssetSource> source;
    Engine::AssetRef<Engine::Mesh> mesh;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactables", &InteractableProgressableOnAppearItem::interactables);
        f.Field("source", &InteractableProgressableOnAppearItem::source);
        f.Field("mesh", &InteractableProgressableOnAppearItem::mesh);
    }

    void Initialize() override;
    // Replaces the item its source hands out.
    void SetItemAsset(std::shared_ptr<const Scriptables::Items::ItemDataAsset> item);
    const Engine::AssetRef<Engine::Mesh>& GetMesh() const { return mesh; }

private:
    void OnSpawnItem(Engine::SceneObject* item, Engine::CancellationToken token);
};

// The places of the chain, from its editor list in order.
class InteractablesProgressableSourceOnSpawnItem
    : public InteractablesProgressableSource<Engine::SceneObject*> {
public:
    std::vector<InteractableProgressableOnAppearItem> interactableProgressableOnAppearItems;

    template <class F>
    static void DeclareFields(F& f) {
        InteractablesProgressableSource::DeclareFields(f);
        f.Field("interactableProgressableOnAppearItems",
                &InteractablesProgressableSourceOnSpawnItem::interactableProgressableOnAppearItems);
    }

    void Initialize() override;
    // The picked place of that index as this chain's kind; null past the pick.
    InteractableProgressableOnAppearItem* PickedPlace(int id);
};

// The chain; after each step that switched a place on it tells which item appeared and that place's index.
class InteractablesProgressableOnSpawnItem : public InteractablesProgressableBase<Engine::SceneObject*> {
public:
    Engine::Ref<InteractablesProgressableSourceOnSpawnItem> source;

    template <class F>
    static void DeclareFields(F& f) {
        InteractablesProgressableBase::DeclareFields(f);
        f.Field("source", &InteractablesProgressableOnSpawnItem::source);
    }

    InteractablesProgressableSourceOnSpawnItem* Source() const override { return source.Get(); }
    Engine::Event<Engine::SceneObject*, int>& OnSpawnItem() { return onSpawnItem_; }

protected:
    void OnProgress(Engine::SceneObject* t) override { onSpawnItem_.Invoke(t, ProgressValue()); }

private:
    Engine::Event<Engine::SceneObject*, int> onSpawnItem_;
};

// Base of the components that hear a chain's steps.
class InteractablesProgressableSpawnListener : public Engine::Component {
public:
    Engine::Ref<InteractablesProgressableOnSpawnItem> progressable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("progressable", &InteractablesProgressableSpawnListener::progressable);
    }

    void Awake() override;
    void OnDestroy() override;
    virtual void OnSpawnItem(Engine::SceneObject* item, int id) = 0;

protected:
    // The picked place of that index, or null with the reason logged.
    InteractableProgressableOnAppearItem* Place(int id) const;

private:
    Engine::Ref<InteractablesProgressableOnSpawnItem> subscribed_;
};

// The item that appeared takes the mesh of the place just switched on.
class InteractablesProgressableEventChangeMeshOnSpawnItem : public InteractablesProgressableSpawnListener {
public:
    void OnSpawnItem(Engine::SceneObject* item, int id) override;
};

// The place just switched on will hand out the next hidden item.
class InteractablesProgressableEventUpdateNextItemAssetOnSpawnItem
    : public InteractablesProgressableSpawnListener {
public:
    std::vector<Engine::AssetRef<Scriptables::Items::ItemDataAsset>> hiddenItems;

    template <class F>
    static void DeclareFields(F& f) {
        InteractablesProgressableSpawnListener::DeclareFields(f);
        f.Field("hiddenItems", &InteractablesProgressableEventUpdateNextItemAssetOnSpawnItem::hiddenItems);
    }

    void OnSpawnItem(Engine::SceneObject* item, int id) override;
};

}  // namespace Zundrel::Game::Interaction
