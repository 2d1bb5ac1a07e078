#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/flow/interface/IItemSpawnService.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/flow/items/ItemSpawnDataAsset.h"

namespace Zundrel::Game::Scene::Spawn {

// The list of all items the game knows; it, not the level's list, decides what a game makes.
class ItemSourceService final : public Engine::Component, public IItemSourceService {
public:
    std::vector<Engine::AssetRef<Scriptables::Items::ItemDataAsset>> items;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("items", &ItemSourceService::items);
    }

    void Awake() override;
    const std::vector<Scriptables::Items::IItemData*>& Items() const override { return views_; }

private:
    std::vector<Scriptables::Items::IItemData*> views_;  // built once, when created
};

// One instance of an item and whether it has been handed out (which lasts for the game).
struct GamePlayItem {
    Engine::Ref<Engine::SceneObject> itemInstance;  // dies with the game scene
    bool isActive = false;

    // Marks the instance as handed out, whatever the value, and shows or hides it.
    void SetActive(bool value);
};

// The per-item pools of the current game.
class ItemSpawnService final : public Engine::Component, public IItemSpawnService {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ItemSpawnService::factory);
    }

    void Spawn(IItemSourceService& source) override;
    Engine::SceneObject* GetItem(const Scriptables::Items::IItemData& item, bool active,
                                 bool includeActive) override;

    // The pool of an item name; null when the item was not made in this game.
    const std::vector<GamePlayItem>* Pool(const std::string& itemName) const;
    // The items root of the current game; null before the first game or after its scene went.
    Engine::SceneObject* Parent() const { return parent_.Get(); }

    Utils::IZundrelFactory* factory = nullptr;  // injected

private:
    // A hidden, not handed-out copy of the item's template; false when none could be made.
    bool InstantiateItem(const Scriptables::Items::IItemData& item, std::vector<GamePlayItem>& pool);

    IItemSourceService* itemSourceService_ = nullptr;
    std::unordered_map<std::string, std::vector<GamePlayItem>> itemInstances_;
    Engine::Ref<Engine::SceneObject> parent_;
};

// Lays the items of a level out at the start of each game and hands out their live instances.
class ItemsFacade final : public Engine::Component, public IItemsFacade {
public:
    Engine::Ref<ItemSpawnService> itemsSpawnService;
    Engine::Ref<ItemSourceService> itemsSourceService;
    Engine::AssetRef<Items::Spawn::ItemSpawnDataAsset> itemsSpawnData;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemsSpawnService", &ItemsFacade::itemsSpawnService);
        f.Field("itemsSourceService", &ItemsFacade::itemsSourceService);
        f.Field("itemsSpawnData", &ItemsFacade::itemsSpawnData);
    }

    void OnStartGame() override;
    Scriptables::Items::IItemData* GetItem(const std::string& itemName) override;
    Engine::SceneObject* GetGameplayItem(const std::string& itemName, bool activated,
                                         bool includeActive) override;

private:
    void PlaceItems(const std::vector<Scriptables::Items::IItemData*>& items);
    void SpawnItemForGameplay(Scriptables::Items::IItemData& item,
                              const Scriptables::Spawn::ItemSpawnPositionData& at,
                              const std::unordered_map<std::string, Engine::SceneObject*>& holders);
    bool HasServices() const;
};

// Registers the item and puzzle assets and the item spawning components for scene and asset files.
void RegisterGameFlowItemsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Scene::Spawn
