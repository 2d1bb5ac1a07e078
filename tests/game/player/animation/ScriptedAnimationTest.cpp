/*
 * Plays the scripted animations of the dummy scene on a real player template, with time stepped by
 * hand. The fixture loads the room, spawns the player and frees its controls before it loads the
 * dummy scene, whose components receive the player through the container. The tests find
 * components by object name. Those that call Play keep the returned task, check the state straight
 * after the call, step time and then check what the animation gave back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "game/player/animation/BasicTeleportAnimation.h"
#include "game/player/animation/DummyAnimation.h"
#include "game/player/animation/DummyAnimationAction.h"
#include "game/player/animation/DummyAnimationEvents.h"
#include "tests/game/player/avatar/PlayerTestKit.h"

namespace Zundrel::Game::Player {
namespace {

using Engine::Vector3;
using Testing::FakeFollowSmooth;
using Testing::PlayerWorld;

// A spawned, free player in the room, bound as IPlayer for the animations of the dummy scene.
class ScriptedAnimationTest : public PlayerWorld {
protected:
    ScriptedAnimationTest() : room(LoadLevel("levels/Room.scene.json")), player(SpawnTemplate(room)) {
        Engine::SceneObject& cam = player.playerCamera->gameObject();
        follow = &cam.AddComponent<FakeFollowSmooth>();
        // Swapped in before the first frame, so every attach request in these tests lands in the
        // fake's call list.
        player.playerCamera->playerCameraMovement->followSmooth = follow;
        // Has to come before the dummy scene is loaded: LoadLevel injects from the container while
        // it loads, so a later binding would miss those objects.
        container.Bind<IPlayer>().FromInstance(&player);
        Frames(1);
        player.Spawn(world.FindObjectByName("Spawn")->transform(), true, {}).Forget();
        Seconds(0.3);
        // A spawn ends with moving and looking blocked; both are given here so that the tests
        // start from a player with free controls.
        player.SetCanMove(true);
        player.SetCanLook(true);
        Seconds(0.2);  // down on the floor
        dummyScene = &LoadLevel("levels/Dummy.scene.json");
    }
    // The object must be in a scene that is already loaded, and the component on that object
    // itself.
    template <class T>
    T& On(const char* object) {
        T* found = world.FindObjectByName(object)->GetComponent<T>();
        EXPECT_NE(found, nullptr) << object;
        return *found;
    }
    Engine::Transform& Body() { return player.playerMovementWalk->characterController->transform(); }

    // Declared before player, because members are initialised in this order and SpawnTemplate
    // needs the loaded room.
    Engine::Scene& room;
    Player& player;
    FakeFollowSmooth* follow = nullptr;
    Engine::Scene* dummyScene = nullptr;
};

TEST_F(ScriptedAnimationTest, TheFlagsDecideWhatTheAnimationBlocksAndGivesBack) {
    struct Case {
        bool canMoveBefore;
        bool blockMove;
        bool unblockMove;
        bool canMoveAfter;
        // Expected input.shows after the run: 1 only in the row where moving goes from blocked to
        // allowed.
        int controlsShown;
    };
    const Case cases[] = {
        {true, true, false, false, 0},  // blocked at the start and left blocked
        {false, false, true, true, 1},  // not allowed before, allowed at the end
        {true, false, true, true, 0},   // never blocked: nothing to give back
        {true, false, false, true, 0},
    };
    auto& teleport = On<Interaction::BasicTeleportAnimation>("Teleport");
    // The player stays where it is, so four runs in a row start from the same place.
    teleport.usePlayerPosition = true;
    for (const Case& c : cases) {
        player.SetCanMove(c.canMoveBefore);
        teleport.blockPlayerMoveOnStart = c.blockMove;
        teleport.unblockPlayerMoveOnEnd = c.unblockMove;
        // Cleared after the row's SetCanMove, so that nothing this call does to the controls is
        // counted.
        input.shows = 0;
        Engine::Task<> play = teleport.Play({});
        EXPECT_FALSE(player.CanBeCatched()) << "not catchable while it runs";
        // The start flag works inside the Play call, before any frame: row one gives true && !true
        // = false, row three true && !false = true.
        EXPECT_EQ(player.CanMove(), c.canMoveBefore && !c.blockMove);
        Seconds(0.15);
        ASSERT_TRUE(play.IsCompleted());
        EXPECT_EQ(player.CanMove(), c.canMoveAfter) << c.canMoveBefore << c.blockMove << c.unblockMove;
        EXPECT_EQ(input.shows, c.controlsShown);
        EXPECT_TRUE(player.CanBeCatched());
        EXPECT_TRUE(player.CanBeStunned());
    }
}

TEST_F(ScriptedAnimationTest, ATeleportAnimationPutsThePlayerAtItsPoseAndPressesTheStanceButtons) {
    auto& teleport = On<Interaction::BasicTeleportAnimation>("Teleport");
    // The start of the player has already forced this button, so the later check compares with a
    // baseline and not with zero.
    const int standPresses = input.controller.standUp.forced;
    teleport.startStandup = false;
    teleport.endStandup = true;
    Engine::Task<> play = teleport.Play({});
    EXPECT_EQ(input.controller.bendDown.forced, 1) << "a standing player asked to start crouched";
    EXPECT_EQ(input.forceHides, 1);
    EXPECT_EQ(input.controller.pause.hides, 1);
    // Three frames here and six below put the checks at 50 ms and 150 ms, on either side of the
    // 100 ms hold.
    Seconds(0.05);
    EXPECT_FALSE(play.IsCompleted()) << "100 ms of game time at the end pose";
    Seconds(0.1);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_EQ(input.controller.standUp.forced, standPresses) << "the stance did not change: no stand press";
    EXPECT_EQ(input.controller.pause.shows, 1);
    EXPECT_NEAR(Body().position().x, 6.0f, 1e-3f);
    EXPECT_NEAR(Body().eulerAngles().y, 45.0f, 1e-3f);
    // DesiredRotation carries the horizontal angle in x, so the body's 45 degrees about y are
    // expected there.
    EXPECT_NEAR(player.PlayerCamera()->CameraMovement()->DesiredRotation().x, 45.0f, 1e-3f);
}

TEST_F(ScriptedAnimationTest, ATeleportAnimationOnThePlayersOwnPoseLeavesThePlayerWhereItIs) {
    auto& teleport = On<Interaction::BasicTeleportAnimation>("Teleport");
    teleport.usePlayerPosition = true;
    const Vector3 before = Body().position();
    Engine::Task<> play = teleport.Play({});
    Seconds(0.2);
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_TRUE(Engine::Math::Approximately(Body().position(), before, 1e-3f));
}

TEST_F(ScriptedAnimationTest, ADummyTakesTheViewForItsClipAndGivesItBackWhereTheClipEnded) {
    auto& dummy = On<DummyAnimation>("VaultDummy");
    auto& events = On<DummyAnimationEvents>("VaultDummy");
    int starts = 0;
    events.OnStartAction.Add([&] { ++starts; });
    Engine::Rigidbody& crate = On<Engine::Rigidbody>("VaultCrate");
    Engine::Transform& door = world.FindObjectByName("VaultDoor")->transform();
    // Kept as a value, since the crate moves and is later compared with this place.
    const Vector3 crateStart = crate.transform().position();

    Engine::Task<> play = dummy.Play({});
    EXPECT_FALSE(player.CanMove());
    EXPECT_FALSE(player.CanLook());
    EXPECT_EQ(follow->calls, (std::vector<std::string>{"AttachAndCopy"}));
    EXPECT_FLOAT_EQ(follow->attachTime, 0.5f);
    EXPECT_TRUE(dummy.animator->enabled());
    EXPECT_TRUE(dummy.animator->GetCurrentAnimatorStateInfo(0).IsName("Vault"));

    // The checks fall at 1.0, 1.7, 1.9 and 2.2 s after Play. The 2 s clip and the 100 ms hold end
    // at 2.1 s, between the last two.
    Seconds(1.0);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(crate.transform().position().z, crateStart.z) << "pushed at the start event";
    EXPECT_GT(door.position().z, 3.0f) << "sliding";
    EXPECT_EQ(audio.played, (std::vector<std::string>{"3D:CratePush"}));

    Seconds(0.7);
    // Two readings 0.2 s apart: equal values mean that the door has stopped by itself and is not
    // just slow.
    const float doorAtEnd = door.position().z;
    Seconds(0.2);
    EXPECT_NEAR(door.position().z, doorAtEnd, 1e-4f) << "the end event stops the slide";
    EXPECT_LT(door.position().z, 4.0f);
    EXPECT_TRUE(Engine::Math::Approximately(crate.transform().position(), crateStart, 1e-4f))
        << "the end action puts the crate back";
    EXPECT_TRUE(crate.isKinematic);
    EXPECT_FALSE(play.IsCompleted());

    // Read before the animation completes, while the clip still decides where the camera is.
    const Vector3 cameraEnd = player.PlayerCamera()->Transform().position();
    Seconds(0.3);
    ASSERT_TRUE(play.IsCompleted()) << "2 s of clip and 100 ms at the end pose";
    EXPECT_NEAR(Body().position().x, cameraEnd.x, 1e-3f) << "the body ends where the clip left the camera";
    EXPECT_NEAR(dummy.AnimationEndPosition().y, 1.5f, 1e-3f);
    EXPECT_NEAR(dummy.AnimationEndRotation().y, 90.0f, 1e-3f);
    EXPECT_FALSE(dummy.animator->enabled());
    EXPECT_TRUE(player.CanMove());
    EXPECT_TRUE(player.CanLook());
    EXPECT_EQ(audio.played, (std::vector<std::string>{"3D:CratePush"}))
        << "the door's end sound needs endAction";
}

TEST_F(ScriptedAnimationTest, ActionsSwitchedOffDoNothingAtTheirEvent) {
    auto& push = On<DummyAnimationApplyForceAction>("VaultDummy");
    Engine::Rigidbody& crate = On<Engine::Rigidbody>("VaultCrate");
    const Vector3 start = crate.transform().position();
    push.startAction = false;
    // Called directly instead of through the clip's event, so startAction alone decides whether
    // anything happens.
    push.DOStartAction().Forget();
    Seconds(0.5);
    EXPECT_TRUE(crate.isKinematic);
    EXPECT_EQ(crate.transform().position(), start);
    EXPECT_TRUE(audio.played.empty());
}

}  // namespace
}  // namespace Zundrel::Game::Player
