/*
 * Creates the item instances of a game and lays them out in the level. ItemSourceService turns its
 * asset list into pointers, ItemSpawnService keeps a pool of instances per item name, and
 * ItemsFacade joins the two. OnStartGame fills the pools, prepares the places of the level's items
 * and then puts at most one instance per source entry at a randomly drawn position. That order
 * matters, because placing takes instances from the pools and reads the prepared positions. Later
 * requests reach the same pools by name through GetGameplayItem, and a pool grows when it has no
 * free instance.
 */
#include "game/flow/items/ItemsFacade.h"

#include <exception>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "game/flow/interface/PuzleDataAsset.h"
#include "game/flow/items/ItemSpawnRouteCondition.h"

namespace Zundrel::Game::Scene::Spawn {

using Scriptables::Items::IItemData;

void ItemSourceService::Awake() {
    views_.clear();
    views_.reserve(items.size());
    for (const auto& item : items) {
        // Entries are not filtered here, so the loops over Items() test each pointer for null
        // before using it.
        views_.push_back(Scriptables::Items::Modifiable(item));
    }
}

void GamePlayItem::SetActive(bool value) {
    // Hiding an instance does not give it back: with the flag set, GetItem passes over it unless
    // includeActive is true.
    isActive = true;
    if (Engine::SceneObject* instance = itemInstance.Get()) {
        instance->SetActive(value);
    }
}

void ItemSpawnService::Spawn(IItemSourceService& source) {
    itemSourceService_ = &source;
    // Forgets the pools of the previous game without destroying their objects.
    itemInstances_.clear();
    itemInstances_.reserve(source.Items().size());
    Engine::SceneObject& root = world().CreateObject("CurrentItems");
    parent_ = &root;
    for (IItemData* item : source.Items()) {
        // A skipped item gets no pool at all, so GetItem returns null for it for the rest of the
        // game, even if CanSpawn turns true later.
        if (item == nullptr || item->Template() == nullptr || !item->CanSpawn()) {
            continue;
        }
        // The lookup creates the pool even for a start amount of 0, so GetItem can still make such
        // an item on demand. Source items with the same name share one pool.
        std::vector<GamePlayItem>& pool = itemInstances_[item->Name()];
        // The current size counts because the pool may be shared: with 2 instances present and an
        // amount of 3, room for 5 is reserved. The max keeps a negative amount from becoming a
        // huge size_t.
        pool.reserve(pool.size() + static_cast<size_t>(std::max(0, item->StartItemAmount())));
        for (int i = 0; i < item->StartItemAmount(); ++i) {
            if (!InstantiateItem(*item, pool)) {
                // Stops at the first failure, so a template that cannot be instantiated is logged
                // once and not once per copy.
                break;
            }
        }
        for (GamePlayItem& instance : pool) {
            if (Engine::SceneObject* object = instance.itemInstance.Get()) {
                // Only the copies made during Spawn are put under the root here; GetItem does not
                // do this for those it adds later.
                object->transform().SetParent(&root.transform());
            }
        }
    }
}

// Takes the first instance not yet handed out, or simply the first one when includeActive is true,
// and makes a new one if that finds nothing. With two instances both handed out, includeActive
// false grows the pool to three, while true returns the first. With active false the instance is
// not marked, so the next call can return the same one.
Engine::SceneObject* ItemSpawnService::GetItem(const IItemData& item, bool active, bool includeActive) {
    auto found = itemInstances_.find(item.Name());
    if (found == itemInstances_.end()) {
        return nullptr;
    }
    std::vector<GamePlayItem>& pool = found->second;
    GamePlayItem* taken = nullptr;
    for (GamePlayItem& instance : pool) {
        if (includeActive || !instance.isActive) {
            taken = &instance;
            break;
        }
    }
    if (taken == nullptr) {
        if (!InstantiateItem(item, pool)) {
            return nullptr;
        }
        // Taken only after the append, which may have moved the pool's elements.
        taken = &pool.back();
    }
    // Showing the instance runs its components, which may ask for more instances and grow the pool.
    const Engine::Ref<Engine::SceneObject> instance = taken->itemInstance;
    // An instance handed out earlier is returned as it is; if it was hidden since, it stays hidden
    // even when active is true.
    if (!taken->isActive && active) {
        taken->SetActive(true);
    }
    return instance.Get();
}

const std::vector<GamePlayItem>* ItemSpawnService::Pool(const std::string& itemName) const {
    auto found = itemInstances_.find(itemName);
    return found != itemInstances_.end() ? &found->second : nullptr;
}

bool ItemSpawnService::InstantiateItem(const IItemData& item, std::vector<GamePlayItem>& pool) {
    const auto source = item.Template();
    if (source == nullptr) {
        return false;
    }
    // Reported here and not thrown, so the level still starts, though without instances.
    if (factory == nullptr) {
        Engine::Log::Error("ItemSpawnService on '" + gameObject().name +
                           "': no IZundrelFactory was injected; item '" + item.Name() + "' gets no instance");
        return false;
    }
    // A standard exception from the factory becomes a logged false, so one broken template does
    // not keep the other items from being made.
    try {
        Engine::SceneObject& instance = factory->InstantiateTemplate(*source);
        // Hidden before it enters the pool; GamePlayItem::SetActive shows it when it is handed
        // out.
        instance.SetActive(false);
        pool.push_back(GamePlayItem{&instance, false});
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("ItemSpawnService: item '" + item.Name() + "' (field 'Template', '" +
                           source->path + "') could not be instantiated: " + e.what());
        return false;
    }
}

bool ItemsFacade::HasServices() const {
    if (itemsSpawnService.Get() == nullptr || itemsSourceService.Get() == nullptr) {
        Engine::Log::Error("ItemsFacade on '" + gameObject().name +
                           "': field 'itemsSpawnService' or 'itemsSourceService' refers to nothing");
        return false;
    }
    return true;
}

void ItemsFacade::OnStartGame() {
    if (itemsSpawnData == nullptr) {
        Engine::Log::Error("No se ha encontrado el ItemSpawnerEditor");
        return;
    }
    if (!HasServices()) {
        return;
    }
    ItemSourceService& source = *itemsSourceService;
    itemsSpawnService->Spawn(source);
    for (const Items::Spawn::ItemSpawnLocation& entry : itemsSpawnData->items) {
        // Builds the position views and must run before PlaceItems, which passes over a place that
        // has none.
        entry.GameInitialize();
    }
    PlaceItems(source.Items());
}

void ItemsFacade::PlaceItems(const std::vector<IItemData*>& items) {
    // Holders are looked up once per game, not once per item.
    std::unordered_map<std::string, Engine::SceneObject*> holders;
    for (auto* holder : world().FindObjectsOfType<Items::Spawn::ItemSpawnHolderInfo>(true)) {
        if (!holder->guid.empty()) {
            // When two holders share a guid, emplace keeps the first one found and ignores the
            // other.
            holders.emplace(holder->guid, &holder->gameObject());
        }
    }
    for (IItemData* item : items) {
        if (item == nullptr || item->StartItemAmount() == 0) {
            continue;
        }
        auto& places = item->Locations();
        // Without places there is no index to draw, so the item stays in its pool, hidden.
        if (places.empty()) {
            continue;
        }
        // The place is drawn before it is checked, so a place without positions leaves the item out.
        const auto& place =
            places[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(places.size())))];
        const auto& positions = place.ItemPositions();
        if (!positions.has_value() || positions->empty() || !item->CanSpawn()) {
            continue;
        }
        // The draw relies on Range leaving out its upper bound: with 3 positions the index has to
        // be 0, 1 or 2.
        const auto& at =
            (*positions)[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(positions->size())))];
        SpawnItemForGameplay(*item, at, holders);
    }
}

void ItemsFacade::SpawnItemForGameplay(IItemData& item, const Scriptables::Spawn::ItemSpawnPositionData& at,
                                       const std::unordered_map<std::string, Engine::SceneObject*>& holders) {
    // Asks for an instance that was not handed out before and shows it at once. It is parented and
    // moved only afterwards, so code that runs on activation sees the earlier transform.
    Engine::SceneObject* instance = itemsSpawnService->GetItem(item, true, false);
    if (instance == nullptr) {
        return;
    }
    if (!at.guid.empty()) {
        auto holder = holders.find(at.guid);
        if (holder != holders.end()) {
            // Done before the local position and rotation are set, because those values are
            // relative to the holder. If no holder has the guid, they apply under the instance's
            // current parent.
            instance->transform().SetParent(&holder->second->transform(), false);
        }
    }
    instance->transform().SetLocalPosition(at.position);
    instance->transform().SetLocalEulerAngles(at.rotation);
    if (Engine::Trace::IsEnabled()) {
        // The world position, which differs from the recorded one under a holder: a local x of 1
        // in an unrotated, unscaled holder at x 10 is traced as 11.
        const Engine::Vector3 p = instance->transform().position();
        Engine::Trace::Record("items", "placed",
                              {{"item", item.Name()}, {"position", Engine::Trace::Position(p)}});
    }
}

// Searches the full source list, not the level's list; the first item of that name wins.
IItemData* ItemsFacade::GetItem(const std::string& itemName) {
    ItemSourceService* source = itemsSourceService.Get();
    if (source == nullptr) {
        return nullptr;
    }
    for (IItemData* item : source->Items()) {
        if (item != nullptr && item->Name() == itemName) {
            return item;
        }
    }
    return nullptr;
}

// Returns null without logging for an unknown name or a missing spawner, and also for a known item
// that got no pool in this game.
Engine::SceneObject* ItemsFacade::GetGameplayItem(const std::string& itemName, bool activated,
                                                  bool includeActive) {
    IItemData* item = GetItem(itemName);
    ItemSpawnService* spawner = itemsSpawnService.Get();
    if (item == nullptr || spawner == nullptr) {
        return nullptr;
    }
    return spawner->GetItem(*item, activated, includeActive);
}

void RegisterGameFlowItemsTypes(Engine::TypeRegistry& registry) {
    registry.RegisterAsset<Scriptables::Items::ItemDataAsset>("ItemDataAsset");
    registry.RegisterAsset<Scriptables::Spawn::SpawnLocationDataAsset>("SpawnLocationDataAsset");
    registry.RegisterAsset<Items::Spawn::ItemSpawnCondition>("ItemSpawnCondition");
    registry.RegisterAsset<Vorn::Game::Items::Spawn::ItemSpawnRouteCondition>("ItemSpawnRouteCondition");
    registry.RegisterAsset<Items::Spawn::ItemSpawnDataAsset>("ItemSpawnDataAsset");
    registry.RegisterAsset<Scriptables::Puzles::PuzleDataAsset>("PuzleDataAsset");
    registry.RegisterComponent<Items::Spawn::ItemSpawnHolderInfo>("ItemSpawnHolderInfo");
    registry.RegisterComponent<Items::Spawn::ItemEditorInfo>("ItemEditorInfo");
    registry.RegisterComponent<ItemSourceService>("ItemSourceService");
    // This component declares an injected factory, without which InstantiateItem makes nothing.
    Engine::RegisterInjectableComponent<ItemSpawnService>(registry, "ItemSpawnService");
    registry.RegisterComponent<ItemsFacade>("ItemsFacade");
}

}  // namespace Zundrel::Game::Scene::Spawn
