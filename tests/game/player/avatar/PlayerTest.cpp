/*
 * Drives the real player template through spawning, stances, death, catches, stuns and scripted
 * moves, and checks its flags, its events and the calls that reach the fakes. The main fixture
 * puts the fakes and listeners in place before the first frame and writes every event into one
 * list, so that order across different events can be compared. A test usually calls SpawnAt, which
 * leaves the controls blocked, then StartDay, which frees them, and then acts and steps time. A
 * parameterised suite ends scripted moves early, and a last fixture runs the template with only
 * three services bound.
 */
#include "game/player/avatar/Player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "tests/game/player/avatar/PlayerTestKit.h"

namespace Zundrel::Game::Player {
namespace {

using Engine::Vector3;
using Testing::FakeBone;
using Testing::FakeFollowRagdoll;
using Testing::FakeFollowSmooth;
using Testing::FakeGrabber;
using Testing::FakeLookAt;
using Testing::FakeSelector;
using Testing::FakeTarget;
using Testing::PlayerWorld;
using Events = std::vector<std::string>;

// The player template in the test room, with stand-ins for the hands, the target and the camera rig's
// followers, and every player event written down in order.
class PlayerTest : public PlayerWorld {
protected:
    PlayerTest() : room(LoadLevel("levels/Room.scene.json")), player(SpawnTemplate(room)) {
        Engine::SceneObject& root = player.gameObject();
        grabber = &root.AddComponent<FakeGrabber>();
        selector = &root.AddComponent<FakeSelector>();
        target = &root.AddComponent<FakeTarget>();
        // These three fields take the object that carries the component, here the player's own
        // root, which now holds all three fakes.
        player.itemsGrabber = &root;
        player.itemsSelector = &root;
        player.targetBehaviour = &root;
        Engine::SceneObject& cam = player.playerCamera->gameObject();
        follow = &cam.AddComponent<FakeFollowSmooth>();
        ragdollCamera = &cam.AddComponent<FakeFollowRagdoll>();
        lookAt = &cam.AddComponent<FakeLookAt>();
        PlayerCameraMovement& movement = *player.playerCamera->playerCameraMovement;
        movement.followSmooth = follow;
        movement.followRagdoll = ragdollCamera;
        movement.lookAt = lookAt;
        // A child of the ragdoll object, so that the player's ragdoll takes it as one of its
        // bones; the death test reads the push from it.
        bone = &world.CreateObject("Bone", player.ragDoll->ragdoll.Get()).AddComponent<FakeBone>();
        Listen(player.OnLive(), "Live");
        Listen(player.OnKilledByEnemy(), "KilledByEnemy");
        Listen(player.OnDeadByAccident(), "DeadByAccident");
        Listen(player.OnCatched(), "Catched");
        Listen(player.OnGetHitEvent(), "GetHit");
        Listen(player.OnPlayerStun(), "Stun");
        Listen(player.OnPlayerJumpscare(), "Jumpscare");
        grabber->OnItemDropped().Add([this] { events.push_back("Dropped"); });
        // The first frame comes last: by now the fakes, the bone and the listeners exist, so
        // whatever the player does at its start is recorded.
        Frames(1);
    }
    // The name is captured by value because the handler lives on after this call has returned.
    void Listen(Engine::Event<>& e, std::string name) {
        e.Add([this, name] { events.push_back(name); });
    }
    // Starts the spawn without awaiting it and steps 12 frames instead. The event list is not
    // cleared, so "Live" stays in it until a test clears it.
    void SpawnAt(const std::string& point, bool visible = true) {
        Engine::SceneObject* spawn = world.FindObjectByName(point);
        ASSERT_NE(spawn, nullptr) << point;
        player.Spawn(spawn->transform(), visible, {}).Forget();
        Seconds(0.2);
    }
    // Has to follow SpawnAt, because a spawn blocks moving and looking again.
    void StartDay() {
        player.SetCanMove(true);
        player.SetCanLook(true);
        player.Restart();
    }
    Engine::CharacterController& Body() { return *player.playerMovementWalk->characterController; }
    Engine::Animator& BodyAnimator() { return *player.playerAnimatorRef->BodyAnimator(); }

    Engine::Scene& room;
    Player& player;
    FakeGrabber* grabber = nullptr;
    FakeSelector* selector = nullptr;
    FakeTarget* target = nullptr;
    FakeFollowSmooth* follow = nullptr;
    FakeFollowRagdoll* ragdollCamera = nullptr;
    FakeLookAt* lookAt = nullptr;
    FakeBone* bone = nullptr;
    // Holds everything since the fixture was built; tests that care only about a later step clear
    // it just before that step.
    Events events;
};

// Looks at the state after the constructor's single frame, with no spawn yet.
TEST_F(PlayerTest, StartingLeavesThePlayerNotAliveWithoutAnnouncingAKill) {
    EXPECT_FALSE(player.Alive());
    EXPECT_EQ(events, Events{}) << "listeners would take a kill event at start-up for a real one";
    EXPECT_TRUE(player.IsStanding());
    EXPECT_FALSE(player.CanMove());
    EXPECT_EQ(player.PlayerMovement(), player.playerMovementWalk.Get());
    EXPECT_EQ(input.controller.standUp.forced, 1) << "the stand-up button's action at start";
    // The bone was added after the template was instantiated, so this also shows that the bones
    // are gathered no earlier than the first frame.
    EXPECT_EQ(bone->initialized, 1);
    EXPECT_FALSE(player.ragDoll->ragdoll->activeSelf());
}

TEST_F(PlayerTest, SpawningPlacesTheBodyAndCameraMakesItLiveAndLeavesTheControlsBlocked) {
    Engine::SceneObject* spawn = world.FindObjectByName("Spawn");
    // Turned away from the default direction, so that a camera which ignored the spawn point's
    // rotation would show 0 and not 90.
    spawn->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    SpawnAt("Spawn");
    EXPECT_EQ(events, Events{"Live"});
    EXPECT_TRUE(player.Alive());
    EXPECT_TRUE(player.CanBeCatched());
    EXPECT_TRUE(player.CanBeStunned());
    EXPECT_FALSE(player.CanMove());
    EXPECT_FALSE(player.CanLook());
    EXPECT_TRUE(target->visible);
    EXPECT_EQ(selector->begins, 1);
    EXPECT_NEAR(Body().transform().position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(player.PlayerCamera()->GetCameraRotation().y, 90.0f, 1e-3f);
    // The same angle as above, but DesiredRotation keeps the horizontal turn in x.
    EXPECT_NEAR(player.PlayerCamera()->CameraMovement()->DesiredRotation().x, 90.0f, 1e-3f);
}

TEST_F(PlayerTest, InGhostModeTheSpawnedPlayerStaysInvisibleWhateverTheSpawnAsks) {
    struct Case {
        Zundrel::Data::DifficultyMode mode;
        bool visible;
        bool expected;
    };
    // The rows run on one player. Ghost leaves the target invisible, Easy must then switch it on
    // and Hard, asked for an invisible spawn, must switch it off again, so the last two rows each
    // prove a write.
    const Case cases[] = {{Zundrel::Data::DifficultyMode::Ghost, true, false},
                          {Zundrel::Data::DifficultyMode::Easy, true, true},
                          {Zundrel::Data::DifficultyMode::Hard, false, false}};
    for (const Case& c : cases) {
        settings.SetDifficultyMode(c.mode);
        SpawnAt("Spawn", c.visible);
        EXPECT_EQ(target->visible, c.expected) << static_cast<int>(c.mode);
    }
}

TEST_F(PlayerTest, CrouchingChangesHeightSpeedAndButtonsAndTheGuardSwallowsRequestsFor300Ms) {
    SpawnAt("Spawn");
    StartDay();
    // Longer than the 300 ms posture guard, so that the first BendDown is not swallowed.
    Seconds(0.5);
    EXPECT_EQ(player.Speed(), 4.0f);
    // Not awaited: stance, speeds and eye point change inside the call, and only the height tween
    // and the guard need frames.
    player.BendDown({}).Forget();
    EXPECT_FALSE(player.IsStanding());
    EXPECT_EQ(player.Speed(), 1.5f);
    EXPECT_EQ(player.playerMovementWalk->Speed(), 1.5f);
    EXPECT_EQ(player.playerMovementClimb->Speed(), 1.5f) << "both modes get the stance's speed";
    EXPECT_EQ(input.controller.bendDown.forced, 1);
    EXPECT_NEAR(follow->eyePoint.y, player.eyesLocalPositionCrouch, 1e-6f);
    EXPECT_NEAR(Body().stepOffset, 0.25f, 1e-6f);

    // Counted from the crouch, the refused StandUp comes at 0.2 s and the next requests at 0.4 s,
    // after both the guard and the 0.3 s height tween are over.
    Seconds(0.2);
    player.StandUp({}).Forget();
    EXPECT_FALSE(player.IsStanding()) << "within the 300 ms guard";
    Seconds(0.2);
    EXPECT_NEAR(Body().height, 0.4f, 1e-4f) << "tweened over 0.3 s";
    // The guard has run out by now, so it is the stance that makes this request do nothing. It
    // opens no new guard either, or the StandUp below would be refused.
    player.BendDown({}).Forget();
    EXPECT_EQ(input.controller.bendDown.forced, 1) << "already crouched: nothing";

    Engine::Task<> standing = player.StandUp({});
    EXPECT_TRUE(player.IsStanding());
    EXPECT_FALSE(standing.IsCompleted()) << "ends with the guard";
    // The task lasts as long as the 300 ms guard, so 0.4 s is enough for it and for the height to
    // return.
    Seconds(0.4);
    EXPECT_TRUE(standing.IsCompleted());
    EXPECT_NEAR(Body().height, 1.2f, 1e-4f);
    EXPECT_EQ(player.Speed(), 4.0f);
    EXPECT_TRUE(BodyAnimator().GetBool("standup"));
}

TEST_F(PlayerTest, ThePostureGuardCountsRealTimeAndRunsOutDuringAPause) {
    SpawnAt("Spawn");
    StartDay();
    Seconds(0.5);
    player.BendDown({}).Forget();
    // Frames still advance real time while game time stands still; a guard that counted game time
    // would never end here.
    world.clock.timeScale = 0.0f;
    Seconds(0.35);
    player.StandUp({}).Forget();
    EXPECT_TRUE(player.IsStanding()) << "the guard is over though no game time passed";
    world.clock.timeScale = 1.0f;
}

TEST_F(PlayerTest, CanStandupSeesTheLowCeilingButNotTheOpenSkyOrTheOwnBody) {
    SpawnAt("Spawn");
    StartDay();
    Seconds(0.5);
    EXPECT_TRUE(player.CanStandup()) << "open sky; the own controller does not count";

    // The same player is spawned again elsewhere, so the controls have to be freed again too.
    SpawnAt("SpawnBesideCeiling");
    StartDay();
    Seconds(0.5);
    EXPECT_TRUE(player.CanStandup());
    // Crouched first, because the ceiling is too low for a standing body to walk under.
    player.BendDown({}).Forget();
    Seconds(0.5);
    // One Move keeps the player walking until StopMovement. At the crouched speed of 1.5 the 3 s
    // cover at most 4.5 units.
    player.PlayerMovement()->Move({0.0f, 1.0f});
    Seconds(3.0);
    player.PlayerMovement()->StopMovement();
    // Guards the checks below: if the player had not got this far, they would say nothing about
    // the ceiling.
    ASSERT_GT(Body().transform().position().z, -1.0f) << "crouched under the ceiling";
    EXPECT_FALSE(player.CanStandup());

    // The ceiling is on a layer outside the stand-up mask: the upward ray still sees it.
    player.checkStandupLayers = 0;
    EXPECT_FALSE(player.CanStandup());
}

TEST_F(PlayerTest, AnAccidentalDeathHitsBeforeItKillsAndPushesTheRagdollBackwards) {
    SpawnAt("Spawn");
    StartDay();
    // The fake grabber raises its drop event only while this is set, so without it "Dropped" would
    // be missing from the list.
    grabber->carrying = true;
    // Removes the "Live" of the spawn, so that the list holds just what the death causes.
    events.clear();
    player.ForceDeath();
    EXPECT_EQ(events, (Events{"Dropped", "GetHit", "DeadByAccident"}));
    EXPECT_FALSE(player.Alive());
    EXPECT_FALSE(player.CanMove());
    EXPECT_FALSE(player.CanLook());
    EXPECT_TRUE(player.ragDoll->ragdoll->activeSelf());
    // Initialising the bone made it kinematic, so false means that the death handed it over to
    // physics.
    EXPECT_FALSE(bone->kinematic);
    ASSERT_EQ(bone->pushes.size(), 1u);
    const Engine::Transform& t = player.ragDoll->transform();
    // Five units down and five backwards in the ragdoll's own axes, so the expectation holds
    // whichever way the player faces.
    EXPECT_TRUE(Engine::Math::Approximately(bone->pushes[0], -5.0f * t.up() - 5.0f * t.forward(), 1e-4f));
    EXPECT_EQ(bone->lastMode, Engine::ForceMode::Impulse);
    EXPECT_EQ(ragdollCamera->starts, 1);
    EXPECT_FALSE(Body().enabled()) << "the ragdoll camera switches the body's collider off";

    // Undoes the death piece by piece: bones restored, ragdoll hidden, collider back on and item
    // selection stopped.
    player.Reset();
    EXPECT_EQ(bone->restored, 1);
    EXPECT_FALSE(player.ragDoll->ragdoll->activeSelf());
    EXPECT_TRUE(Body().enabled());
    EXPECT_EQ(selector->stops, 1);
}

TEST_F(PlayerTest, AfterASpawnAndTheDaysRestartOneDeadlyFallIsReportedOnce) {
    SpawnAt("SpawnHigh");
    StartDay();
    Seconds(2.0);
    // The list is not cleared, so it covers the spawn, the restart in mid-air and the landing; a
    // second report anywhere would lengthen it. There is no "Dropped", as the hands are empty.
    EXPECT_EQ(events, (Events{"Live", "GetHit", "DeadByAccident"}));
}

TEST_F(PlayerTest, TheEnemysKillAnnouncesTheKillThenTheJumpscareAndTurnsTheBody) {
    SpawnAt("Spawn");
    StartDay();
    grabber->carrying = true;
    // Set beforehand, so that the later false can only come from the kill.
    BodyAnimator().SetBool("fall", true);
    events.clear();
    const Vector3 at = Body().transform().position();
    // The enemy stands 5 units along x and at height 3. With the height left out the direction (5,
    // 0, 0) gives a forward of (1, 0, 0); with the height kept, forward would tilt and its y would
    // not be 0.
    Engine::Task<> kill = player.JumpScare({at.x + 5.0f, 3.0f, at.z}, {});
    // Completed without a single frame stepped, so the events below are all raised inside the
    // call.
    EXPECT_TRUE(kill.IsCompleted());
    EXPECT_EQ(events, (Events{"Dropped", "KilledByEnemy", "Jumpscare"}));
    EXPECT_FALSE(player.Alive());
    EXPECT_FALSE(BodyAnimator().GetBool("fall"));
    const Vector3 forward = Body().transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-3f) << "turned level, towards the enemy";
}

TEST_F(PlayerTest, ACatchHoldsTheCameraAndAFreeGivesTheControlsBackButNotTheStun) {
    SpawnAt("Spawn");
    StartDay();
    Engine::SceneObject& enemy = world.CreateObject("EnemyHand", nullptr, &room);
    enemy.transform().SetPosition({1.0f, 1.5f, 1.0f});
    grabber->carrying = true;
    events.clear();
    player.Catch(enemy.transform(), Vector3(0.0f));
    EXPECT_EQ(events, (Events{"Dropped", "Catched"}));
    EXPECT_FALSE(player.CanMove());
    EXPECT_FALSE(player.CanLook());
    EXPECT_FALSE(player.CanBeStunned());
    EXPECT_EQ(follow->calls, (std::vector<std::string>{"Attach"}));
    // The time the player asked for; the fake notes it but attaches at once, so no frames are
    // needed.
    EXPECT_FLOAT_EQ(follow->attachTime, 0.15f);

    player.Free();
    EXPECT_TRUE(player.CanMove());
    EXPECT_TRUE(player.CanLook());
    EXPECT_FALSE(player.CanBeStunned()) << "a release leaves the stun flag as it was";
    EXPECT_EQ(follow->calls.back(), "Disattach");
    EXPECT_EQ(selector->begins, 2);
}

TEST_F(PlayerTest, AStunKnocksThePlayerDownAndTheRecoveryGetsItBackUp) {
    SpawnAt("Spawn");
    StartDay();
    auto* obstacle = player.GetComponentInChildren<Engine::NavMeshObstacle>();
    ASSERT_NE(obstacle, nullptr);
    grabber->carrying = true;
    events.clear();
    player.Stun();
    EXPECT_EQ(events, (Events{"Dropped", "Stun"}));
    EXPECT_FALSE(player.CanMove());
    EXPECT_FALSE(player.CanLook());
    EXPECT_TRUE(BodyAnimator().GetBool("fall"));
    EXPECT_TRUE(obstacle->carving);
    EXPECT_EQ(follow->eyePoint, player.cameraPositionOnFall->transform().localPosition());
    // 18 frames, a little more than the 0.25 s that the levelling takes.
    Seconds(0.3);
    EXPECT_NEAR(player.PlayerCamera()->GetCameraRotation().x, 0.0f, 1e-3f) << "levelled in 0.25 s";

    // Forced to false first, so that the true below has to come from RestoreFall.
    player.SetCanBeStunned(false);
    player.RestoreFall();
    EXPECT_FALSE(BodyAnimator().GetBool("fall"));
    EXPECT_TRUE(player.CanBeStunned());
    EXPECT_FALSE(obstacle->carving);
    player.Free();
    EXPECT_TRUE(player.CanMove());
}

TEST_F(PlayerTest, APathMoveTakesHalfASecondPerWaypointAndBlocksCatchesMeanwhile) {
    SpawnAt("Spawn");
    StartDay();
    std::vector<Engine::Transform*> path;
    // The legs differ widely, 4 units and then 15 in x, so a move at constant speed could not take
    // the same time for each.
    for (float x : {1.0f, 5.0f, 20.0f}) {
        Engine::SceneObject& point = world.CreateObject("Waypoint", nullptr, &room);
        point.transform().SetPosition({x, 0.7f, -2.0f});
        path.push_back(&point.transform());
    }
    Engine::Task<> walk = player.MoveTo(path, {});
    EXPECT_FALSE(player.CanBeCatched());
    EXPECT_FALSE(player.CanBeStunned());
    EXPECT_FALSE(player.CanLook());
    // Three waypoints at 0.5 s make 1.5 s; the checks at 1.4 s and 1.55 s lie just before and just
    // after it.
    Seconds(1.4);
    EXPECT_FALSE(walk.IsCompleted());
    Seconds(0.15);
    EXPECT_TRUE(walk.IsCompleted()) << "1.5 s for three waypoints, whatever the distances";
    EXPECT_NEAR(Body().transform().position().x, 20.0f, 1e-3f);
    EXPECT_TRUE(player.CanBeCatched());
    EXPECT_TRUE(player.CanBeStunned());
    EXPECT_FALSE(player.CanLook()) << "the caller gives the look back";
}

TEST_F(PlayerTest, ACancelledScriptedMoveStillMakesThePlayerCatchableAgain) {
    SpawnAt("Spawn");
    StartDay();
    Engine::CancellationTokenSource cancel;
    Engine::Task<> move =
        player.MoveTo({0.0f, 0.7f, 10.0f}, 2.0f, Engine::AnimationCurve::Linear(0, 0, 1, 1), cancel.Token());
    // A quarter of the 2 s linear move. From a start near z = 0 towards 10 that is about 2.5,
    // between the bounds of 1 and 4 checked below.
    Seconds(0.5);
    cancel.Cancel();
    // Gives the cancelled move a frame in which to notice its token and finish.
    Frames(1);
    EXPECT_TRUE(move.IsCompleted());
    const float stoppedAt = Body().transform().position().z;
    EXPECT_GT(stoppedAt, 1.0f);
    EXPECT_LT(stoppedAt, 4.0f) << "killed where it stood";
    EXPECT_TRUE(player.CanBeCatched());
    EXPECT_TRUE(player.CanBeStunned());
}

// Both forms of the scripted move, ended by their token (a normal end through the tween) and by a fault (the
// animator destroyed under the move, so the awaited walk ends as cancelled): the player is catchable and
// stunnable again either way.
struct ScriptedMoveEnd {
    const char* name;
    bool path;
    bool destroyAnimator;
    // Found by GoogleTest through the argument type, so a failing case is printed by name and not
    // as raw bytes.
    friend void PrintTo(const ScriptedMoveEnd& end, std::ostream* os) { *os << end.name; }
};

// Inherits the complete player setup and adds the parameter, so every case starts with a fresh
// world and player.
class PlayerScriptedMoveEndTest : public PlayerTest, public ::testing::WithParamInterface<ScriptedMoveEnd> {};

TEST_P(PlayerScriptedMoveEndTest, GivesBackCatchesAndStuns) {
    const ScriptedMoveEnd& c = GetParam();
    SpawnAt("Spawn");
    StartDay();
    std::vector<Engine::Transform*> path;
    for (float z : {4.0f, 8.0f}) {
        Engine::SceneObject& point = world.CreateObject("Point", nullptr, &room);
        point.transform().SetPosition({0.0f, 0.7f, z});
        path.push_back(&point.transform());
    }
    Engine::CancellationTokenSource cancel;
    Engine::Task<> move = c.path ? player.MoveTo(path, cancel.Token())
                                 : player.MoveTo({0.0f, 0.7f, 10.0f}, 2.0f,
                                                 Engine::AnimationCurve::Linear(0, 0, 1, 1), cancel.Token());
    // Early enough to be inside both forms, which last 1 s for the two waypoints and 2 s for the
    // curve; with the 2.5 s below, both are past their normal end.
    Seconds(0.3);
    // Shows that the move had really taken the flag away; otherwise the final checks would pass
    // without anything being given back.
    ASSERT_FALSE(player.CanBeCatched());
    if (c.destroyAnimator) {
        world.DestroyImmediate(*player.playerAnimatorRef.Get());
    } else {
        cancel.Cancel();
    }
    Seconds(2.5);  // a faulted walk ends when its tween would have resumed it
    EXPECT_TRUE(move.IsCompleted());
    EXPECT_TRUE(player.CanBeCatched());
    EXPECT_TRUE(player.CanBeStunned());
}

// The four rows combine both forms with both ways to end. The name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ends, PlayerScriptedMoveEndTest,
                         ::testing::Values(ScriptedMoveEnd{"PathCancelled", true, false},
                                           ScriptedMoveEnd{"PathFaulted", true, true},
                                           ScriptedMoveEnd{"CurveCancelled", false, false},
                                           ScriptedMoveEnd{"CurveFaulted", false, true}),
                         [](const ::testing::TestParamInfo<ScriptedMoveEnd>& end) { return end.param.name; });

// No spawn is made, so the player is still not alive after its start.
TEST_F(PlayerTest, AScriptedMoveAskedOfADeadPlayerDoesNothing) {
    const Vector3 start = Body().transform().position();
    Engine::Task<> move =
        player.MoveTo({0.0f, 0.7f, 10.0f}, 1.0f, Engine::AnimationCurve::Linear(0, 0, 1, 1), {});
    EXPECT_TRUE(move.IsCompleted());
    // As long as the move would have lasted, so a late start of it would show up as well.
    Seconds(1.0);
    EXPECT_EQ(Body().transform().position(), start);
    // A refused move must not reach the step that makes the player catchable again.
    EXPECT_FALSE(player.CanBeCatched());
}

TEST_F(PlayerTest, ATeleportPlacesThePlayerAllowsLookingAndLeavesMovingAlone) {
    // StartDay is left out on purpose of the check: both controls are blocked, so a change made by
    // the teleport is visible.
    SpawnAt("Spawn");
    Engine::SceneObject& goal = world.CreateObject("Goal", nullptr, &room);
    goal.transform().SetPosition({-5.0f, 0.7f, -5.0f});
    goal.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    // Works inside the call; everything below is checked without a frame stepped.
    player.Teleport(goal.transform());
    EXPECT_FALSE(player.CanMove()) << "blocked before, blocked after";
    EXPECT_TRUE(player.CanLook());
    EXPECT_NEAR(Body().transform().position().x, -5.0f, 1e-4f);
    EXPECT_NEAR(player.PlayerCamera()->CameraMovement()->DesiredRotation().x, 180.0f, 1e-3f);
    EXPECT_TRUE(log.Contains("target camera rotation: (0.00, 180.00, 0.00)"));
}

}  // namespace
}  // namespace Zundrel::Game::Player

namespace Zundrel::Game::Player {
namespace {

// Skips the setup of PlayerTest, so no player injected from the full container stands beside the
// bare one.
class PlayerTemplateTest : public Testing::PlayerWorld {};

// Sounds, noise and the on-screen controls may be missing (an early scene, a tool): the player still
// loads and plays, only silently.
TEST_F(PlayerTemplateTest, ThePlayerTemplateNeedsOnlyTheTimeTheTokenAndTheSettings) {
    // A second container on the same world. The fixture's own one, with input, audio and noise
    // bound, still serves the room but not this player.
    Engine::Container bare{world};
    bare.Bind<Utils::ITimeAdapter>().FromInstance(&timeAdapter);
    bare.Bind<Utils::ICancellationTokenProvider>().FromInstance(&tokens);
    bare.Bind<Zundrel::Data::ISettings>().FromInstance(&settings);
    Engine::Scene& room = LoadLevel("levels/Room.scene.json");
    auto playerTemplate = data.Load<Engine::Template>("player/Player.template.json");
    // SpawnTemplate cannot be used here, because it injects from the full container; this callback
    // gives the objects the bare one instead.
    Engine::SceneObject& root = Engine::Instantiate(
        world, *playerTemplate, room, [&](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
            bare.InjectObjects(objects);
        });
    Player& player = *root.GetComponent<Player>();
    player.Spawn(world.FindObjectByName("Spawn")->transform(), true, {}).Forget();
    Seconds(0.5);  // past the start's posture guard
    player.SetCanMove(true);
    player.PlayerMovement()->Move({0.0f, 1.0f});
    player.BendDown({}).Forget();
    Seconds(1.0);
    EXPECT_TRUE(player.Alive());
    EXPECT_FALSE(player.IsStanding());
    // Crouching comes right after Move, so this second is walked at 1.5 and not 4 units per
    // second, still enough to pass 1 from a start near z = 0.
    EXPECT_GT(player.PlayerTransform().position().z, 1.0f);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, ""));
}

}  // namespace
}  // namespace Zundrel::Game::Player
