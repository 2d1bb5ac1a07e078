#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/IRandomObjectsProvider.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/interface/IAppearItemSource.h"

namespace Vorn::Code::Providers {

namespace Engine = Zundrel::Engine;

// One candidate spot of a named group.
struct SpawnDetails {
    std::string key;
    Engine::Ref<Engine::SceneObject> position;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("key", &SpawnDetails::key);
        f.Field("position", &SpawnDetails::position);
    }
};

// Named groups of candidate spots, built when created; gives a random spot of a group.
class RandomTransformObjectFromListProvider : public Engine::Component,
                                              public Interfaces::IRandomObjectsProvider {
public:
    std::vector<SpawnDetails> posibleSpawnPositionList;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("posibleSpawnPositionList", &RandomTransformObjectFromListProvider::posibleSpawnPositionList);
    }

    void Awake() override { OnCreated(); }

    Engine::Event<>& OnRandomObjectsListProviderReady() override { return onReady_; }
    // Reads the editor list into groups; an entry with an empty group name ends the read early.
    void Initialize() override;
    Engine::Transform* GetRandomTransformObject(int index, std::string& currentKey) override;

    const std::vector<std::string>& DictionaryKeys() const { return dictionaryKeys_; }
    // The spots of a group; null for an unknown group.
    const std::vector<Engine::Ref<Engine::SceneObject>>* Group(const std::string& key) const;

protected:
    virtual void OnCreated() { Initialize(); }

private:
    Engine::Event<> onReady_;
    std::unordered_map<std::string, std::vector<Engine::Ref<Engine::SceneObject>>>
        posibleSpawnPositionDictionary_;
    std::vector<std::string> dictionaryKeys_;
    std::vector<std::string> insertion_;  // group names in order of first appearance
};

// The same groups, with every spot switched off; a chosen spot is returned switched off.
class RandomUnactiveTransformObjectFromListProvider final : public RandomTransformObjectFromListProvider {
public:
    Engine::Transform* GetRandomTransformObject(int index, std::string& currentKey) override;

protected:
    void OnCreated() override;
};

// A list of items in an order shuffled when created; the n-th item's live instance on demand.
class AppearItemRandomizingListSource : public Zundrel::Game::Interaction::AppearItemSource,
                                        public Interfaces::IAppearItemListSource {
public:
    std::vector<Engine::AssetRef<Zundrel::Scriptables::Items::ItemDataAsset>> objectsToInstantiate;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsToInstantiate", &AppearItemRandomizingListSource::objectsToInstantiate);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AppearItemRandomizingListSource::itemsFacade);
        f.Inject(&AppearItemRandomizingListSource::ctProvider);
    }

    void Awake() override;

    int ObjectsCount() const override { return static_cast<int>(objectsToInstantiate.size()); }
    Engine::SceneObject* GetItem(int indexElement) override;
    // The first instance of the selected item, shown and handed out when it was still free.
    Engine::SceneObject* GetItem() override;
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken>& OnSpawnItem() override {
        return onSpawnItem_;
    }

    const std::string& SelectedItemAsset() const { return selectedItemAsset_; }

    Zundrel::Game::Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected
    Zundrel::Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

protected:
    virtual bool ActivateItem() const { return true; }

private:
    Engine::Event<Engine::SceneObject*, Engine::CancellationToken> onSpawnItem_;
    std::string selectedItemAsset_;  // empty until an indexed GetItem
};

// The same, leaving a free instance hidden and free.
class AppearUnactiveITemRandomizingListSource final : public AppearItemRandomizingListSource {
protected:
    bool ActivateItem() const override { return false; }
};

}  // namespace Vorn::Code::Providers

namespace Vorn::Code::Managers {

namespace Engine = Zundrel::Engine;

// At each level start pairs the n-th item of the list source with a random spot of the n-th group and
// announces it through a typed checkable event.
class SpawnItemFromRandomListProvider : public Engine::Component {
public:
    bool spawnAsAChildOfRandomTransformObject = false;
    std::string eventToAchieve;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spawnAsAChildOfRandomTransformObject",
                &SpawnItemFromRandomListProvider::spawnAsAChildOfRandomTransformObject);
        f.Field("eventToAchieve", &SpawnItemFromRandomListProvider::eventToAchieve);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SpawnItemFromRandomListProvider::gameRestarter);
        f.Inject(&SpawnItemFromRandomListProvider::checkableEventsProvider);
    }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    virtual void SpawnItemFromRandomList();
    void CreateAndPositioningElements() { SpawnItemFromRandomList(); }

    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;  // injected
    Zundrel::CheckableEvents::CheckableSceneObjectEventsProvider* checkableEventsProvider =
        nullptr;  // injected

protected:
    void Announce(Engine::SceneObject& item);
    void PutOnSpot(Engine::SceneObject& item, Engine::Transform& spot);
    bool HasParts() const { return appearItemListSource_ != nullptr && randomObjectsProvider_ != nullptr; }

    Interfaces::IAppearItemListSource* appearItemListSource_ = nullptr;
    Interfaces::IRandomObjectsProvider* randomObjectsProvider_ = nullptr;

private:
    void OnStartLevel() { SpawnItemFromRandomList(); }
    bool subscribed_ = false;
};

// The same, switching spot and item on; parents and announces only when asked to parent.
class SpawnAndActivateItemFromRandomList final : public SpawnItemFromRandomListProvider {
public:
    void SpawnItemFromRandomList() override;
};

// Where one kind of item goes.
struct SpawningPositioning {
    Engine::AssetRef<Zundrel::Scriptables::Items::ItemDataAsset> ItemDataAsset;
    Engine::Ref<Engine::SceneObject> SpawningContainer;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ItemDataAsset", &SpawningPositioning::ItemDataAsset);
        f.Field("SpawningContainer", &SpawningPositioning::SpawningContainer);
    }
};

// Moves the first announced item of a listed kind into that kind's container, then stops listening.
class SpawnedItemPlacer : public Engine::Component {
public:
    std::string eventToAchieve;
    std::vector<SpawningPositioning> spawningPositionings;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieve", &SpawnedItemPlacer::eventToAchieve);
        f.Field("spawningPositionings", &SpawnedItemPlacer::spawningPositionings);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SpawnedItemPlacer::checkableEventsProvider);
    }

    void OnEnable() override;
    void OnDisable() override;

    const std::vector<SpawningPositioning>& SpawningPositionings() const { return spawningPositionings; }
    virtual void OnAchieveEvent(Engine::SceneObject* const& object);
    // True when a positioning matched and the item was placed.
    virtual bool PlaceChildItem(Engine::SceneObject* object);
    bool Listening() const { return listened_ != nullptr; }

    Zundrel::CheckableEvents::CheckableSceneObjectEventsProvider* checkableEventsProvider =
        nullptr;  // injected

private:
    void StopListening();

    std::shared_ptr<Zundrel::CheckableEvents::ICheckableTypedEvent<Engine::SceneObject*>> listened_;
};

// Also places its own child at childIndex the first time it is enabled.
class SpawnedChildItemPlacerOnEnabled final : public SpawnedItemPlacer {
public:
    int childIndex = 0;

    template <class F>
    static void DeclareFields(F& f) {
        SpawnedItemPlacer::DeclareFields(f);
        f.Field("childIndex", &SpawnedChildItemPlacerOnEnabled::childIndex);
    }

    void OnEnable() override;
    bool HasItemBeenPlaced() const { return hasItemBeenPlaced_; }

private:
    bool hasItemBeenPlaced_ = false;
};

// Registers the random placement components for scene files.
void RegisterGameFlowPlacementTypes(Engine::TypeRegistry& registry);

}  // namespace Vorn::Code::Managers
