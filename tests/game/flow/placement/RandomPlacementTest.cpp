/*
 * Exercises the chain that puts random items on random spots when a level starts, and the placers
 * that move announced items into containers. A spawner waits for the restarter's level start,
 * takes the nth item from a shuffled list source, which fetches the live instance through the
 * facade, and pairs it with a spot drawn from the provider's nth group. The result is announced
 * through a typed checkable event, the same kind the placers listen to. Rig builds the chain on
 * one dormant object, so a test can still set fields before Awaken; Announced then starts the
 * level and collects what was announced.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/flow/placement/RandomPlacement.h"
#include "game/interaction/interface/IGrabbable.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/interaction/FakeGrabbable.h"

namespace Vorn::Code::Managers {
namespace {

using Providers::AppearItemRandomizingListSource;
using Providers::AppearUnactiveITemRandomizingListSource;
using Providers::RandomTransformObjectFromListProvider;
using Providers::RandomUnactiveTransformObjectFromListProvider;
using Zundrel::Scriptables::Items::ItemDataAsset;
using ObjectEvents = Zundrel::CheckableEvents::CheckableTypedEventsProvider<Engine::SceneObject*>;

using Restarter = Zundrel::Game::Testing::FakeGameRestarter;

// Live instances by item name, recording how they were asked for.
class Facade final : public Zundrel::Game::Scene::Spawn::IItemsFacade {
public:
    void OnStartGame() override {}
    Zundrel::Scriptables::Items::IItemData* GetItem(const std::string&) override { return nullptr; }
    // Logs each request before the lookup, so misses are recorded as well. A shown Key asked for
    // with active instances included becomes "Key shown first", a hidden one that must be free
    // "Key hidden free".
    Engine::SceneObject* GetGameplayItem(const std::string& name, bool activated,
                                         bool includeActive) override {
        calls.push_back(name + (activated ? " shown" : " hidden") + (includeActive ? " first" : " free"));
        auto it = instances.find(name);
        if (it == instances.end()) {
            return nullptr;
        }
        if (activated) {
            it->second->SetActive(true);
        }
        return it->second;
    }
    std::map<std::string, Engine::SceneObject*> instances;
    std::vector<std::string> calls;
};

using Tokens = Zundrel::Utils::Testing::FakeCancellationTokenProvider;

// An item lying in the level, carrying its asset.
class Item final : public Zundrel::Game::Interaction::Testing::FakeGrabbableComponent {
public:
    Engine::AssetRef<ItemDataAsset> asset;
    std::string ItemIdentifier() const override { return asset != nullptr ? asset->itemName : "unnamed"; }
    const Zundrel::Scriptables::Items::IItemData* ItemData() const override { return asset.get(); }
    Engine::Transform* ItemTransform() const override { return nullptr; }
};

// Each call makes a new asset, so two with the same name are still different assets, which the
// placer tests rely on.
std::shared_ptr<ItemDataAsset> Asset(const std::string& name) {
    auto asset = std::make_shared<ItemDataAsset>();
    asset->itemName = name;
    return asset;
}

class PlacementTest : public ::testing::Test {
protected:
    Engine::SceneObject& Spot(const std::string& name, Engine::Vector3 at) {
        Engine::SceneObject& o = world.CreateObject(name);
        o.transform().SetPosition(at);
        return o;
    }
    // The object is called KeyInstance for Key, but the facade finds it under the plain name. It
    // starts switched off, so a later active state shows that the spawning turned it on.
    Engine::SceneObject& Instance(const std::string& name, const std::shared_ptr<ItemDataAsset>& asset) {
        Engine::SceneObject& o = world.CreateObject(name + "Instance");
        o.AddComponent<Item>().asset = asset;
        o.SetActive(false);
        facade.instances[name] = &o;
        return o;
    }
    // Spots provider, list source and spawner on one dormant object, awoken by the caller.
    template <class Provider, class Source, class Spawner>
    Spawner& Rig(const std::vector<Providers::SpawnDetails>& spots,
                 const std::vector<std::shared_ptr<ItemDataAsset>>& items) {
        // Dormant until the caller's Awaken, so that no component wakes with its list, services or
        // event name still unset.
        Engine::SceneObject& o = world.CreateDormant("Randomizer", nullptr, world.activeScene());
        o.AddComponent<Provider>().posibleSpawnPositionList = spots;
        auto& source = o.AddComponent<Source>();
        source.objectsToInstantiate.assign(items.begin(), items.end());
        source.itemsFacade = &facade;
        source.ctProvider = &tokens;
        auto& spawner = o.AddComponent<Spawner>();
        spawner.gameRestarter = &restarter;
        spawner.checkableEventsProvider = &events;
        spawner.eventToAchieve = "ItemSpawned";
        return spawner;
    }
    // Starts the level once and returns the objects announced by it, in order. The handler holds a
    // reference to the local list, so it is removed before returning; this also keeps repeated
    // calls from counting into each other.
    std::vector<Engine::SceneObject*> Announced() {
        std::vector<Engine::SceneObject*> out;
        auto event = events.GetCheckableEvent("ItemSpawned");
        const auto handle =
            event->OnAchieve().Add([&out](Engine::SceneObject* const& o) { out.push_back(o); });
        restarter.StartLevel();
        event->OnAchieve().Remove(handle);
        return out;
    }

    // The services outlive the world, as the project container outlives every scene.
    Zundrel::Engine::CaptureSink log;
    Restarter restarter;
    Facade facade;
    Tokens tokens;
    ObjectEvents events;
    Engine::World world;
};

TEST_F(PlacementTest, SpotsAreGroupedByKeyInOrderOfFirstAppearance) {
    Engine::SceneObject& a1 = Spot("A1", {});
    Engine::SceneObject& b1 = Spot("B1", {});
    Engine::SceneObject& a2 = Spot("A2", {});
    Engine::SceneObject& o = world.CreateDormant("Provider", nullptr, world.activeScene());
    auto& provider = o.AddComponent<RandomTransformObjectFromListProvider>();
    // The two A entries form one group although B stands between them, giving group 0 as A with A1
    // and A2, and group 1 as B with B1.
    provider.posibleSpawnPositionList = {{"A", &a1}, {"B", &b1}, {"A", &a2}};
    int ready = 0;
    provider.OnRandomObjectsListProviderReady().Add([&] { ++ready; });
    world.Awaken(o);
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(provider.DictionaryKeys(), (std::vector<std::string>{"A", "B"}));

    // A leftover value proves that the call writes the key itself, both on a hit and on a miss,
    // where it becomes empty.
    std::string key = "stale";
    bool drewA1 = false;
    bool drewA2 = false;
    // With even odds for both spots, 40 draws would miss one of them about once in 550 billion
    // runs.
    for (int i = 0; i < 40; ++i) {
        Engine::Transform* spot = provider.GetRandomTransformObject(0, key);
        EXPECT_EQ(key, "A");
        drewA1 |= spot == &a1.transform();
        drewA2 |= spot == &a2.transform();
    }
    EXPECT_TRUE(drewA1 && drewA2);
    EXPECT_EQ(provider.GetRandomTransformObject(1, key), &b1.transform());
    EXPECT_EQ(key, "B");
    EXPECT_EQ(provider.GetRandomTransformObject(2, key), nullptr);
    EXPECT_EQ(key, "");
}

TEST_F(PlacementTest, AnEmptyFirstKeyLeavesNoGroupsAndNoReadyEvent) {
    Engine::SceneObject& o = world.CreateDormant("Provider", nullptr, world.activeScene());
    auto& provider = o.AddComponent<RandomTransformObjectFromListProvider>();
    // One empty key at the head of the list is enough to drop the valid A entry behind it as well.
    provider.posibleSpawnPositionList = {{"", &Spot("S", {})}, {"A", &Spot("A", {})}};
    int ready = 0;
    provider.OnRandomObjectsListProviderReady().Add([&] { ++ready; });
    world.Awaken(o);
    EXPECT_EQ(ready, 0);
    std::string key;
    EXPECT_EQ(provider.GetRandomTransformObject(0, key), nullptr);
}

TEST_F(PlacementTest, ThePlainSpawnerPairsTheNthItemWithASpotOfTheNthGroupAndAnnouncesEach) {
    const auto key = Asset("Key");
    const auto coin = Asset("Coin");
    const auto extra = Asset("Extra");
    Engine::SceneObject& keyItem = Instance("Key", key);
    Engine::SceneObject& coinItem = Instance("Coin", coin);
    Instance("Extra", extra);
    Engine::SceneObject& s1 = Spot("S1", {1, 0, 0});
    Engine::SceneObject& s2 = Spot("S2", {2, 0, 0});
    auto& spawner =
        Rig<RandomTransformObjectFromListProvider, AppearItemRandomizingListSource,
            SpawnItemFromRandomListProvider>({{"first", &s1}, {"second", &s2}}, {key, coin, extra});
    spawner.spawnAsAChildOfRandomTransformObject = true;
    // A fixed seed makes the shuffle repeatable. The checks below still read the order from the
    // source's own list, which the shuffle rearranges, and not from the order given to Rig.
    Engine::Random::InitState(7);
    world.Awaken(spawner.gameObject());
    auto* source = spawner.gameObject().GetComponent<AppearItemRandomizingListSource>();

    const auto announced = Announced();
    // Three items, two groups: the item shuffled last gets no spot.
    ASSERT_EQ(announced.size(), 2u);
    const std::string firstName = source->objectsToInstantiate[0]->itemName;
    EXPECT_EQ(announced[0], facade.instances[firstName]);
    EXPECT_EQ(announced[0]->ParentObject(), &s1);
    EXPECT_EQ(announced[0]->transform().localPosition(), Engine::Vector3(0.0f));
    EXPECT_EQ(announced[1]->ParentObject(), &s2);
    // The third item finds no group, so the selection stays on the second.
    EXPECT_EQ(source->SelectedItemAsset(), source->objectsToInstantiate[1]->itemName);
    EXPECT_EQ(facade.calls.front(), firstName + " shown first");
    // Two of the three items are placed, so at most one of Key and Coin is left out and at least
    // one must be active.
    EXPECT_TRUE(keyItem.activeSelf() || coinItem.activeSelf());

    // Without parenting the item stays where it is but is still announced.
    spawner.spawnAsAChildOfRandomTransformObject = false;
    // The first round left the items under their spots; they are freed so that a missing parent
    // afterwards shows that no parenting was done.
    for (Engine::SceneObject* item : announced) {
        item->transform().SetParent(nullptr);
    }
    const auto again = Announced();
    EXPECT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0]->ParentObject(), nullptr);
}

TEST_F(PlacementTest, EnablingTheSpawnerAgainDoesNotPlaceTwice) {
    const auto key = Asset("Key");
    Instance("Key", key);
    auto& spawner = Rig<RandomTransformObjectFromListProvider, AppearItemRandomizingListSource,
                        SpawnItemFromRandomListProvider>({{"only", &Spot("S", {})}}, {key});
    world.Awaken(spawner.gameObject());
    // A second subscription on enabling would make one level start place and announce the key
    // twice.
    spawner.SetEnabled(false);
    spawner.SetEnabled(true);
    EXPECT_EQ(Announced().size(), 1u);
    world.DestroyImmediate(spawner.gameObject());
    EXPECT_EQ(restarter.OnStartLevel().Count(), 0u) << "a destroyed spawner no longer listens";
}

TEST_F(PlacementTest, TheActivatingSpawnerShowsHiddenSpotsAndAnnouncesOnlyWhenParenting) {
    const auto key = Asset("Key");
    Engine::SceneObject& item = Instance("Key", key);
    Engine::SceneObject& s1 = Spot("S1", {});
    Engine::SceneObject& s2 = Spot("S2", {});
    auto& spawner =
        Rig<RandomUnactiveTransformObjectFromListProvider, AppearUnactiveITemRandomizingListSource,
            SpawnAndActivateItemFromRandomList>({{"g", &s1}, {"g", &s2}}, {key});
    // Waking the provider switches both spots off; one goes on again only when the spawner chooses
    // it.
    world.Awaken(spawner.gameObject());
    EXPECT_FALSE(s1.activeSelf());
    EXPECT_FALSE(s2.activeSelf());
    std::string group;
    auto* provider = spawner.gameObject().GetComponent<RandomUnactiveTransformObjectFromListProvider>();
    // This extra draw goes around the spawner, which shows that switching on the chosen spot is
    // the spawner's work and not the provider's.
    Engine::Transform* chosen = provider->GetRandomTransformObject(0, group);
    ASSERT_NE(chosen, nullptr);
    EXPECT_FALSE(chosen->Owner().activeSelf()) << "the chosen spot is returned switched off";

    EXPECT_TRUE(Announced().empty());
    EXPECT_TRUE(item.activeSelf());
    EXPECT_TRUE(s1.activeSelf() || s2.activeSelf());
    EXPECT_EQ(facade.calls.back(), "Key hidden first") << "the hidden source leaves a free instance free";

    spawner.spawnAsAChildOfRandomTransformObject = true;
    const auto announced = Announced();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_TRUE(announced[0]->ParentObject() == &s1 || announced[0]->ParentObject() == &s2);
}

TEST_F(PlacementTest, TheListSourceRaisesItsSpawnEventAndIgnoresIndicesPastTheList) {
    const auto key = Asset("Key");
    Engine::SceneObject& item = Instance("Key", key);
    Engine::SceneObject& o = world.CreateObject("Source");
    auto& source = o.AddComponent<AppearItemRandomizingListSource>();
    source.itemsFacade = &facade;
    source.ctProvider = &tokens;
    source.objectsToInstantiate = {key};
    // Without an index the source answers for the item already chosen; with none chosen it returns
    // null and leaves the facade alone.
    EXPECT_EQ(source.GetItem(), nullptr) << "no item chosen yet";
    EXPECT_TRUE(facade.calls.empty());
    Engine::SceneObject* spawned = nullptr;
    source.OnSpawnItem().Add([&](Engine::SceneObject* object, Engine::CancellationToken token) {
        spawned = object;
        EXPECT_EQ(token, tokens.source.Token());
    });
    EXPECT_EQ(source.GetItem(1), nullptr);
    EXPECT_EQ(source.GetItem(0), &item);
    EXPECT_EQ(spawned, &item);
}

class PlacerTest : public PlacementTest {
protected:
    PlacerTest() {
        Engine::SceneObject& o = world.CreateDormant("Placer", nullptr, world.activeScene());
        container = &world.CreateObject("KeyBox", &o);
        // A pose away from the origin and turned by 90 degrees, so that an item placed here
        // differs clearly from one left where it was created.
        container->transform().SetPosition({3, 4, 5});
        container->transform().SetEulerAngles({0, 90, 0});
        placer = &o.AddComponent<SpawnedItemPlacer>();
        placer->eventToAchieve = "ItemSpawned";
        placer->checkableEventsProvider = &events;
        placer->spawningPositionings = {{key, container}};
        world.Awaken(o);
    }
    // Plays the spawner's part by raising the event directly, so the placer is tested without any
    // random choice.
    void Announce(Engine::SceneObject& object) { events.GetCheckableEvent("ItemSpawned")->Achieve(&object); }

    std::shared_ptr<ItemDataAsset> key = Asset("Key");
    Engine::SceneObject* container = nullptr;
    SpawnedItemPlacer* placer = nullptr;
};

TEST_F(PlacerTest, ObjectsThatAreNotItemsOrNotListedLeaveThePlacerListening) {
    // The rock has no Item component, the coin has one with an unlisted asset; neither may use up
    // the placer's single placement.
    Announce(world.CreateObject("Rock"));
    EXPECT_TRUE(placer->Listening());
    Engine::SceneObject& coin = world.CreateObject("Coin");
    coin.AddComponent<Item>().asset = Asset("Key");  // the same name, another asset
    Announce(coin);
    EXPECT_TRUE(placer->Listening());
    EXPECT_EQ(coin.transform().position(), Engine::Vector3(0.0f));
}

TEST_F(PlacerTest, AnItemFromOutsideTakesTheContainersPoseAndKeepsItsParent) {
    // The shelf lies outside the placer's object, so the item only takes the container's world
    // pose and is not moved under it.
    Engine::SceneObject& shelf = world.CreateObject("Shelf");
    Engine::SceneObject& item = world.CreateObject("KeyInstance", &shelf);
    item.AddComponent<Item>().asset = key;
    Announce(item);
    EXPECT_EQ(item.ParentObject(), &shelf);
    EXPECT_EQ(item.transform().position(), Engine::Vector3(3, 4, 5));
    EXPECT_NEAR(item.transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(placer->Listening()) << "one item per placer";

    Engine::SceneObject& second = world.CreateObject("Second");
    second.AddComponent<Item>().asset = key;
    Announce(second);
    EXPECT_EQ(second.transform().position(), Engine::Vector3(0.0f));
}

TEST_F(PlacerTest, AnItemInsideThePlacersHierarchyIsParentedToTheContainer) {
    Engine::SceneObject& item = world.CreateObject("KeyInstance", &placer->gameObject());
    // An offset that must vanish: after the placement the local pose is zero, which puts the item
    // right on the container.
    item.transform().SetLocalPosition({7, 7, 7});
    item.AddComponent<Item>().asset = key;
    Announce(item);
    EXPECT_EQ(item.ParentObject(), container);
    EXPECT_EQ(item.transform().localPosition(), Engine::Vector3(0.0f));
    EXPECT_EQ(item.transform().localEulerAngles(), Engine::Vector3(0.0f));
}

TEST_F(PlacementTest, TheChildPlacerPlacesItsOwnChildOnceWhenFirstEnabled) {
    const auto key = Asset("Key");
    Engine::SceneObject& o = world.CreateDormant("Placer", nullptr, world.activeScene());
    Engine::SceneObject& box = world.CreateDormant("Box", &o, world.activeScene());
    Engine::SceneObject& child = world.CreateDormant("Key", &o, world.activeScene());
    child.AddComponent<Item>().asset = key;
    auto& placer = o.AddComponent<SpawnedChildItemPlacerOnEnabled>();
    // Children count from 0 in order of creation, Box first, so index 1 is the Key.
    placer.childIndex = 1;
    placer.checkableEventsProvider = &events;
    placer.eventToAchieve = "ItemSpawned";
    placer.spawningPositionings = {{key, &box}};
    world.Awaken(o);
    EXPECT_EQ(child.ParentObject(), &box);
    EXPECT_TRUE(placer.HasItemBeenPlaced());

    // Puts the child back where it was found, so that a second placement on enabling would move it
    // to the Box again and be seen.
    child.transform().SetParent(&o.transform());
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(child.ParentObject(), &o) << "placed at most once in its life";
}

}  // namespace
}  // namespace Vorn::Code::Managers
