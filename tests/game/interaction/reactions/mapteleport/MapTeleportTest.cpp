/*
 * Tests map travel with hand-written fakes that record what the reactions do to them. The first
 * fixture wires a point whose teleport waits a delay, then moves the player to an anchor, while a
 * chase switch can disable that teleport and change the point's name. The second derives from it
 * and runs a pause, a fade, the reactions and a fade out, with the screen fake and the reactions
 * writing to one shared log so that their order can be compared. Fields are set before any
 * interaction starts, and time moves when a test calls Seconds or Frames.
 */
#include "game/interaction/reactions/mapteleport/MapTeleport.h"

#include <gtest/gtest.h>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/Waits.h"
#include "game/interaction/reactions/mapteleport/InteractablePauseGameAndShowTransitionView.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"

namespace Vorn::Code::UISelection {
namespace {

namespace Engine = Zundrel::Engine;
using Zundrel::Game::Interaction::Interactable;
using Zundrel::Game::Interaction::Testing::Lines;

// The player: each teleport notes the pose it was given.
class TeleportedPlayer final : public Zundrel::Game::Player::Testing::FakePlayer {
public:
    // Holds addresses, one per call, so a test can tell a reused anchor from a second one with the
    // same pose.
    std::vector<Engine::Transform*> anchors;
    Engine::Vector3 position{0.0f};
    Engine::Vector3 euler{0.0f};

    // The pose is copied at the moment of the call. A later change to the same transform therefore
    // does not alter what was noted, and the next teleport overwrites it.
    void Teleport(Engine::Transform& target) override {
        anchors.push_back(&target);
        position = target.position();
        euler = target.eulerAngles();
    }
};

class RouteManager final : public Managers::IMapInstantTeleportConditionManager {
public:
    Engine::Event<bool>& OnPermitiveRouteChoosed() override { return chosen; }
    Engine::Event<bool> chosen;
};

// The transition screen: fades take their seconds of unscaled time; every step is noted with the time.
class TransitionView final : public Zundrel::Views::ISceneTransitionView {
public:
    // Both pointers must be set before the first fade or title, because Note dereferences them
    // without a check.
    Lines* lines = nullptr;
    const Engine::Clock* clock = nullptr;

    Engine::Event<>& OnShow() override { return onShow_; }
    Engine::Event<>& OnHide() override { return onHide_; }
    void SetHighLight(bool) override {}
    Engine::Task<> Show(Engine::CancellationToken token) override { return Show(0.0f, token); }
    // A coroutine: the first note is written before the wait and "covered" after it, so a wait
    // that ends by throwing leaves no "covered" line. The cast drops fractions, so 3.0 is noted as
    // "fade in 3".
    Engine::Task<> Show(float seconds, Engine::CancellationToken token) override {
        Note("fade in " + std::to_string(static_cast<int>(seconds)));
        co_await Engine::DelayUnscaled(Engine::Seconds(seconds), token);
        Note("covered");
    }
    Engine::Task<> Show(IWindow*, Engine::CancellationToken token) override { return Show(token); }
    Engine::Task<> Hide(Engine::CancellationToken token) override { return Hide(0.0f, token); }
    // Completes at once, so a fade out adds nothing to the measured time. Its length is cut to
    // three characters: 1.5 becomes "1.500000" and then "1.5".
    Engine::Task<> Hide(float seconds, Engine::CancellationToken) override {
        Note("fade out " + std::to_string(seconds).substr(0, 3));
        return Engine::CompletedTask();
    }
    Engine::Task<> ShowTitle(const std::string& title, const std::string& subtitle,
                             Engine::CancellationToken) override {
        Note("title '" + title + "' '" + subtitle + "'");
        return Engine::CompletedTask();
    }

private:
    // Stamps are whole tenths of a second, rounded to the nearest. A clock at 2.9999 gives 29.999
    // + 0.5, cut to 30, so small errors from adding up frames do not change a line.
    void Note(const std::string& line) {
        lines->push_back("t" + std::to_string(static_cast<int>(clock->unscaledTime * 10.0 + 0.5)) + " " +
                         line);
    }
    Engine::Event<> onShow_, onHide_;
};

class MapTeleportTest : public ::testing::Test,
                        protected Zundrel::Game::Interaction::Testing::InteractionWorld {
protected:
    MapTeleportTest() {
        target = &Object("Kitchen");
        target->transform().SetPosition({4.0f, 0.0f, -2.0f});
    }

    // A map point: an interactable with the teleport reaction, the chase switch and the name changer.
    Interactable& MapPoint(int waitingMiliseconds = 500) {
        // The object stays dormant until everything below is wired, so the components wake with
        // their references in place. Each call also points the fixture's selectable, teleport and
        // chase at the newest point.
        Engine::SceneObject& object = world.CreateDormant("MapPoint", nullptr, scene);
        auto& interactable = object.AddComponent<Interactable>();
        selectable = &object.AddComponent<VornSelectable>();
        teleport = &object.AddComponent<TeleportWithDelayOnInteract>();
        teleport->targetTransform = target;
        teleport->offset = {0.0f, 1.0f, 0.5f};
        teleport->newRotation = {0.0f, 90.0f, 0.0f};
        teleport->waitingMiliseconds = waitingMiliseconds;
        teleport->player = &player;
        teleport->cancellationTokenProvider = &tokens;
        teleport->timeAdapter = &time;
        chase = &object.AddComponent<DisableInteractionComponentWhileEnemyIsFollowingPlayer>();
        auto& namer = object.AddComponent<SelectableItemNameChangerWhenEnemyIsFollowing>();
        namer.disableInteractionComponentWhileEnemyIsFollowingPlayer = chase;
        namer.vornSelectable = selectable;
        namer.notFollowingItemName = "MAP_KITCHEN";
        namer.followingItemName = "MAP_BLOCKED";
        world.Awaken(object);
        Frames(1);
        return interactable;
    }

    TeleportedPlayer player;
    Zundrel::Utils::Testing::FakeTimeAdapter time;
    Engine::SceneObject* target = nullptr;
    VornSelectable* selectable = nullptr;
    TeleportWithDelayOnInteract* teleport = nullptr;
    DisableInteractionComponentWhileEnemyIsFollowingPlayer* chase = nullptr;
};

// The expected position is the target plus the offset: (4, 0, -2) + (0, 1, 0.5) = (4, 1, -1.5).
// Position is compared exactly, the angle with a tolerance because it is read back as Euler
// angles.
TEST_F(MapTeleportTest, TwoTeleportsReuseOneAnchorAtTheTargetPlusOffsetFacingTheNewRotation) {
    for (const bool crouch : {false, true}) {
        SCOPED_TRACE(crouch ? "startCrouching" : "standing");
        // Both rounds share one player, so its records are emptied before the second. Otherwise
        // the check that nothing happens during the delay would see the first round's anchors.
        player.anchors.clear();
        player.bendDowns = 0;
        Interactable& point = MapPoint();
        teleport->startCrouching = crouch;
        point.Interact({}).Forget();
        // The default delay is 500 ms: 0.4 s falls short of it and the next 0.1 s reaches it.
        Seconds(0.4);
        EXPECT_TRUE(player.anchors.empty()) << "waits its delay first";
        Seconds(0.1);
        ASSERT_EQ(player.anchors.size(), 1u);
        EXPECT_EQ(player.position, (Engine::Vector3{4.0f, 1.0f, -1.5f}));
        EXPECT_NEAR(player.euler.y, 90.0f, 1e-3f);
        EXPECT_EQ(player.bendDowns, crouch ? 1 : 0);
        point.Interact({}).Forget();
        Seconds(0.5);
        ASSERT_EQ(player.anchors.size(), 2u);
        EXPECT_EQ(player.anchors[0], player.anchors[1]) << "the anchor is made once";
        EXPECT_EQ(player.anchors[0], &teleport->Anchor()->transform());
    }
}

TEST_F(MapTeleportTest, AChaseRenamesThePointAndBlocksItsTeleportUntilItEnds) {
    Interactable& point = MapPoint(0);
    EXPECT_EQ(selectable->ItemName(), "MAP_KITCHEN");
    Lines chases;
    // Added before the chase starts. The final list has exactly two entries, so adding a listener
    // must not report the current state by itself.
    chase->OnEnemyIsFollowing.Add([&](bool following) { chases.push_back(following ? "chase" : "calm"); });

    chase->DoOnStartFollowing();
    EXPECT_EQ(selectable->ItemName(), "MAP_BLOCKED");
    EXPECT_FALSE(teleport->enabled());
    // The interaction itself still succeeds during a chase; what is missing is the teleport. With
    // a delay of 0, the extra frame gives a wrongly started one the chance to show up.
    ASSERT_TRUE(point.Interact({}).IsCompletedSuccessfully());
    Frames(1);
    EXPECT_TRUE(player.anchors.empty()) << "no teleport during a chase";

    chase->DoOnEndFollowing();
    EXPECT_EQ(selectable->ItemName(), "MAP_KITCHEN");
    EXPECT_TRUE(teleport->enabled());
    point.Interact({}).Forget();
    Frames(1);
    EXPECT_EQ(player.anchors.size(), 1u);
    EXPECT_EQ(chases, (Lines{"chase", "calm"}));
}

TEST_F(MapTeleportTest, TheArrowStandsOverTheHiddenPointAndTheRouteDecidesTheInstantPoint) {
    Engine::SceneObject& pointObject = Object("Point");
    pointObject.transform().SetPosition({1.0f, 0.0f, 2.0f});
    auto& point = pointObject.AddComponent<Interactable>();
    Engine::SceneObject& arrowObject = world.CreateDormant("Arrow", nullptr, scene);
    arrowObject.SetActive(false);
    Engine::SceneObject& holder = world.CreateDormant("ArrowHolder", nullptr, scene);
    auto& arrow = holder.AddComponent<MapArrowLocation>();
    arrow.interactableObject = &point;
    arrow.arrowPrefab = &arrowObject;
    arrow.offset = {0.0f, 2.0f, 0.0f};
    world.Awaken(arrowObject);
    world.Awaken(holder);
    EXPECT_FALSE(pointObject.activeSelf());
    EXPECT_TRUE(arrowObject.activeSelf());
    // The remembered position is the point's own, without the offset; the arrow stands at (1, 0,
    // 2) + (0, 2, 0) = (1, 2, 2).
    EXPECT_EQ(arrow.OriginalPosition(), (Engine::Vector3{1.0f, 0.0f, 2.0f}));
    EXPECT_EQ(arrowObject.transform().position(), (Engine::Vector3{1.0f, 2.0f, 2.0f}));

    auto& routes = Object("Routes").AddComponent<RouteManager>();
    Engine::SceneObject& instant = Object("InstantPoint");
    auto& controller = Object("Controller").AddComponent<MapInstantTeleportConditionController>();
    controller.mapInstantTeleportConditionManager = &routes;
    controller.permitiveTeleportSelectable = &instant;
    controller.OnEnable();  // enabled again: still one registration
    EXPECT_EQ(routes.chosen.Count(), 1u);
    routes.chosen.Invoke(false);
    EXPECT_FALSE(instant.activeSelf());
    routes.chosen.Invoke(true);
    EXPECT_TRUE(instant.activeSelf());
    controller.permitiveTeleportSelectable = nullptr;
    routes.chosen.Invoke(false);  // nothing to switch
    // The route manager outlives the controller here, so the controller has to take its handler
    // off the event as it is destroyed. A handler left behind would be called for an object that
    // is gone.
    world.DestroyImmediate(controller.gameObject());
    EXPECT_EQ(routes.chosen.Count(), 0u);
}

class PauseAndTransitionTest : public MapTeleportTest {
protected:
    // The world belongs to a base class and is therefore built before pause, which needs its
    // clock. The view writes to the same lines as the reactions, which puts fades and reactions
    // into one sequence.
    PauseAndTransitionTest() : pause(world.clock) {
        view.lines = &lines;
        view.clock = &world.clock;
        localization.table = {{"MAP_TRAVEL", "Viajando"}};
    }

    InteractablePauseGameAndShowTransitionView& Point() {
        Engine::SceneObject& object = Object("Stairs");
        auto& point = object.AddComponent<InteractablePauseGameAndShowTransitionView>();
        point.transitionViewMessage = "MAP_TRAVEL";
        point.timeAdapter = &time;
        point.localizationService = &localization;
        point.pauseController = &pause;
        point.sceneTransitionView = &view;
        // Stands for the point's other reactions: it takes 0.5 s and notes its start and end
        // without a time stamp.
        Reaction(object, "teleport", 0.5);
        return point;
    }
    Zundrel::Game::Testing::FakePauseController pause;
    Zundrel::Game::Localization::Testing::FakeLocalizationService localization;
    TransitionView view;
};

TEST_F(PauseAndTransitionTest, TheScreenStaysCoveredForTheFadeTheReactionsAndTheWaitBeforeFadingOut) {
    InteractablePauseGameAndShowTransitionView& point = Point();
    int ownListeners = 0;
    point.OnInteract().Add([&] { ++ownListeners; });
    // The call runs up to its first wait before it returns, so the pause can be checked with no
    // frame in between.
    Engine::Task<bool> interaction = point.Interact({});
    EXPECT_TRUE(pause.paused) << "game time stops for the fade in";
    EXPECT_EQ(pause.pauseCalls, (std::vector<bool>{false})) << "without the pause menu";
    Seconds(3.0);
    EXPECT_FALSE(pause.paused) << "time runs again behind the covered screen";
    // Covers the 0.5 s of reactions and the 2 s of wait. The fade out is thus stamped at 3 + 0.5 +
    // 2 = 5.5 s, noted as t55.
    Seconds(2.5);
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_EQ(lines, (Lines{"t0 fade in 3", "t30 covered", "t30 title 'Viajando' ''", "teleport start",
                            "teleport end", "t55 fade out 1.5"}))
        << "3 s of fade, 0.5 s of reactions, 2 s of wait";
    EXPECT_EQ(pause.unpauseCalls, (std::vector<bool>{true}));
    EXPECT_EQ(ownListeners, 0) << "its own registration list is never raised";
}

TEST_F(PauseAndTransitionTest, ACancellationDuringTheFadeResumesTheGameItStopped) {
    InteractablePauseGameAndShowTransitionView& point = Point();
    Engine::CancellationTokenSource caller;
    Engine::Task<bool> interaction = point.Interact(caller.Token());
    // One second into a three-second fade, so the cancellation arrives while the pause is held and
    // before the reactions have begun.
    Seconds(1.0);
    ASSERT_TRUE(pause.paused);
    caller.Cancel();
    Frames(1);
    ASSERT_TRUE(interaction.IsCompleted());
    EXPECT_TRUE(interaction.IsCanceled());
    EXPECT_FALSE(pause.paused) << "the game is not left stopped";
    EXPECT_EQ(world.clock.timeScale, 1.0f);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("teleport"), std::string::npos) << "the reactions do not run";
    }

    // The flag is set directly on the fake, so no pause call is recorded for it. The list of
    // unpause calls is cleared because the first half has already resumed the game once, and only
    // calls from the second interaction should count.
    pause.paused = true;  // a pause of someone else's
    pause.unpauseCalls.clear();
    Engine::CancellationTokenSource second;
    Engine::Task<bool> again = point.Interact(second.Token());
    second.Cancel();
    Frames(1);
    EXPECT_TRUE(again.IsCanceled());
    EXPECT_TRUE(pause.unpauseCalls.empty()) << "a pause it did not make is left alone";
}

}  // namespace
}  // namespace Vorn::Code::UISelection
