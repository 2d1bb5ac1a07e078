/*
 * Checks that reactions to an interaction change navigation parts, checkable events and the
 * objects they point at. Each test puts a reaction on a scene object, fills in its fields and runs
 * it through the fixture's Interact, which also expects the returned task to be finished on
 * return. No frames are therefore run between an interaction and its checks. Results are read from
 * the component acted on, from the event provider or from the log, and small fakes implement the
 * interfaces that reactions look up on a scene object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/navigation/NavArea.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/enemy/ai/interface/IZoneConnector.h"
#include "game/enemy/ai/interface/IZoneWaypointLists.h"
#include "game/interaction/reactions/navigation/NavigationReactions.h"
#include "game/world/interface/IChecker.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

// Keeps the last value set, so interacting twice tells a reaction that sets the flag from one that
// toggles it.
class FakeConnector final : public Engine::Component, public Scene::IZoneConnector {
public:
    bool enabledConnector = false;
    bool ConnectorEnabled() const override { return enabledConnector; }
    void SetConnectorEnabled(bool value) override { enabledConnector = value; }
};

class FakeZone final : public Engine::Component, public Scene::IZoneWaypointLists {
public:
    int updates = 0;
    void UpdateWps() override { ++updates; }
};

// Check raises OnCheck with the fixed id, so a listener learns both that the check ran and which
// checker ran it.
class FakeChecker final : public Engine::Component, public Environment::IChecker {
public:
    int checkerID = 7;
    Engine::Event<int>& OnCheck() override { return onCheck_; }
    void Check() override { onCheck_.Invoke(checkerID); }

private:
    Engine::Event<int> onCheck_;
};

class NavigationReactionsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    // Calls the reaction directly with a default token, without an Interactable in between. A
    // failed expectation does not stop the loop, so the remaining interactions still happen and
    // later checks see the full count.
    template <class R>
    void Interact(R& reaction, int times = 1) {
        for (int i = 0; i < times; ++i) {
            EXPECT_TRUE(reaction.DoOnInteract({}).IsCompletedSuccessfully()) << "reactions end at once";
        }
    }

    CheckableEvents::CheckableEventsProvider events;
};

// The piece's position after each interaction against the one that solves it.
struct RotationCase {
    const char* name;
    int start;
    int correct;
    bool achievedElsewhere;
    // One entry per interaction; its length also decides how often the piece is used.
    std::vector<bool> achievedAfterEach;
};

TEST_F(NavigationReactionsTest, ARotationPieceHoldsItsEventExactlyWhileAtTheRightPosition) {
    // The position steps 0, 1, 2, 3 and back to 0. Starting at 0 with 2 correct, six interactions
    // visit 1, 2, 3, 0, 1, 2, so the event holds after the second and the sixth. Starting at 2
    // with 0 correct, they visit 3, 0, 1 and it holds after the second.
    const RotationCase cases[] = {
        {"from 0 to 2", 0, 2, false, {false, true, false, false, false, true}},
        {"achieved elsewhere", 0, 3, true, {false, false, true, false}},
        {"wraps 3 to 0", 2, 0, false, {false, true, false}},
    };
    for (const RotationCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto& piece = Object("Piece").AddComponent<CheckRotationStateOnInteract>();
        piece.checkableEventsProvider = &events;
        // The provider is shared by all cases, so each case needs an event name of its own or it
        // would inherit the state left by the one before.
        piece.eventToAchieveOnCorrect = std::string("Rotated ") + c.name;
        piece.correctID = c.correct;
        world.RunStarts();
        EXPECT_GE(piece.currentID, 0);
        EXPECT_LT(piece.currentID, 3) << "never starts at 3";
        // Set after RunStarts, because the piece's start position is only known to lie between 0
        // and 2 by then and the expected list needs an exact one.
        piece.currentID = c.start;
        const auto event = events.GetCheckableEvent(piece.eventToAchieveOnCorrect);
        if (c.achievedElsewhere) {
            // An event already achieved by other means is failed again by the first step onto a
            // wrong position, hence the leading false in that case.
            event->Achieve();
        }
        std::vector<bool> achieved;
        for (size_t i = 0; i < c.achievedAfterEach.size(); ++i) {
            Interact(piece);
            achieved.push_back(event->Achieved());
        }
        EXPECT_EQ(achieved, c.achievedAfterEach);
    }
    EXPECT_TRUE(log.Contains("achieve rotation event"));
    EXPECT_TRUE(log.Contains("fail rotation event"));
}

TEST_F(NavigationReactionsTest, ObstaclesCarveOrGoAndLinksToggleBetweenTheirAreaAndNotWalkable) {
    Engine::SceneObject& door = Object("Door");
    auto& obstacle = door.AddComponent<Engine::NavMeshObstacle>();
    auto& carve = door.AddComponent<CarveObjectOnInteract>();
    carve.doCarve = true;
    Interact(carve);
    EXPECT_TRUE(obstacle.carving) << "its own object's obstacle when none is set";
    carve.doCarve = false;
    Interact(carve);
    EXPECT_FALSE(obstacle.carving);
    Interact(door.AddComponent<DisableNavmeshObstacleOnInteract>());
    EXPECT_FALSE(obstacle.enabled());
    // No obstacle is set and the object has none either; the interaction must still complete
    // without a fault.
    Interact(Object("Bare").AddComponent<CarveObjectOnInteract>());

    auto& link = Object("Ladder").AddComponent<Engine::OffMeshLink>();
    auto& toggle = Object("Lever").AddComponent<ActivateNavMeshLinkOnInteract>();
    toggle.navmeshLink = &link;
    Interact(toggle);
    EXPECT_EQ(link.area, Engine::kNavAreaNotWalkable);
    Interact(toggle);
    EXPECT_EQ(link.area, Engine::kNavAreaWalkable);
    // With the toggle off, the second of the two interactions must leave the area at 3 instead of
    // closing the link again.
    toggle.desactivateIfActivated = false;
    toggle.areaValue = 3;
    Interact(toggle, 2);
    EXPECT_EQ(link.area, 3) << "without the toggle it only opens";
}

TEST_F(NavigationReactionsTest, ConnectorsZonesAndCheckersAreReachedThroughTheirObjects) {
    Engine::SceneObject& doorway = Object("Doorway");
    auto& connector = doorway.AddComponent<FakeConnector>();
    auto& enable = Object("Switch").AddComponent<EnableConnectorOnInteract>();
    enable.connector = &doorway;
    Interact(enable, 2);
    EXPECT_TRUE(connector.enabledConnector);

    Engine::SceneObject& kitchen = Object("Kitchen");
    auto& zone = kitchen.AddComponent<FakeZone>();
    auto& update = Object("Shelf").AddComponent<UpdateZoneTriggerOnInteract>();
    update.zoneTrigger = &kitchen;
    Interact(update);
    EXPECT_EQ(zone.updates, 1);
    // The doorway carries a connector but no zone interface. The lookup fails, which is logged as
    // an error while the reaction's task still completes successfully.
    update.zoneTrigger = &doorway;
    Interact(update);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "field 'zoneTrigger' refers to no zone trigger"));

    Engine::SceneObject& plate = Object("Plate");
    plate.transform().SetPosition({2.0f, 0.0f, 0.0f});
    auto& bounds = plate.AddComponent<Engine::BoxCollider>();
    bounds.isTrigger = true;
    Engine::SceneObject& statue = Object("Statue");
    Engine::SceneObject& target = Object("Target");
    auto& checker = target.AddComponent<FakeChecker>();
    std::vector<int> announced;
    checker.OnCheck().Add([&](int id) { announced.push_back(id); });
    auto& check = Object("Button").AddComponent<CheckTransformInsideTriggerOnInteract>();
    check.triggerToCheck = &bounds;
    check.transformToCheck = &statue;
    check.checker = &target;
    Interact(check);
    EXPECT_TRUE(announced.empty()) << "the statue stands outside the plate";
    // Relative to the plate this is an offset of (0.4, 0.5, -0.5), which counts as inside a box of
    // default size. Only now may the checker announce its id, and exactly once.
    statue.transform().SetPosition({2.4f, 0.5f, -0.5f});
    Interact(check);
    EXPECT_EQ(announced, (std::vector<int>{7}));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
