/*
 * Checks the reactions that walk, teleport, carry, swap, slow or stun the player, above all what
 * they switch off while running and give back afterwards. A reaction starts through DoOnInteract
 * or its Interactable and returns a task; the tests look at the state while it is pending, advance
 * frames or game time or cancel its token, then look again. The fake player and input views record
 * what is done to them, and two fake components supply waits of one and two seconds. Cancelled
 * runs get the same attention as finished ones, because controls, door and hatch must stay usable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Waits.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/interaction/reactions/movement/PlayerMovementReactions.h"
#include "game/player/interface/IPlayAnimation.h"
#include "tests/foundation/FakePauseController.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/input/FakePlayer.h"
#include "tests/game/interaction/FakeInputViews.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "ui/framework/interface/GameView.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// The transition screen: its show takes a second of game time (cancellable), its hide ends at once.
class FakeTransitionView final : public Engine::Component, public Views::ISceneTransitionView {
public:
    Lines* lines = nullptr;

    Engine::Event<>& OnShow() override { return none_; }
    Engine::Event<>& OnHide() override { return none_; }
    void SetHighLight(bool) override {}
    // Writes one line before the wait and one after it, so a cancelled show leaves only the first.
    Engine::Task<> Show(Engine::CancellationToken token) override {
        lines->push_back("transition shows");
        co_await Engine::Delay(Engine::Seconds(1.0), token);
        lines->push_back("transition shown");
    }
    // The remaining overloads forward to the one above, so whichever is called leaves the same
    // lines and takes the same second; the duration is ignored.
    Engine::Task<> Show(float, Engine::CancellationToken token) override { return Show(token); }
    Engine::Task<> Show(Views::IWindow*, Engine::CancellationToken token) override { return Show(token); }
    // Ignores its token and is done on return, but still notes the call so that its place after
    // the teleport can be checked.
    Engine::Task<> Hide(Engine::CancellationToken) override {
        lines->push_back("transition hides");
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(float, Engine::CancellationToken token) override { return Hide(token); }
    Engine::Task<> ShowTitle(const std::string&, const std::string&, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }

private:
    // Both event getters return this one event, which the fake itself does not raise.
    Engine::Event<> none_;
};

// A scripted camera animation of two seconds of game time.
class FakeAnimation final : public Engine::Component, public Player::IPlayAnimation {
public:
    Engine::Task<> EndAnimation(Engine::CancellationToken) override { return Engine::CompletedTask(); }
    Engine::Task<> PreparePlayerForAnimation(Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    // The one step that takes time. A cancelled token ends the wait early, and the cancellation
    // passes on to whoever awaits the animation.
    Engine::Task<> Play(Engine::CancellationToken token) override {
        co_await Engine::Delay(Engine::Seconds(2.0), token);
    }
    Engine::Transform& Transform() override { return transform(); }
    Engine::Vector3 AnimationEndPosition() const override { return {}; }
    Engine::Vector3 AnimationEndRotation() const override { return {}; }
};

class PlayerMovementReactionsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    PlayerMovementReactionsTest() {
        pause = &View("Pause");
        crouch = &View("Crouch");
        // The views reach the reactions through the scheme that the fake manager reports as
        // current, so both have to be in place before an interaction starts.
        scheme.pause = pause;
        scheme.bendDown = crouch;
        inputs.currentController = &scheme;
        player.onCall = [this](const std::string& action) { lines.push_back(action); };
        // The controller sits on a child of the player, not on the player itself, so a test can
        // see the body move under another parent and come back.
        Engine::SceneObject& body = Object("Body");
        body.transform().SetParent(&player.transform());
        controller = &body.AddComponent<Engine::CharacterController>();
        player.movement.controller = controller;
        door = &Object("Door").AddComponent<Engine::BoxCollider>();
    }
    Testing::FakeInputView& View(const char* name) {
        auto& view = Object(name).AddComponent<Testing::FakeInputView>();
        // Views and player write into the same lines, which keeps their calls in one common order.
        view.calls = &lines;
        return view;
    }
    // Each call makes a new walk on a new object, but player, pause view and door stay the same.
    // Whatever one walk fails to give back is therefore still missing in the next round.
    MovePlayerToPositionOnInteract& Walk() {
        auto& walk = Object("Vent").AddComponent<MovePlayerToPositionOnInteract>();
        walk.player = &player;
        walk.gameInputControllerManager = &inputs;
        walk.timeAdapter = &time;
        walk.path = {&Object("P1"), &Object("P2")};
        walk.collidersToAvoid = {door};
        return walk;
    }

    Utils::Testing::FakeTimeAdapter time;
    Testing::FakeScheme scheme;
    Input::Testing::FakeGameInputControllerManager inputs;
    Game::Testing::FakeGameRestarter restarter;
    // Objects come from the base fixture, which is built before these members, so the constructor
    // body can already use the player.
    Zundrel::Testing::FakePlayer& player = Object("Player").AddComponent<Zundrel::Testing::FakePlayer>();
    Testing::FakeInputView* pause = nullptr;
    Testing::FakeInputView* crouch = nullptr;
    Engine::CharacterController* controller = nullptr;
    Engine::BoxCollider* door = nullptr;
};

TEST_F(PlayerMovementReactionsTest, AStandingPlayerCrouchesAndWaitsBeforeWalkingUnlessItMayPassStanding) {
    // The crouch is expected only for a player who stands and may not pass standing, which is the
    // first of the three cases.
    struct Case {
        bool standing;
        bool canPassStandingUp;
        bool crouches;
    };
    for (const Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(std::string(c.standing ? "standing" : "crouching") +
                     (c.canPassStandingUp ? ", may pass" : ""));
        auto& walk = Walk();
        walk.canPassStandingUp = c.canPassStandingUp;
        player.standing = c.standing;
        // Player and crouch view are shared by the rounds, so their records are reset to let each
        // round expect its own counts.
        player.calls.clear();
        crouch->forced = 0;
        // Runs up to its first real wait before returning, so the checks below see the walk half
        // done. The default token is never cancelled.
        Engine::Task<> run = walk.DoOnInteract({});
        if (c.crouches) {  // still waiting: the walk holds everything back
            EXPECT_FALSE(player.canMove);
            EXPECT_FALSE(pause->visible);
            EXPECT_FALSE(door->enabled()) << "the colliders in the way are off during the walk";
        }
        EXPECT_EQ(crouch->forced, c.crouches ? 1 : 0);
        EXPECT_EQ(player.Count("MoveTo"), c.crouches ? 0 : 1) << "the crouch waits 100 ms before the walk";
        // Two frames take the crouching case past its 100 ms wait and through the walk. From here
        // on the three cases must look alike.
        Frames(2);
        EXPECT_TRUE(run.IsCompletedSuccessfully());
        EXPECT_EQ(player.Count("MoveTo"), 1);
        EXPECT_TRUE(player.canMove && player.canLook);
        EXPECT_TRUE(door->enabled());
        EXPECT_TRUE(pause->visible);
    }
}

TEST_F(PlayerMovementReactionsTest, ACancelledWalkRestoresWhatItSwitchedOffAndTheControlsOfALivingPlayer) {
    // Both rounds cancel during the wait after the crouch, before any MoveTo. Door and pause view
    // come back in either round, move and look only for a living player.
    for (const bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "alive" : "dead");
        auto& walk = Walk();
        player.standing = true;
        player.alive = alive;
        Engine::CancellationTokenSource day;
        Engine::Task<> run = walk.DoOnInteract(day.Token());
        day.Cancel();
        Frames(2);
        EXPECT_TRUE(run.IsCanceled()) << "the cancellation still reaches the interactable";
        // The calls are not cleared between the rounds, so in the second one this zero covers
        // both.
        EXPECT_EQ(player.Count("MoveTo"), 0) << "the later steps do not run";
        EXPECT_TRUE(door->enabled());
        EXPECT_TRUE(pause->visible);
        EXPECT_FALSE(pause->lastShowToken.IsCancellationRequested()) << "shown again with a live token";
        EXPECT_EQ(player.canMove, alive);
        EXPECT_EQ(player.canLook, alive);
        // Left false for the next round, so that with a dead player a true value could only come
        // from the walk wrongly returning the controls.
        player.canMove = player.canLook = false;
    }
}

TEST_F(PlayerMovementReactionsTest, TeleportWithTransitionPausesBehindTheScreenAndACancelledOneResumes) {
    // Built on the world's clock, so a pause stops the same game time that the fake screen waits
    // on.
    Game::Testing::FakePauseController paused(world.clock);
    auto& transition = Object("Transition").AddComponent<FakeTransitionView>();
    transition.lines = &lines;
    auto& teleport = Object("Mirror").AddComponent<InstantTeleportPlayerOnInteract>();
    teleport.player = &player;
    teleport.pauseController = &paused;
    teleport.sceneTransitionView = &transition;
    teleport.targetTransform = &Object("Attic");

    Engine::Task<> instant = teleport.DoOnInteract({});
    EXPECT_TRUE(instant.IsCompletedSuccessfully());
    EXPECT_EQ(lines, (Lines{"Teleport"})) << "without a transition: at once, no pause";

    teleport.doTransition = true;
    teleport.startCrouching = true;
    lines.clear();
    Engine::Task<> run = teleport.DoOnInteract({});
    EXPECT_TRUE(paused.IsPaused());
    EXPECT_EQ(paused.pauseCalls, (std::vector<bool>{false})) << "no pause menu";
    // The pause has stopped game time and the screen's one-second wait would not end. Only the
    // time scale is put back by hand; the pause itself stays on until the reaction lifts it.
    world.clock.timeScale = 1.0f;  // the fake screen fades on game time
    Seconds(1.1);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    // The teleport has to fall between the screen being fully shown and its hiding, so that the
    // jump stays out of sight.
    EXPECT_EQ(lines, (Lines{"transition shows", "transition shown", "Teleport", "transition hides"}));
    EXPECT_EQ(player.bendDowns, 1) << "the crouch comes after the teleport";
    EXPECT_FALSE(paused.IsPaused());

    Engine::CancellationTokenSource day;
    lines.clear();
    Engine::Task<> cancelled = teleport.DoOnInteract(day.Token());
    // An assertion, since a pause that never began would make the later check for its end
    // meaningless. With game time stopped, the screen's wait can end only through the
    // cancellation.
    ASSERT_TRUE(paused.IsPaused());
    day.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(paused.IsPaused()) << "a cancelled transition must not leave the game at time scale 0";
    EXPECT_EQ(world.clock.timeScale, 1.0f);
    EXPECT_EQ(lines, (Lines{"transition shows"})) << "no teleport after the cancellation";
}

TEST_F(PlayerMovementReactionsTest, CarriedPlayerIsFreedOnceAndTheEndOfTheGameGivesTheBodyBackItsParent) {
    auto& lift = Object("Lift").AddComponent<AttachPlayerToTransformOnInteract>();
    lift.player = &player;
    lift.gameInputControllerManager = &inputs;
    lift.gameRestarter = &restarter;
    Engine::SceneObject& seat = Object("Seat", &lift.gameObject());
    lift.transformToAttach = &seat;
    Engine::SceneObject& landing = Object("Landing");

    // The interface and the component are the same object, so FreePlayer and DoOnInteract work on
    // one shared carried state.
    Environment::IPlayerTransporter& transporter = lift;
    transporter.FreePlayer(landing.transform());
    EXPECT_EQ(player.Count("Teleport"), 0) << "nobody carried: nothing happens";

    lift.DoOnInteract({}).Forget();
    EXPECT_TRUE(transporter.TransportingPlayer());
    // The controller's body is hung under the seat, while the player object stays where it was in
    // the hierarchy.
    EXPECT_EQ(controller->transform().parent(), &seat.transform());
    EXPECT_FALSE(controller->detectCollisions);
    lift.DoOnInteract({}).Forget();
    EXPECT_EQ(player.Count("Teleport"), 1) << "a second interaction while carried changes nothing";

    transporter.FreePlayer(landing.transform());
    EXPECT_FALSE(transporter.TransportingPlayer());
    // The body returns to its old parent; the landing passed to FreePlayer does not become the new
    // one.
    EXPECT_EQ(controller->transform().parent(), &player.transform());
    EXPECT_TRUE(controller->detectCollisions);

    lift.DoOnInteract({}).Forget();
    EXPECT_TRUE(transporter.TransportingPlayer()) << "carried again after being freed";
    // The game ends during a ride and nobody calls FreePlayer, so the component has to hand the
    // body back by itself.
    restarter.onEndGame.Invoke();
    EXPECT_EQ(controller->transform().parent(), &player.transform());
    // Zero also covers the first ride: freeing the player normally must not leave a handler behind
    // either.
    EXPECT_EQ(restarter.onEndGame.Count(), 0u) << "the recovery unsubscribes itself";
}

TEST_F(PlayerMovementReactionsTest, CameraAnimationDisablesItsInteractableUntilItEndsEvenWhenCancelled) {
    Engine::SceneObject& hatch = Object("Hatch");
    auto& interactable = hatch.AddComponent<Interactable>();
    auto& animate = hatch.AddComponent<AnimateCameraOnInteract>();
    animate.animationDummy = &Object("Dummy");
    // The reaction is given only the dummy object, so the animation has to be found there as a
    // component.
    animate.animationDummy->AddComponent<FakeAnimation>();
    animate.collidersToAvoid = {door};

    // Goes through the interactable and not straight to the reaction, because the interactable's
    // enabled state is what the test follows.
    Engine::Task<bool> run = interactable.Interact({});
    EXPECT_FALSE(interactable.Enabled());
    EXPECT_FALSE(door->enabled());
    // A refused use is not queued and does not fail: it completes at once with false.
    Engine::Task<bool> again = interactable.Interact({});
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_FALSE(again.Result()) << "it cannot be used again while the animation plays";
    Seconds(2.1);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(interactable.Enabled());
    EXPECT_TRUE(door->enabled());

    Engine::CancellationTokenSource day;
    Engine::Task<bool> cancelled = interactable.Interact(day.Token());
    // Only one frame passes after the cancel, far less than the two-second animation, so the hatch
    // cannot be enabled again because the animation ran out.
    day.Cancel();
    Frames(1);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(interactable.Enabled()) << "a cancelled animation must not leave the hatch unusable";
    EXPECT_TRUE(door->enabled());
}

TEST_F(PlayerMovementReactionsTest, SimpleReactionsActOnThePlayerAtOnce) {
    auto& speed = Object("Mud").AddComponent<ChangePlayerSpeedOnInteract>();
    speed.player = &player;
    speed.speedModifier = -40.0f;
    auto& stun = Object("Trap").AddComponent<StunPlayerOnInteract>();
    stun.player = &player;
    auto& swap = Object("Swap").AddComponent<SwapPlayerOnInteract>();
    auto& swapper = Object("Swapper").AddComponent<Puzzles::PlayerSwapper>();
    swap.playerSwapper = &swapper;
    std::vector<int> swaps;
    swapper.OnSwapPlayer.Add([&](int id) { swaps.push_back(id); });

    // These reactions finish before they return, so no frame is run between a call and its check.
    EXPECT_TRUE(speed.DoOnInteract({}).IsCompletedSuccessfully());
    EXPECT_EQ(player.movement.SpeedModifier(), -40.0f);
    EXPECT_TRUE(stun.DoOnInteract({}).IsCompletedSuccessfully());
    EXPECT_EQ(player.Count("Stun"), 1);
    // The id 2 is placed between two valid ones: it raises no event and does not keep the
    // following swap to 1 from working.
    for (const int id : {0, 2, 1}) {
        swap.swapToPlayerID = id;
        swap.DoOnInteract({}).Forget();
    }
    EXPECT_EQ(swaps, (std::vector<int>{0, 1})) << "only characters 0 and 1 exist";
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
