/*
 * Checks which sightings start a chase, how long it lasts and what ends it early. The fixture
 * wires the detector to a fake player, audio and clock; the audio fake and the detector's start
 * and end events write into one list, so a test compares both content and order. A test builds
 * enemies with Enemy(), hands them over with Watch() and only then raises sightings or hits on
 * their fakes, since the detector attaches its handlers in Initialize. Time moves only by running
 * frames, which drives the countdown that ends a chase.
 */
#include "game/player/gadgets/ChaseAudioBehaviour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/enemy/ai/interface/PlayChaseMusicAbility.h"
#include "tests/game/player/gadgets/GadgetWorld.h"

namespace Zundrel::Testing {
namespace {

using Game::Player::ChaseAudioBehaviour;
using Lines = std::vector<std::string>;

// One watched enemy: its sight (eyes on its own object) and the events that end a chase.
struct Guard {
    Engine::SceneObject* object = nullptr;
    FakeSight* sight = nullptr;
    FakeElectrocutable* electrocutable = nullptr;
    FakeHittableByItem* item = nullptr;
    FakeHittableByProjectil* projectile = nullptr;
};

// The player's camera stands at the origin looking along +z; enemies stand 5 away at a given angle.
class ChaseTest : public GadgetWorld {
protected:
    ChaseTest() {
        Engine::SceneObject& playerObject = world.CreateObject("Player");
        player = &playerObject.AddComponent<FakePlayer>();
        player->target = &playerTarget;
        player->cameraPart.camera =
            &world.CreateObject("Camera", &playerObject).AddComponent<Engine::Camera>();
        chase = &world.CreateObject("Chase").AddComponent<ChaseAudioBehaviour>();
        chase->audioProvider = &audio;
        chase->player = player;
        chase->timeAdapter = &time;
        // The sound and the events share the list, which lets tests demand that the hit sound
        // comes before "start".
        chase->OnStartChase().Add([this] { calls.push_back("start"); });
        chase->OnEndChase().Add([this] { calls.push_back("end"); });
    }
    // The flags decide which components the enemy gets, and the detector treats it accordingly:
    // without the chase music ability it is not watched, and without the trappable part an
    // electrocution does not end a chase.
    Guard Enemy(const std::string& name, float degrees, bool chaseMusic = true, bool trappable = true) {
        Guard g;
        g.object = &world.CreateObject(name);
        const float radians = degrees * 3.14159265f / 180.0f;
        // The angle runs from +z towards +x: 0 degrees gives (0, 0, 5) and 90 degrees gives (5, 0,
        // 0).
        g.object->transform().SetPosition({5.0f * std::sin(radians), 0.0f, 5.0f * std::cos(radians)});
        if (chaseMusic) {
            g.object->AddComponent<Game::IA::Enemy::PlayChaseMusicAbility>();
        }
        g.sight = &g.object->AddComponent<FakeSight>();
        g.electrocutable = &g.object->AddComponent<FakeElectrocutable>();
        if (trappable) {
            g.object->AddComponent<FakeTrappable>();
        }
        g.item = &g.object->AddComponent<FakeHittableByItem>();
        g.projectile = &g.object->AddComponent<FakeHittableByProjectil>();
        return g;
    }
    // Replaces the watched set, so a test may call it again with other enemies or the same ones.
    void Watch(const std::vector<Guard>& guards) {
        std::vector<Engine::SceneObject*> objects;
        for (const Guard& g : guards) {
            objects.push_back(g.object);
        }
        chase->Initialize(objects, tokens.GetToken());
    }
    // Adding 0.5 rounds to the nearest whole frame; a quotient of 29.9999 would otherwise be cut
    // to 29.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

    // Both targets answer alike, so only their addresses tell the player's own target from another
    // one.
    FakeTarget playerTarget;
    FakeTarget otherTarget;
    FakePlayer* player = nullptr;
    ChaseAudioBehaviour* chase = nullptr;
};

TEST_F(ChaseTest, ASightingStartsAChaseOnlyWithinEightyDegreesOfTheView) {
    struct Case {
        float degrees;
        bool chase;
    };
    // 79 and 81 lie one degree either side of the limit, so a small shift of the cone fails the
    // test.
    for (const Case& c : {Case{0.0f, true}, Case{79.0f, true}, Case{81.0f, false}, Case{170.0f, false}}) {
        SCOPED_TRACE(c.degrees);
        Guard guard = Enemy("Guard", c.degrees);
        Watch({guard});
        // The StopChase at the end of the previous round wrote "end", which must not count in this
        // one.
        calls.clear();
        guard.sight->See(&playerTarget);
        EXPECT_EQ(chase->inChase, c.chase);
        EXPECT_EQ(calls, (c.chase ? Lines{"2D:TenseHit", "start"} : Lines{}));
        chase->StopChase();
        // Removes the enemy so that the next angle is tested with a single guard in the world.
        world.DestroyImmediate(*guard.object);
    }
}

TEST_F(ChaseTest, OnlyChaseMusicEnemiesSeeingThePlayersOwnTargetCount) {
    Guard plain = Enemy("Plain", 0.0f, /*chaseMusic=*/false);
    Guard watcher = Enemy("Watcher", 0.0f);
    Watch({plain, watcher});
    plain.sight->See(&playerTarget);
    // The event is raised here, but the target seen is not the player's, so the detector must
    // compare targets and not just react to the event.
    watcher.sight->See(&otherTarget);
    EXPECT_FALSE(chase->inChase);
    EXPECT_EQ(plain.sight->onTargetSeen.Count(), 0u) << "an enemy without the ability is skipped entirely";
    EXPECT_TRUE(calls.empty());
}

TEST_F(ChaseTest, OneSightInViewIsEnoughWhenSeveralSeeThePlayer) {
    Guard behind = Enemy("Behind", 150.0f);
    Guard ahead = Enemy("Ahead", 10.0f);
    Watch({behind, ahead});
    // Sets the state without raising the event, so the detector hears only from the enemy at 150
    // degrees. It must then go through the other watched sights to find the one at 10 degrees.
    ahead.sight->current = &playerTarget;
    ahead.sight->seeing = true;
    behind.sight->See(&playerTarget);
    EXPECT_TRUE(chase->inChase) << "the sight that raised the event need not be the one in view";
}

TEST_F(ChaseTest, TheViewIsTheCameraRigsEvenWithoutAnEngineCamera) {
    // The rig turned to look along +x, with no engine camera on it.
    Engine::SceneObject& rig = world.CreateObject("Rig", &player->gameObject());
    // With the rig turned 90 degrees the view runs along +x: the enemy at (0, 0, 5) is now 90
    // degrees off, and the one at (5, 0, 0) is straight ahead.
    rig.transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    player->cameraPart.camera = nullptr;
    player->cameraPart.cameraTransform = &rig.transform();
    Guard ahead = Enemy("Ahead", 0.0f);
    Guard aside = Enemy("Aside", 90.0f);
    Watch({ahead});
    ahead.sight->See(&playerTarget);
    EXPECT_FALSE(chase->inChase) << "straight along +z is 90 degrees off the rig's view";
    Watch({aside});
    aside.sight->See(&playerTarget);
    EXPECT_TRUE(chase->inChase);
}

TEST_F(ChaseTest, SightingsEveryHalfSecondKeepOneChaseThatEndsNineToTenSecondsAfterTheLast) {
    Guard guard = Enemy("Guard", 20.0f);
    Watch({guard});
    // Sixty sightings cover 30 seconds, three times the length of a chase from one sighting, so
    // the chase survives only if sightings renew the countdown. A renewal must not write the sound
    // or "start" again.
    for (int i = 0; i < 60; ++i) {
        guard.sight->See(&playerTarget);
        Seconds(0.5);
    }
    EXPECT_EQ(calls, (Lines{"2D:TenseHit", "start"}));
    // The loop already ran 0.5 s after its last sighting, so this reaches 8.9 s and the next step
    // 10.1 s, either side of the nine to ten second window.
    Seconds(8.4);
    EXPECT_TRUE(chase->inChase) << "still on 8.9 s after the last sighting";
    Seconds(1.2);
    EXPECT_FALSE(chase->inChase);
    EXPECT_EQ(calls, (Lines{"2D:TenseHit", "start", "end"}));
}

TEST_F(ChaseTest, AChaseOfOneSightingEndsAfterTenSecondsOfGameTime) {
    Guard guard = Enemy("Guard", 0.0f);
    Watch({guard});
    guard.sight->See(&playerTarget);
    // 9.8 s and then 10.2 s enclose the ten second end without depending on the exact frame.
    Seconds(9.8);
    EXPECT_TRUE(chase->inChase);
    Seconds(0.4);
    EXPECT_EQ(calls, (Lines{"2D:TenseHit", "start", "end"}));
}

TEST_F(ChaseTest, ElectrocutionOfATrappableEnemyAndHitsEndTheChaseAtOnce) {
    struct Case {
        const char* what;
        bool trappable;
        // A plain function pointer is enough because the lambdas capture nothing; the guard of the
        // current round is passed in.
        void (*hit)(Guard&);
        bool ends;
    };
    const Case cases[] = {
        {"electrocuted and trappable", true, [](Guard& g) { g.electrocutable->Electrocute().Forget(); },
         true},
        {"electrocuted, not trappable", false, [](Guard& g) { g.electrocutable->Electrocute().Forget(); },
         false},
        {"hit by an item", false, [](Guard& g) { g.item->onGetHitByItem.Invoke(); }, true},
        {"hit by a projectile", false, [](Guard& g) { g.projectile->onTemporarilyHit.Invoke(3.0f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Guard guard = Enemy("Guard", 0.0f, true, c.trappable);
        Watch({guard});
        guard.sight->See(&playerTarget);
        // Drops the lines of the chase's start, leaving only what the hit causes.
        calls.clear();
        c.hit(guard);
        EXPECT_EQ(chase->inChase, !c.ends);
        EXPECT_EQ(calls, c.ends ? Lines{"end"} : Lines{});
        // Two seconds is well inside the ten, so the chase that was not ended is still running and
        // must be silent as well.
        Seconds(2.0);
        EXPECT_EQ(calls, c.ends ? Lines{"end"} : Lines{}) << "an ended countdown says nothing more";
        // Ends the chase left running by the case without a trap. The "end" it writes is cleared
        // in the next round before the hit.
        chase->StopChase();
        world.DestroyImmediate(*guard.object);
    }
}

TEST_F(ChaseTest, StopChaseRaisesTheEndEvenWithoutAChase) {
    // A listener therefore cannot take "end" as proof that a chase was running.
    chase->StopChase();
    EXPECT_EQ(calls, (Lines{"end"}));
}

TEST_F(ChaseTest, WatchingTheSameEnemiesEveryDayKeepsOneHandlerEach) {
    Guard guard = Enemy("Guard", 0.0f);
    for (int day = 0; day < 3; ++day) {
        Watch({guard});
    }
    // Initialize must not stack handlers: three days would otherwise leave three here, and one
    // electrocution could then write "end" more than once.
    EXPECT_EQ(guard.sight->onTargetSeen.Count(), 1u);
    guard.sight->See(&playerTarget);
    calls.clear();
    guard.electrocutable->Electrocute().Forget();
    EXPECT_EQ(calls, (Lines{"end"}));
}

TEST_F(ChaseTest, AChaseStoppedAndStartedAgainRunsOneCountdown) {
    Guard guard = Enemy("Guard", 0.0f);
    Watch({guard});
    guard.sight->See(&playerTarget);
    // The first countdown would run out about 6.95 s into the second chase. Checking at 9.5 s
    // shows that it was dropped, and one more second shows that the new one still ends.
    Seconds(3.05);
    chase->StopChase();
    guard.sight->See(&playerTarget);
    Seconds(9.5);
    EXPECT_TRUE(chase->inChase) << "the countdown of the stopped chase does not count down the new one";
    Seconds(1.0);
    EXPECT_EQ(calls, (Lines{"2D:TenseHit", "start", "end", "2D:TenseHit", "start", "end"}));
}

TEST_F(ChaseTest, ADestroyedDetectorLeavesNoHandlerOnTheEnemies) {
    Guard guard = Enemy("Guard", 0.0f);
    Watch({guard});
    guard.sight->See(&playerTarget);
    world.DestroyImmediate(chase->gameObject());
    // The enemies outlive the detector, so a handler left on them would call into a destroyed
    // object.
    EXPECT_EQ(guard.sight->onTargetSeen.Count(), 0u);
    EXPECT_EQ(guard.electrocutable->onTemporarilyElectrocuted.Count(), 0u);
    EXPECT_EQ(guard.item->onGetHitByItem.Count(), 0u);
    EXPECT_EQ(guard.projectile->onTemporarilyHit.Count(), 0u);
    // Longer than a full chase, so a surviving countdown would have written "end" by now. The
    // destruction itself raises no end either.
    Seconds(11.0);
    EXPECT_EQ(calls, (Lines{"2D:TenseHit", "start"})) << "its countdown ends with it";
}

TEST_F(ChaseTest, AnEnemyDestroyedDuringTheDayIsSkipped) {
    Guard gone = Enemy("Gone", 0.0f);
    Guard guard = Enemy("Guard", 0.0f);
    Watch({gone, guard});
    // The destroyed enemy comes first in the list, so a scan in list order meets it before the
    // living one. The pointers in its Guard must not be used from here on.
    world.DestroyImmediate(*gone.object);
    guard.sight->See(&playerTarget);
    EXPECT_TRUE(chase->inChase);
}

}  // namespace
}  // namespace Zundrel::Testing
