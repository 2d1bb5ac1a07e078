/*
 * Runs object pools, copies of objects and replaceable meshes in small worlds built by hand. For
 * pools, the service hands a request to the pool of that name, which reuses its oldest free
 * element or has the spawner make a new one from the collectable's template; recycling brings the
 * element home by its pool name. For copies, the maker instantiates a template and its event lets
 * the original hide its meshes. The replaceables manager swaps the mesh of the object nearest a
 * given place. The counter in the copying factory tells a reused element from a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "game/flow/pools/Copies.h"
#include "game/flow/pools/Pooling.h"
#include "game/flow/pools/Replaceables.h"
#include "game/interaction/interface/IResetable.h"
#include "tests/game/flow/items/ItemsFixture.h"

namespace Zundrel::Game::Spawn::Pooling {
namespace {

// Counts its resets; stands for the level's resettable components.
class CountingResetable final : public Engine::Component, public Interaction::Resetables::IResetable {
public:
    void Reset() override { ++resets; }
    int resets = 0;
};

// One registry for all tests, built on first use. It has to know each type that the template texts
// below name, including the test's own CountingResetable.
Engine::TypeRegistry& Types() {
    static Engine::TypeRegistry types = [] {
        Engine::TypeRegistry t;
        RegisterGameFlowPoolsTypes(t);
        Engine::RegisterPhysicsTypes(t);
        t.RegisterComponent<CountingResetable>("CountingResetable");
        return t;
    }();
    return types;
}

class Collectables final : public Interaction::Collectables::ICollectablesFactory {
public:
    std::vector<Interaction::Collectables::ICollectable*> Populate(
        const std::vector<Interaction::Collectables::CollectableSpawnData>&) override {
        return {};
    }
    std::shared_ptr<const Engine::Template> GetCollectable(const std::string& name) override {
        return name == "Coins" ? coin : nullptr;
    }
    // A Coin whose pool name matches the pool in PoolsTest, with an inactive child Shine that
    // carries the reset counter, so that resetting hidden children can be seen.
    std::shared_ptr<const Engine::Template> coin = Engine::Template::FromText(
        R"({ "objects": [ { "id": 1, "name": "Coin", "components": [ { "type": "Poolable", "fields": { "poolName": "Coins" } },
                                                                       { "type": "ResetOnRecycle" } ] },
                          { "id": 2, "name": "Shine", "parent": 1, "active": false,
                            "components": [ { "type": "CountingResetable" } ] } ] })",
        "Coin.template.json", Types());
};

class PoolsTest : public ::testing::Test {
protected:
    // Everything hangs under one dormant root that is awakened last, so the service finds its
    // pools already named and wired.
    PoolsTest() {
        world.Set<Engine::AssetDatabase>(&assets);
        Engine::SceneObject& root = world.CreateDormant("Pools", nullptr, world.activeScene());
        auto& spawner = root.AddComponent<CollectablesPoolSpawner>();
        spawner.Inject(&collectables, &factory);
        Engine::SceneObject& coins = world.CreateDormant("CoinsPool", &root, world.activeScene());
        pool = &coins.AddComponent<Pool>();
        pool->poolName = "Coins";
        pool->spawner = &spawner;
        Engine::SceneObject& off = world.CreateDormant("Off", &root, world.activeScene());
        off.SetActive(false);
        off.AddComponent<Pool>().poolName = "Hidden";
        service = &root.AddComponent<PoolService>();
        world.Awaken(root);
    }

    Engine::CaptureSink log;
    Engine::World world;
    Engine::AssetDatabase assets{".", Types()};
    Scene::Spawn::Testing::CopyingFactory factory{world};
    Collectables collectables;
    Pool* pool = nullptr;
    PoolService* service = nullptr;
};

TEST_F(PoolsTest, ARecycledElementIsSpawnedAgainWithoutANewInstance) {
    IPoolable* first = service->Spawn("Coins");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "On Spawn Item of Coins"));
    Engine::SceneObject& coin = first->GameObject();
    EXPECT_TRUE(coin.activeSelf());
    EXPECT_EQ(coin.ParentObject(), nullptr) << "handed out at the scene root";

    // Moved away first, so that the return to the origin on recycling can be seen.
    coin.transform().SetPosition({4, 5, 6});
    service->Recycle(*first);
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_EQ(coin.ParentObject(), &pool->gameObject());
    EXPECT_EQ(coin.transform().position(), Engine::Vector3(0.0f));

    EXPECT_EQ(service->Spawn("Coins"), first);
    EXPECT_EQ(factory.made, 1);
}

TEST_F(PoolsTest, TheOldestFreeElementGoesFirstAndASecondRecycleIsIgnored) {
    IPoolable* a = service->Spawn("Coins");
    IPoolable* b = service->Spawn("Coins");
    int recycles = 0;
    a->OnRecycleEvent().Add([&] { ++recycles; });
    service->Recycle(*a);
    // Here a is already free; queueing it twice would let two later spawns hand out one element.
    service->Recycle(*a);
    EXPECT_EQ(recycles, 1);
    EXPECT_EQ(pool->AvailableCount(), 1u);
    service->Recycle(*b);
    // Free elements wait in a queue: a came back first, then b, and they leave in that order with
    // no third instance made.
    EXPECT_EQ(service->Spawn("Coins"), a);
    EXPECT_EQ(service->Spawn("Coins"), b);
    EXPECT_EQ(factory.made, 2);
}

TEST_F(PoolsTest, RecycleAllTakesEveryElementBackAndResetsTheirState) {
    IPoolable* a = service->Spawn("Coins");
    service->Spawn("Coins");
    service->RecycleAll();
    EXPECT_TRUE(log.Contains("Recycle All!"));
    EXPECT_EQ(pool->ActiveCount(), 0u);
    EXPECT_EQ(pool->AvailableCount(), 2u);
    // The reset reaches the inactive child too.
    auto* shine = a->GameObject().GetComponentInChildren<CountingResetable>(true);
    ASSERT_NE(shine, nullptr);
    // The counter starts at 0 for a new instance, so one recycle adds exactly one reset and
    // spawning adds none.
    EXPECT_EQ(shine->resets, 1);
    EXPECT_TRUE(log.Contains("Reset on recycle Coin"));
    EXPECT_TRUE(log.Contains("Iterate Reset On Recycle Shine"));
}

TEST_F(PoolsTest, UnknownPoolsAndPoolsUnderInactiveObjects) {
    EXPECT_EQ(service->Spawn("Gems"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Pool Gems not found."));
    EXPECT_EQ(service->Spawn("Hidden"), nullptr) << "pools under inactive objects are not listed";
    EXPECT_EQ(service->Pools().size(), 1u);

    IPoolable* coin = service->Spawn("Coins");
    // The cast fits because the Coin template lists a Poolable. Renaming it cuts the element off
    // from its pool, since Recycle looks the pool up by this name.
    auto& poolable = static_cast<Poolable&>(*coin);
    poolable.poolName = "Gems";
    service->Recycle(*coin);  // no pool of that name: nothing happens
    EXPECT_TRUE(coin->GameObject().activeSelf());
    EXPECT_EQ(pool->ActiveCount(), 1u);
}

TEST_F(PoolsTest, AnElementDestroyedWhileFreeIsNotHandedOutAgain) {
    IPoolable* coin = service->Spawn("Coins");
    service->Recycle(*coin);
    // From here on coin dangles. A new element might even get the same address, so the test
    // compares the factory's count and not the pointers.
    world.DestroyImmediate(coin->GameObject());
    IPoolable* next = service->Spawn("Coins");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(factory.made, 2);
}

// --- copies

class CopyMakerTest : public ::testing::Test {
protected:
    CopyMakerTest() {
        world.Set<Engine::AssetDatabase>(&assets);
        Engine::SceneObject& original = world.CreateDormant("Key", nullptr, world.activeScene());
        // The original stands away from the origin, so a copy that takes its pose can be told from
        // one that keeps its own.
        original.transform().SetPosition({1, 2, 3});
        original.transform().SetEulerAngles({0, 45, 0});
        maker = &original.AddComponent<Utils::CopyMaker>();
        maker->factory = &factory;
        // The collider is switched off in the template, so finding it enabled on a thrown copy
        // shows that the maker enabled it.
        maker->objectToCopy = Engine::Template::FromText(
            R"({ "objects": [ { "id": 1, "name": "KeyCopy", "components": [ { "type": "BoxCollider", "enabled": false } ] } ] })",
            "KeyCopy.template.json", Types());
        filter = &original.AddComponent<Engine::MeshFilter>();
        filter->sharedMesh = std::make_shared<Engine::Mesh>();
        hider = &original.AddComponent<Utils::HideMeshesOnCopied>();
        hider->meshFilters.emplace_back(filter);
        world.Awaken(original);
        loop.Step(0.1f);  // Start: the reaction subscribes
    }

    Engine::CaptureSink log;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::AssetDatabase assets{".", Types()};
    Scene::Spawn::Testing::CopyingFactory factory{world};
    Utils::CopyMaker* maker = nullptr;
    Engine::MeshFilter* filter = nullptr;
    Utils::HideMeshesOnCopied* hider = nullptr;
};

TEST_F(CopyMakerTest, WithoutForceTheCopyGetsNoPhysicsAndStaysForGood) {
    int copied = 0;
    maker->OnCopied().Add([&] { ++copied; });
    // With addForce left at its default, the maker adds no rigidbody and does not move the copy to
    // the original's pose.
    Engine::SceneObject* copy = maker->MakeCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copied, 1);
    EXPECT_EQ(copy->GetComponent<Engine::Rigidbody>(), nullptr);
    EXPECT_EQ(copy->transform().position(), Engine::Vector3(0.0f)) << "it keeps the pose it was made with";
    EXPECT_EQ(filter->sharedMesh, nullptr) << "the original disappears once its copy exists";
    // The raw pointer says nothing about whether the object still lives, so a handle is kept;
    // Resolve returns null once the object is destroyed.
    const Engine::Handle handle = copy->GetHandle();
    for (int i = 0; i < 30; ++i) {
        loop.Step(1.0f);
    }
    EXPECT_NE(Engine::HandleTable::Resolve(handle), nullptr);
}

TEST_F(CopyMakerTest, WithAForceTheCopyIsThrownFromTheOriginalsPoseAndCanBeDestroyedLater) {
    maker->addForce = {0, 200, 0};
    maker->freezeRotation = true;
    maker->destroyCopyOnSeconds = 2;
    Engine::SceneObject* copy = maker->MakeCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform().position(), Engine::Vector3(1, 2, 3));
    EXPECT_NEAR(copy->transform().eulerAngles().y, 45.0f, 1e-3f);
    // The template has no rigidbody, so the maker has to add one before it can apply the force.
    auto* body = copy->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_EQ(body->collisionDetectionMode, Engine::CollisionDetectionMode::ContinuousDynamic);
    // Masking leaves the rotation bits alone, so the check asks for every one of them and lets
    // other constraints pass.
    EXPECT_EQ(body->constraints & Engine::kFreezeRotation, static_cast<uint32_t>(Engine::kFreezeRotation));
    EXPECT_TRUE(copy->GetComponent<Engine::Collider>()->enabled());

    const Engine::Handle handle = copy->GetHandle();
    // After 1 second the copy is inside its 2 second life; the next step brings the total to 2.5
    // and ends it.
    loop.Step(1.0f);
    EXPECT_NE(Engine::HandleTable::Resolve(handle), nullptr);
    loop.Step(1.5f);
    EXPECT_EQ(Engine::HandleTable::Resolve(handle), nullptr);
}

TEST_F(CopyMakerTest, WithoutATemplateThereIsNoCopyButAnError) {
    maker->objectToCopy = nullptr;
    // The log names the missing field, and the original keeps its mesh because no copy came into
    // being.
    EXPECT_EQ(maker->MakeCopy(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "objectToCopy"));
    EXPECT_NE(filter->sharedMesh, nullptr);
}

// --- replaceables

TEST(ReplaceablesTest, OnlyTheReplaceableNearestThePlaceShowsItsReplacement) {
    Engine::World world;
    const auto original = std::make_shared<Engine::Mesh>();
    const auto replacement = std::make_shared<Engine::Mesh>();
    auto& manager = world.CreateObject("Manager").AddComponent<Items::ReplaceablesManager>();
    std::vector<Engine::MeshFilter*> filters;
    // The vases stand at x 0, 10 and -10, and filters keeps the same order, so the flags from
    // shown line up with these places.
    for (float x : {0.0f, 10.0f, -10.0f}) {
        Engine::SceneObject& o = world.CreateDormant("Vase", nullptr, world.activeScene());
        o.transform().SetPosition({x, 0, 0});
        filters.push_back(&o.AddComponent<Engine::MeshFilter>());
        auto& r = o.AddComponent<Items::MeshReplaceable>();
        r.originalMesh = original;
        r.replaceWithMesh = replacement;
        world.Awaken(o);
        manager.replaceablesObjects.emplace_back(&o);
    }
    Engine::SceneObject& place = world.CreateObject("Place");
    // Compares pointers: both meshes are empty, so only their identity tells which one is on.
    const auto shown = [&] {
        std::vector<bool> out;
        for (auto* f : filters) {
            out.push_back(f->sharedMesh == replacement);
        }
        return out;
    };
    // From x 9 the distances are 9, 1 and 19, so the second vase wins.
    place.transform().SetPosition({9, 0, 0});
    manager.ReplaceClosestReplaceable(place.transform());
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
    // From x -8 they are 8, 18 and 2. The third takes the replacement and the second must get its
    // original back, since only one may show it.
    place.transform().SetPosition({-8, 0, 0});
    manager.ReplaceClosestReplaceable(place.transform());
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    // Exactly between the second and third: the earlier listed one.
    place.transform().SetPosition({0, 10, 0});
    manager.ReplaceClosestReplaceable(place.transform());
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    place.transform().SetPosition({0, 0, 0});
    filters[0]->sharedMesh = original;
    manager.ReplaceClosestReplaceable(place.transform());

    // Enabling the reaction component asks the scene's manager with its own place.
    Engine::SceneObject& spot = world.CreateDormant("Spot", nullptr, world.activeScene());
    // At x 11 the distances are 11, 1 and 21, so the second vase is expected once more.
    spot.transform().SetPosition({11, 0, 0});
    spot.AddComponent<Items::ReplaceClosestReplaceableOnEnable>();
    world.Awaken(spot);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace Zundrel::Game::Spawn::Pooling
