/*
 * Checks that a container knows which grabbable items lie inside its trigger volume. The tests
 * call the detector's enter and exit methods directly, in place of physics. The container follows
 * the detector and the hand's grab event, and reports changes through its added and removed
 * events, which the fixture notes in lines. Contents reads the container itself, so the list and
 * the notifications are checked separately.
 */
#include "game/interaction/containers/GrabbablesContainer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "game/interaction/containers/GrabbablesDetector.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/ui/framework/helpers/HandFakes.h"

namespace Zundrel::Game::Interaction {
namespace {

using Zundrel::Testing::FakeItem;
using Zundrel::Testing::FakeItemsGrabber;
using Zundrel::Testing::FakePlayer;

// The player's hand; it outlives the level.
struct Hand {
    // The fixture inherits Hand before InteractionWorld, and bases are destroyed in reverse order,
    // so the world and its container go first. The grabber is declared before the player, which
    // takes its address.
    FakeItemsGrabber grabber;
    FakePlayer player{&grabber};
};

// A basket with its trigger volume; the player's hand is a fake grabber. Every add and remove is noted.
class GrabbablesContainerTest : public ::testing::Test, protected Hand, protected Testing::InteractionWorld {
protected:
    GrabbablesContainerTest() {
        detector = &Object("BasketVolume").AddComponent<GrabbablesDetector>();
        // Dormant until the detector and the player are set, so both are in place when the
        // container wakes.
        Engine::SceneObject& basket = world.CreateDormant("Basket", nullptr, scene);
        container = &basket.AddComponent<GrabbablesContainer>();
        container->detector = detector;
        container->Inject(&player);
        world.Awaken(basket);
        container->OnAddedItem().Add(
            [this](IGrabbable* g) { lines.push_back("added " + g->ItemIdentifier()); });
        container->OnRemovedItem().Add(
            [this](IGrabbable* g) { lines.push_back("removed " + g->ItemIdentifier()); });
    }
    // An item with its collider on its own object or on a child of it.
    Engine::Collider& Item(const char* name, bool colliderOnChild) {
        Engine::SceneObject& object = Object(name);
        object.AddComponent<FakeItem>().identifier = name;
        // With the collider on the "Mesh" child, the item has to be looked for above the
        // collider's own object.
        Engine::SceneObject& holder = colliderOnChild ? Object("Mesh", &object) : object;
        return holder.AddComponent<Engine::BoxCollider>();
    }
    std::vector<std::string> Contents() const {
        std::vector<std::string> names;
        for (IGrabbable* g : container->Objects()) {
            names.push_back(g->ItemIdentifier());
        }
        return names;
    }

    GrabbablesDetector* detector = nullptr;
    GrabbablesContainer* container = nullptr;
};

TEST_F(GrabbablesContainerTest, AnItemIsInTheContainerWhileItsColliderIsInTheVolumeWhereverTheColliderSits) {
    for (const bool onChild : {false, true}) {
        SCOPED_TRACE(onChild ? "collider on a child" : "collider on the item");
        lines.clear();
        Engine::Collider& collider = Item("Bottle", onChild);
        detector->OnTriggerEnter(collider);
        // A second enter of the same collider must not add the item again: one entry, one "added"
        // line.
        detector->OnTriggerEnter(collider);
        EXPECT_EQ(Contents(), std::vector<std::string>{"Bottle"});
        detector->OnTriggerExit(collider);
        EXPECT_TRUE(Contents().empty());
        EXPECT_EQ(lines, (Testing::Lines{"added Bottle", "removed Bottle"}));
        // Both rounds use the name "Bottle", so the first one has to go before the next lookup by
        // name.
        world.DestroyImmediate(*world.FindObjectByName("Bottle"));
    }
    // The log names the collider's object and not the item, hence "Mesh" from the second round.
    EXPECT_TRUE(log.Contains("On Trigger enter GRABBABLE Mesh - grabbables detector"));
}

TEST_F(GrabbablesContainerTest, AnItemTakenIntoTheHandLeavesAtOnceAndOthersStay) {
    detector->OnTriggerEnter(Item("Bottle", false));
    detector->OnTriggerEnter(Item("Key", true));
    Engine::SceneObject& stranger = Object("Stranger");
    stranger.AddComponent<FakeItem>().identifier = "Stranger";

    // Grabbing an item that is not inside leaves the contents alone and raises no "removed" line.
    grabber.OnItemGrabbed().Invoke(stranger.GetComponent<FakeItem>());
    grabber.OnItemGrabbed().Invoke(world.FindObjectByName("Bottle")->GetComponent<FakeItem>());

    EXPECT_EQ(Contents(), std::vector<std::string>{"Key"});
    EXPECT_EQ(lines, (Testing::Lines{"added Bottle", "added Key", "removed Bottle"}));
}

TEST_F(GrabbablesContainerTest, CollidersWithoutAnItemAndItemsDestroyedInsideAreNotContents) {
    detector->OnTriggerEnter(Object("Wall").AddComponent<Engine::BoxCollider>());
    detector->OnTriggerEnter(Item("Bottle", false));
    detector->OnTriggerEnter(Item("Key", false));
    // No exit is reported for the destroyed item, yet it must no longer be listed.
    world.DestroyImmediate(*world.FindObjectByName("Bottle"));
    EXPECT_EQ(Contents(), std::vector<std::string>{"Key"});
    EXPECT_TRUE(log.Contains("On Trigger enter Wall - grabbables detector"));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
