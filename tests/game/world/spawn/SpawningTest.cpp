/*
 * Exercises components that make an item appear, take a coin, throw copies of objects or pass an
 * interaction on after a rewarded ad. The spawners find their item through a FakeItemSource on
 * their own object, so Spawner adds the source first and the test adds the component and calls
 * Live. Handlers are called directly, and delays pass by stepping the world with Frames, where one
 * frame is a tenth of a second. What happened is read from active flags, positions and noted
 * lines.
 */
#include "game/world/spawn/Spawning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/interaction/interface/ICollectable.h"
#include "game/interaction/interface/ICollisionable.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/FakeItemSource.h"
#include "tests/game/world/WorldFakes.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/services/FakeAdsService.h"

namespace Zundrel::Game::Environment {
namespace {

using Testing::Lines;

// Remembers the last kinematic value it was given, so a test can tell "set to false" (0) from
// "never called" (-1).
class Body final : public Engine::Component, public Interaction::ICollisionable {
public:
    int kinematic = -1;  // -1: never set

    Engine::Event<const Engine::Collision&>& OnCollision() override { return onCollision_; }
    void SetKinematic(bool isKinematic) override { kinematic = isKinematic ? 1 : 0; }

private:
    Engine::Event<const Engine::Collision&> onCollision_;
};

// Notes where it was at the moment of Collect, which lets a test prove that the coin had arrived
// before it was taken. Its lines pointer has to be set to the fixture's lines for the note to be
// seen there.
class Coin final : public Engine::Component,
                   public Interaction::Collectables::ICollectable,
                   public Testing::Noting {
public:
    std::string name = "Coin";
    Engine::SceneObject& GameObject() const override { return gameObject(); }
    const std::string& CollectableName() const override { return name; }
    const std::string& CollectableID() const override { return name; }
    int Amount() const override { return 1; }
    Engine::Transform& Transform() const override { return transform(); }
    Engine::Event<ICollectable*>& OnCollect() override { return onCollect_; }
    // std::to_string prints six decimals, so an x of 4 reads "4.000000" in the expected line.
    void Collect() override { Note("collected at x " + std::to_string(transform().position().x)); }
    void SetAmount(int) override {}

private:
    Engine::Event<ICollectable*> onCollect_;
};

// Copies of live objects, named after their original.
class Factory final : public Utils::IZundrelFactory {
public:
    Engine::World* world = nullptr;
    // The components tested here copy live objects; a call with a template throws, so it cannot
    // pass unnoticed.
    Engine::SceneObject& InstantiateTemplate(const Engine::Template&) override {
        throw std::logic_error("unused");
    }
    // Takes over nothing but the name. The copy gets no components and no position from the
    // original here, so whatever a test finds on it beyond that was put there by the component
    // under test. The world pointer must be set first.
    Engine::SceneObject* InstantiatePrefab(const Engine::SceneObject& original) override {
        return &world->CreateObject(("copy of " + original.name).c_str());
    }
};

class SpawningTest : public Testing::WorldFixture {
protected:
    // The item starts inactive, so being active later is proof that a spawner showed it.
    Engine::SceneObject& Item(const char* name) {
        Engine::SceneObject& item = Object(name);
        item.SetActive(false);
        return item;
    }
    // Leaves the spawner dormant at {1, 0, 2}; the caller adds its spawn component, fills the
    // fields and then calls Live. The item may be null, which stands for a source with nothing to
    // give.
    Engine::SceneObject& Spawner(const char* name, Engine::SceneObject* item) {
        Engine::SceneObject& spawner = Dormant(name);
        spawner.transform().SetPosition({1, 0, 2});
        spawner.AddComponent<Interaction::Testing::FakeItemSource>().item = item;
        return spawner;
    }

    Utils::Testing::FakeTimeAdapter time;
};

// Each case builds its own objects, interacts once and checks place, parent, kinematic flag and
// the switched-off drawer together.
TEST_F(SpawningTest, AnInteractionPlacesTheItemAfterItsDelayRoundedToTheMillisecond) {
    struct Case {
        const char* label;
        bool withPoint, procedural;
        float delay;
        // The delay in frames of 0.1 s, so 0.5 s gives 5. Zero means the item must be there when
        // DoOnInteract returns, with no frame in between.
        int framesBeforeShown;
        Engine::Vector3 expected;
    };
    // The procedural flag wins over a spawn point that is set. Without a usable point the item
    // lands half a unit above the spawner: {1, 0, 2} becomes {1, 0.5, 2}. The delay of 0.0004 s is
    // 0.4 ms, which rounds to 0 ms.
    const Case cases[] = {
        {"at the spawn point, at once", true, false, 0.0f, 0, {5, 1, 5}},
        {"procedural: the spawn point is ignored", true, true, 0.0f, 0, {1, 0.5f, 2}},
        {"no spawn point: above the spawner", false, false, 0.0f, 0, {1, 0.5f, 2}},
        {"0.0004 s is no wait at all", true, false, 0.0004f, 0, {5, 1, 5}},
        {"half a second", true, false, 0.5f, 5, {5, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Engine::SceneObject& key = Item("Key");
        auto& body = key.AddComponent<Body>();
        Engine::SceneObject& point = Object("Point");
        point.transform().SetPosition({5, 1, 5});
        point.transform().SetEulerAngles({0, 90, 0});
        Engine::SceneObject& shelf = Object("Shelf");
        Engine::SceneObject& drawer = Spawner("Drawer", &key);
        auto& spawn = drawer.AddComponent<SpawnItemOnInteract>();
        spawn.spawnPoint = c.withPoint ? &point : nullptr;
        spawn.spawnInProceduralPoint = c.procedural;
        spawn.spawnDelay = c.delay;
        spawn.spawnInsideTransform = &shelf;
        spawn.setKinematicOfItemTo = true;
        spawn.disableObject = true;
        spawn.timeAdapter = &time;
        Live(drawer);
        Frames(1);

        spawn.DoOnInteract({}).Forget();
        if (c.framesBeforeShown > 0) {
            // For 5 frames the item must still be hidden after 4 and visible after 6, which leaves
            // one frame of slack on either side of the exact moment.
            Frames(c.framesBeforeShown - 1);
            EXPECT_FALSE(key.activeSelf());
            Frames(2);
        }
        EXPECT_TRUE(key.activeSelf());
        EXPECT_TRUE(Engine::Math::Approximately(key.transform().position(), c.expected));
        EXPECT_EQ(key.transform().parent(), &shelf.transform());
        EXPECT_EQ(body.kinematic, 1);
        EXPECT_FALSE(drawer.activeSelf());
        // The next case creates objects with the same names, so these are removed first.
        for (Engine::SceneObject* gone : {&key, &point, &shelf, &drawer}) {
            world.Destroy(*gone);
        }
        Frames(1);
    }
}

// Switching the spawner off depends on an item having been placed: disableObject is set, yet with
// a null item the drawer stays active.
TEST_F(SpawningTest, ASourceWithNothingToGiveLeavesTheSpawnerAsItIs) {
    Engine::SceneObject& drawer = Spawner("Drawer", nullptr);
    auto& spawn = drawer.AddComponent<SpawnItemOnInteract>();
    spawn.disableObject = true;
    spawn.timeAdapter = &time;
    Live(drawer);
    spawn.DoOnInteract({}).Forget();
    EXPECT_TRUE(drawer.activeSelf());
}

TEST_F(SpawningTest, EveryAchievementOfItsEventMakesTheItemAppear) {
    Engine::SceneObject& key = Item("Key");
    Engine::SceneObject& drawer = Spawner("Drawer", &key);
    auto& spawn = drawer.AddComponent<SpawnItemOnAchieveEvent>();
    spawn.eventToCheckName = "DrawerOpened";
    spawn.checkableEventsProvider = &events;
    Live(drawer);
    Achieve("DrawerOpened");
    EXPECT_TRUE(key.activeSelf());
    EXPECT_TRUE(Engine::Math::Approximately(key.transform().position(), {1, 0.5f, 2}));
    // Hiding the key again makes the second achievement visible; a spawner that reacted just once
    // would leave it off.
    key.SetActive(false);
    Achieve("DrawerOpened");
    EXPECT_TRUE(key.activeSelf());
}

TEST_F(SpawningTest, ARandomPlaceIsTakenAfterTheDelayAndAnEmptyListSpawnsNothing) {
    Engine::SceneObject& key = Item("Key");
    Engine::SceneObject& place = Object("Place");
    place.transform().SetPosition({3, 0, 3});
    Engine::SceneObject& spawner = Spawner("Spawner", &key);
    auto& spawn = spawner.AddComponent<SpawnItemOnRandomPositionOnStart>();
    // A single candidate makes the random choice predictable. The chosen place is itself switched
    // off, and the item takes its exact position without the half-unit lift of the other spawners.
    spawn.availablePositions = {&place};
    spawn.spawnDelay = 1.0f;
    spawn.timeAdapter = &time;
    Live(spawner);
    // A delay of 1 s is 10 frames: hidden after 9, visible after 11.
    Frames(9);
    EXPECT_FALSE(key.activeSelf());
    Frames(2);
    EXPECT_TRUE(key.activeSelf());
    EXPECT_FALSE(place.activeSelf());
    EXPECT_TRUE(Engine::Math::Approximately(key.transform().position(), {3, 0, 3}));

    Engine::SceneObject& other = Item("OtherKey");
    Engine::SceneObject& empty = Spawner("EmptySpawner", &other);
    // No positions are given, so the item must stay hidden even though the source has one.
    empty.AddComponent<SpawnItemOnRandomPositionOnStart>().timeAdapter = &time;
    Live(empty);
    Frames(2);
    EXPECT_FALSE(other.activeSelf());
}

// The trigger handlers are called by hand, so the order of enter and stay is under the test's
// control.
TEST_F(SpawningTest, ACollectableIsTakenOnlyOnceAndOnlyWhileThePlayerCanMove) {
    Engine::SceneObject& playerObject = Object("Player");
    playerObject.transform().SetPosition({4, 1, 0});
    auto& player = playerObject.AddComponent<Testing::FakePlayerComponent>();
    auto& controller = playerObject.AddComponent<Engine::CharacterController>();
    Engine::SceneObject& hand = Object("Hand", &playerObject);
    auto& handCollider = hand.AddComponent<Engine::BoxCollider>();
    Engine::SceneObject& coinObject = Dormant("Coin");
    auto& coin = coinObject.AddComponent<Coin>();
    coin.lines = &lines;
    auto& trigger = coinObject.AddComponent<Engine::BoxCollider>();
    trigger.isTrigger = true;
    auto& collect = coinObject.AddComponent<CollectOnTriggerEnter>();
    Live(coinObject);

    player.canMove = false;
    collect.OnTriggerEnter(controller);
    collect.OnTriggerStay(handCollider);  // not the player's body
    Frames(5);
    EXPECT_TRUE(lines.empty());
    // A refused contact must leave the trigger on, otherwise the later stay could not take the
    // coin.
    EXPECT_TRUE(trigger.enabled());

    player.canMove = true;
    // The player is already inside when movement returns, so it is the stay handler that has to
    // pick the coin up. It turns the trigger off at once, before the glide ends, which keeps
    // further contacts from taking the coin twice.
    collect.OnTriggerStay(controller);
    EXPECT_FALSE(trigger.enabled());
    Frames(1);
    EXPECT_TRUE(lines.empty()) << "the coin glides for 0.25 s first";
    // One frame is 0.1 s, short of the 0.25 s glide; four frames make 0.4 s, past it.
    Frames(3);
    EXPECT_EQ(lines, Lines{"collected at x 4.000000"});
    // The coin ends at the player's x of 4 but at height 0, not at the player's height of 1.
    EXPECT_NEAR(coinObject.transform().position().y, 0.0f, 0.001f);
}

TEST_F(SpawningTest, OnlyActiveSourcesAreThrownSoASecondInteractionThrowsNothingNew) {
    Factory factory;
    factory.world = &world;
    Engine::SceneObject& cup = Object("Cup");
    cup.transform().SetPosition({2, 1, 0});
    Engine::SceneObject& plate = Object("Plate");
    plate.SetActive(false);
    Engine::SceneObject& shelf = Object("Shelf");
    auto& thrower = shelf.AddComponent<CopyAndThrowActiveObjectOnInteract>();
    thrower.objetcsToThrow = {&cup, &plate};
    thrower.zundrelFactory = &factory;
    Frames(1);

    thrower.DoOnInteract({}).Forget();
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_EQ(thrower.copies.size(), 1u);
    Engine::SceneObject* copy = thrower.copies.front().Get();
    EXPECT_EQ(copy->name, "copy of Cup");
    // The factory sets no position, so the thrower must have moved the copy to the cup, and
    // likewise given it the collider and the non-kinematic body.
    EXPECT_TRUE(Engine::Math::Approximately(copy->transform().position(), {2, 1, 0}));
    EXPECT_FALSE(copy->GetComponent<Engine::Rigidbody>()->isKinematic);
    EXPECT_NE(copy->GetComponent<Engine::BoxCollider>(), nullptr);
    EXPECT_FALSE(cup.activeSelf());

    // The first throw switched the cup off and the plate was never on, so no source is left. The
    // list of copies describes the latest interaction, hence empty rather than still holding one.
    thrower.DoOnInteract({}).Forget();
    EXPECT_TRUE(thrower.copies.empty());
}

// The ad is requested under its placement name in both passes; the answer alone decides whether
// the chest's interactable is used. A new chest per pass starts the count at zero.
TEST_F(SpawningTest, ARefusedRewardLeavesTheBoundInteractableUntouched) {
    for (const bool granted : {false, true}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        Services::Testing::FakeAdsService ads;
        ads.grantRewards = granted;
        Engine::SceneObject& chest = Object("Chest");
        auto& lid = chest.AddComponent<Testing::FakeInteractable>();
        auto& watch = Object("Tv").AddComponent<Vorn::Code::Achievers::WatchRewardedAdOnInteract>();
        watch.adPlacementName = "OpenChest";
        watch.interactable = &chest;
        watch.adsService = &ads;
        watch.DoOnInteract({}).Forget();
        Frames(1);
        EXPECT_EQ(ads.rewardRequests, std::vector<std::string>{"OpenChest"});
        EXPECT_EQ(lid.interactions, granted ? 1 : 0);
    }
}

}  // namespace
}  // namespace Zundrel::Game::Environment
