/*
 * Checks how a game start turns item assets into pools of instances and how the facade hands those
 * instances out afterwards. The facade tests build an ItemsWorld, call OnStartGame, and compare
 * three views of the result: the spawner's pool, the scene objects, and the factory's count of
 * copies. OnStartGame comes first because requests made before it return null. The later tests
 * work on the data assets directly, covering spawn conditions, the development and normal place
 * lists, puzzle views and load errors. Tests that depend on a random place seed the engine's
 * generator just before the start.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/trace/Trace.h"
#include "game/flow/interface/PuzleDataAsset.h"
#include "game/flow/items/ItemSpawnRouteCondition.h"
#include "tests/game/flow/items/ItemsFixture.h"

namespace Zundrel::Game::Scene::Spawn {
namespace {

using Testing::ItemsWorld;

// Null until a game start has built the root, and null again once a test has destroyed it. The
// lookup goes by name, so a test that starts several games removes the old root before the next
// start.
Engine::SceneObject* ItemsRoot(const Engine::World& world) {
    return world.FindObjectByName("CurrentItems");
}

TEST(ItemsFacadeTest, StartMakesEveryInstanceHiddenUnderTheRootAndShowsOneAtARecordedPosition) {
    ItemsWorld items({"Key.asset.json"});
    Engine::SceneObject& shelf = items.world.CreateObject("Shelf");
    shelf.transform().SetPosition({10, 1, 0});
    // The guid ties this object to a position recorded against a holder, which is how the key can
    // end up on the shelf.
    shelf.AddComponent<Items::Spawn::ItemSpawnHolderInfo>().guid = "shelf-1";

    // Each seed draws one of the two positions; both are tried.
    bool onShelf = false;
    bool loose = false;
    // Stops as soon as both positions have been seen. If twenty seeds all drew the same one, the
    // check after the loop would fail rather than pass with half the cases untried.
    for (uint64_t seed = 1; seed <= 20 && !(onShelf && loose); ++seed) {
        Engine::Random::InitState(seed);
        items.facade->OnStartGame();
        Engine::SceneObject* root = ItemsRoot(items.world);
        ASSERT_NE(root, nullptr);
        // Fetched again in every round, because each game start lays the pool out anew. Three
        // instances are made for the key, and only the first one is shown.
        const auto& pool = items.Pool("Key");
        ASSERT_EQ(pool.size(), 3u);
        ASSERT_EQ(items.Shown("Key"), 1);
        const GamePlayItem& placed = pool.front();
        EXPECT_TRUE(placed.isActive) << "the laid-out instance is handed out";
        for (size_t i = 1; i < pool.size(); ++i) {
            EXPECT_FALSE(pool[i].isActive);
            EXPECT_EQ(pool[i].itemInstance->ParentObject(), root) << "spare instances wait under the root";
        }
        Engine::Transform& t = placed.itemInstance->transform();
        if (placed.itemInstance->ParentObject() == &shelf) {
            onShelf = true;
            // The shelf stands at (10, 1, 0), so a world position of (10, 1.5, 0) means a local
            // offset of (0, 0.5, 0). Had the recorded position been taken as a world position, the
            // item would not have followed the shelf.
            EXPECT_EQ(t.position(), Engine::Vector3(10, 1.5f, 0))
                << "holder positions are local to the holder";
        } else {
            loose = true;
            EXPECT_EQ(placed.itemInstance->ParentObject(), root);
            EXPECT_EQ(t.position(), Engine::Vector3(1, 0, 0));
            EXPECT_NEAR(t.eulerAngles().y, 90.0f, 1e-3f);
        }
        // Removes this round's root at once, so that the lookup by name in the next round can only
        // find the new one.
        items.world.DestroyImmediate(*root);
    }
    EXPECT_TRUE(onShelf && loose);
}

TEST(ItemsFacadeTest, TheFlagsOfGetGameplayItemChooseWhichInstanceAndWhetherItIsHandedOut) {
    ItemsWorld items({"Key.asset.json"});
    items.facade->OnStartGame();
    // A reference to the spawner's own vector, not a copy, so the growth from three to four
    // instances further down is visible through it. The scene object is kept as a pointer of its
    // own, since growing a vector may move its elements.
    const auto& pool = items.Pool("Key");
    Engine::SceneObject* placed = pool[0].itemInstance.Get();

    // (false, true): the first instance as it is.
    EXPECT_EQ(items.facade->GetGameplayItem("Key", false, true), placed);
    // (false, false): the first free one, left hidden and free, so asking again gives it again.
    Engine::SceneObject* hidden = items.facade->GetGameplayItem("Key", false, false);
    // pool[0] was handed out by the start itself, so the first free instance is pool[1].
    EXPECT_EQ(hidden, pool[1].itemInstance.Get());
    EXPECT_EQ(items.facade->GetGameplayItem("Key", false, false), hidden);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_FALSE(pool[1].isActive);
    // (true, false): free ones are shown and handed out in turn; then a new one is made, outside the root.
    EXPECT_EQ(items.facade->GetGameplayItem("Key", true, false), pool[1].itemInstance.Get());
    EXPECT_TRUE(hidden->activeSelf());
    EXPECT_EQ(items.facade->GetGameplayItem("Key", true, false), pool[2].itemInstance.Get());
    // Both spares are taken by now. Comparing against the count just before the request shows that
    // this one request makes exactly one more copy.
    const int madeBefore = items.factory.made;
    Engine::SceneObject* fourth = items.facade->GetGameplayItem("Key", true, false);
    EXPECT_EQ(items.factory.made, madeBefore + 1);
    ASSERT_EQ(pool.size(), 4u);
    EXPECT_EQ(fourth, pool[3].itemInstance.Get());
    EXPECT_TRUE(fourth->activeSelf());
    EXPECT_EQ(fourth->ParentObject(), nullptr);
    // (true, true): the first instance, already handed out, unchanged.
    EXPECT_EQ(items.facade->GetGameplayItem("Key", true, true), placed);
}

TEST(ItemsFacadeTest, ItemsWithoutAmountWithFailingConditionsOrWithoutTemplate) {
    Testing::FixedRoute route;
    // The route is fixed at 1 before the start, so the condition for route 2 refuses its item in
    // the first game.
    route.route = 1;
    ItemsWorld items({"Hammer.asset.json", "RouteTwoKey.asset.json", "NoTemplate.asset.json"});
    auto condition = items.assets.Load<Vorn::Game::Items::Spawn::ItemSpawnRouteCondition>(
        "conditions/RouteTwo.asset.json");
    // The condition keeps the pointer it is given here. Changing route.route later is therefore
    // enough to change its answer, without initializing it again.
    condition->InitializeAsset(&route);
    items.facade->OnStartGame();

    // Amount 0: an empty pool, nothing placed; the first request makes an instance.
    EXPECT_TRUE(items.Pool("Hammer").empty());
    // None of the three items leads to a copy at the start: one has amount 0, one is refused by
    // its condition, and one has no template.
    EXPECT_EQ(items.factory.made, 0);
    Engine::SceneObject* hammer = items.facade->GetGameplayItem("Hammer", false, false);
    ASSERT_NE(hammer, nullptr);
    EXPECT_FALSE(hammer->activeSelf());
    EXPECT_EQ(items.factory.made, 1);

    // Another route: no pool at all, though the data is still found.
    EXPECT_EQ(items.spawner->Pool("RouteTwoKey"), nullptr);
    EXPECT_EQ(items.facade->GetGameplayItem("RouteTwoKey", true, true), nullptr);
    EXPECT_NE(items.facade->GetItem("RouteTwoKey"), nullptr);
    // No template: no pool.
    EXPECT_EQ(items.facade->GetGameplayItem("Ghost", true, false), nullptr);
    EXPECT_EQ(items.facade->GetItem("ghost"), nullptr) << "names compare exactly";

    // Conditions are asked anew at each start, so the item refused under route 1 now gets its pool
    // and one shown instance.
    route.route = 2;
    items.facade->OnStartGame();
    EXPECT_EQ(items.Shown("RouteTwoKey"), 1);
}

TEST(ItemsFacadeTest, APlaceWithoutPositionsLeavesTheItemOutThoughAnotherPlaceHasSome) {
    ItemsWorld items({"Lever.asset.json"});
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        Engine::Random::InitState(seed);
        // Draws the place ahead of the game to learn what this seed gives: Range(0, 2) yields 0 or
        // 1, and 1 stands for the hall. Seeding again rewinds the generator, so the start sees the
        // same number. This only works while choosing the place is the first draw OnStartGame
        // makes.
        const bool hallDrawn = Engine::Random::Range(0, 2) == 1;
        Engine::Random::InitState(seed);
        items.facade->OnStartGame();
        // When the place without positions is drawn, the item is left out for that game; the
        // spawner does not fall back to the hall.
        EXPECT_EQ(items.Shown("Lever"), hallDrawn ? 1 : 0) << "seed " << seed;
        items.world.DestroyImmediate(*ItemsRoot(items.world));
    }
}

TEST(ItemsFacadeTest, TwoAssetsWithOneNameShareOnePool) {
    ItemsWorld items({"Key.asset.json", "KeyCopy.asset.json"});
    items.facade->OnStartGame();
    // The key brings three instances and the copy adds two, giving 3 + 2 = 5 under the one name.
    EXPECT_EQ(items.Pool("Key").size(), 5u);
    EXPECT_EQ(items.Shown("Key"), 1) << "the copy has no places of its own";
}

TEST(ItemsFacadeTest, DevelopmentPlacesAreSwitchedOffForGoodAtTheFirstGame) {
    ItemsWorld items({"Key.asset.json"});
    // This is the same asset object the item source holds, which is why the switch made by
    // OnStartGame shows up in key afterwards.
    auto& key = items.Item("Key.asset.json");
    ASSERT_TRUE(key.DevMode());
    EXPECT_TRUE(key.Locations().front().IsAt("Attic"));
    items.facade->OnStartGame();
    EXPECT_FALSE(key.DevMode());
    EXPECT_TRUE(key.Locations().front().IsAt("Kitchen"));
    EXPECT_NE(items.Pool("Key").front().itemInstance->transform().position(), Engine::Vector3(9, 9, 9));
}

TEST(ItemsFacadeTest, WithoutLevelListNothingIsMadeAndBeforeAGameNothingIsHandedOut) {
    // The empty file name makes the fixture leave the facade's spawn data unset, while the item
    // source still holds the key.
    ItemsWorld items({"Key.asset.json"}, "");
    EXPECT_EQ(items.facade->GetGameplayItem("Key", true, false), nullptr) << "before the first game";
    items.facade->OnStartGame();
    EXPECT_TRUE(items.log.Contains(Engine::LogLevel::Error, "No se ha encontrado el ItemSpawnerEditor"));
    EXPECT_EQ(ItemsRoot(items.world), nullptr);
    EXPECT_EQ(items.factory.made, 0);
    EXPECT_EQ(items.facade->GetGameplayItem("Key", true, false), nullptr);
    EXPECT_EQ(items.facade->GetGameplayItem("Nothing", true, true), nullptr);
}

TEST(ItemsFacadeTest, InstancesOfAnEndedGameSceneAreNeverHandedOut) {
    ItemsWorld items({"Key.asset.json"});
    items.facade->OnStartGame();
    // The instances lived in the game scene and end with it, but the service sits in the
    // persistent scene and can still be asked. It must answer null instead of returning a pointer
    // to a destroyed object.
    items.world.UnloadScene(*items.world.FindScene("Game"));
    EXPECT_EQ(items.facade->GetGameplayItem("Key", false, true), nullptr);
}

TEST(ItemsFacadeTest, EachPlacedItemIsTraced) {
    Engine::TraceCapture trace;
    ItemsWorld items({"Key.asset.json", "Hammer.asset.json"});
    items.facade->OnStartGame();
    const auto placed = trace.OfKind("items", "placed");
    // The hammer has amount 0, so nothing of it is placed and only the key leaves an entry.
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]["values"]["item"], "Key");
}

// --- the data assets

TEST(ItemDataAssetTest, SpawnConditionsAreAllAskedInOrderUntilOneRefuses) {
    Testing::FixedRoute route;
    route.route = 2;
    ItemsWorld items({});
    auto routeTwo = items.assets.Load<Vorn::Game::Items::Spawn::ItemSpawnRouteCondition>(
        "conditions/RouteTwo.asset.json");
    auto noRoute =
        items.assets.Load<Vorn::Game::Items::Spawn::ItemSpawnRouteCondition>("conditions/NoRoute.asset.json");
    auto always = items.assets.Load<Items::Spawn::ItemSpawnCondition>("conditions/Always.asset.json");
    routeTwo->InitializeAsset(&route);
    noRoute->InitializeAsset(&route);

    struct Case {
        const char* what;
        std::vector<Engine::AssetRef<Items::Spawn::ItemSpawnCondition>> conditions;
        bool canSpawn;
    };
    // With the route at 2, routeTwo accepts and noRoute, whose route list is empty, refuses. The
    // last case puts the refusal at the end, so it fails if an earlier acceptance settles the
    // answer.
    const Case cases[] = {
        {"no conditions", {}, true},
        {"an empty route array", {noRoute}, false},
        {"the current route", {always, routeTwo}, true},
        {"one refusal among several", {always, routeTwo, noRoute}, false},
    };
    for (const Case& c : cases) {
        Scriptables::Items::ItemDataAsset item;
        item.spawnConditions = c.conditions;
        EXPECT_EQ(item.CanSpawn(), c.canSpawn) << c.what;
        EXPECT_EQ(item.CheckSpawn(), c.canSpawn) << c.what;
    }

    // Without a route manager the route condition refuses and says why.
    Vorn::Game::Items::Spawn::ItemSpawnRouteCondition unset;
    // Borrows a route list that would accept route 2, so the refusal can only come from the
    // missing route manager and not from an empty list.
    unset.routes = routeTwo->routes;
    EXPECT_FALSE(unset.CheckCondition());
    EXPECT_TRUE(items.log.Contains(Engine::LogLevel::Error, "no route manager"));
}

TEST(ItemDataAssetTest, InitializeAndAssetInitializationWorkOnTheCurrentList) {
    ItemsWorld items({});
    auto& key = items.Item("Key.asset.json");  // in development mode
    // In development mode AddLocation and RemoveLocation act on devLocations, which goes from one
    // entry to two and back to one.
    key.AddLocation();
    EXPECT_EQ(key.devLocations.size(), 2u);
    key.RemoveLocation(key.devLocations.back());
    EXPECT_EQ(key.devLocations.size(), 1u);

    Items::Spawn::ItemSpawnLocation entry;
    entry.AssetInitialization(items.assets.Load<Scriptables::Items::ItemDataAsset>("items/Key.asset.json"));
    EXPECT_EQ(key.devLocations.size(), 1u) << "an item with places is left alone";
    EXPECT_FALSE(items.log.Contains("Initialize item"));

    // Empties devLocations alone, since development mode makes that the current list. The item now
    // counts as having no places, which is what the second AssetInitialization needs in order to
    // act.
    key.Initialize();
    EXPECT_TRUE(key.devLocations.empty());
    EXPECT_EQ(key.locations.size(), 1u) << "only the current list is emptied";
    EXPECT_TRUE(items.log.Contains("Initialize Item Asset Key"));
    // Drops the earlier messages, so the next check can only be met by the call that follows.
    items.log.Clear();
    entry.AssetInitialization(entry.itemAsset);
    EXPECT_TRUE(items.log.Contains("Initialize item"));
    EXPECT_TRUE(entry.LocationExists("Attic") == false && entry.LocationExists("Kitchen") == false);
    // Kitchen was in the normal list all along. It is found again once LocationExists looks there
    // instead of in the emptied development list.
    key.DevMode(false);
    EXPECT_TRUE(entry.LocationExists("Kitchen"));
}

TEST(ItemDataAssetTest, PuzleInitializeBuildsFreshViewsEachTime) {
    ItemsWorld items({});
    auto puzle = Scriptables::Items::Modifiable(
        items.assets.Load<Scriptables::Puzles::PuzleDataAsset>("items/Puzle.asset.json"));
    puzle->Initialize();
    // The second call must replace the views, not add to them. Appending would give 4 items, 2
    // puzzles and 2 places instead of the 2, 1 and 1 expected below.
    puzle->Initialize();
    ASSERT_EQ(puzle->Items().size(), 2u);
    EXPECT_EQ(puzle->Items()[1]->Name(), "Hammer");
    ASSERT_EQ(puzle->Puzles().size(), 1u);
    EXPECT_EQ(puzle->Puzles()[0]->Name(), "Lock");
    ASSERT_EQ(puzle->Locations().size(), 1u);
    EXPECT_EQ(puzle->Locations()[0]->LocationName(), "Hall");
    EXPECT_EQ(puzle->Description(), "DOOR_PUZLE");
}

TEST(ItemDataAssetTest, AMissingPlaceOrTemplateIsAnErrorNamingTheFileAndField) {
    ItemsWorld items({});
    struct Case {
        const char* file;
        const char* field;
    };
    for (const Case& c : {Case{"items/MissingPlace.asset.json", "locations[0].locationAsset"},
                          Case{"items/MissingTemplate.asset.json", "Template"}}) {
        try {
            items.assets.Load(c.file);
            // Records the failure without leaving the loop, so the second file is still tried when
            // the first one loads unexpectedly.
            ADD_FAILURE() << c.file << " loaded";
        } catch (const Engine::LoadError& e) {
            const std::string text = e.what();
            EXPECT_NE(text.find(c.file), std::string::npos) << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
    }
}

TEST(ItemEditorInfoTest, AnAuthoringInstanceLeftInALevelTakesNoPartInPlay) {
    ItemsWorld items({});
    Engine::SceneObject& left = items.world.CreateObject("KeyAuthoring");
    left.AddComponent<Items::Spawn::ItemEditorInfo>();
    // Adding the component is enough to mark the whole object for destruction. It stays in the
    // world until the pending destroys are flushed, hence the two separate checks.
    EXPECT_TRUE(left.IsBeingDestroyed());
    items.world.FlushDestroys();
    EXPECT_EQ(items.world.FindObjectByName("KeyAuthoring"), nullptr);
}

}  // namespace
}  // namespace Zundrel::Game::Scene::Spawn
