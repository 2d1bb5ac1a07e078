/*
 * Checks the characters' walking, patrols, deaths and recoveries on a small navigation mesh,
 * stepped frame by frame. A plain table test covers the death manager alone; the fixture adds an
 * agent, a walker and a death manager on one object, and tests attach behaviours that react to
 * their events. An arrival drives a patrol onward: the walker raises it, a stay waits, and the
 * next walk begins. Results are read from the walker's state, the arrival counter and the recorded
 * trace. The trace clock and the random generator are shared beyond one test, so the fixture sets
 * both itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/navigation/Navigation.h"
#include "engine/trace/Trace.h"
#include "game/enemy/ai/characters/CharacterPatrol.h"
#include "game/enemy/ai/characters/CharacterReactions.h"
#include "game/enemy/ai/characters/CharacterWalkerNavigation.h"
#include "game/interaction/interactables/Interactable.h"
#include "tests/engine/navigation/NavTestLevels.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/audio/FakeAudioProvider.h"

namespace Zundrel::Game::Character {
namespace {

using Engine::Vector3;
using Lines = std::vector<std::string>;

// Kills do not add up without limit. In KKRR the second kill makes the first R silent and the
// second R recovers; KKKRR gives the same result, so the third kill adds nothing. KKKR ends still
// dead, with only D raised.
TEST(CharacterDeathManagerTest, ASecondKillWhileDownSwallowsExactlyOneRecovery) {
    struct Case {
        const char* steps;  // K kill, R recover
        const char* events;
        bool dead;
    };
    const Case cases[] = {
        {"KKRR", "DR", false}, {"R", "", false},       {"KR", "DR", false},
        {"KKKR", "D", true},   {"KKKRR", "DR", false}, {"KRK", "DRD", true},
    };
    for (const Case& c : cases) {
        // A new world and manager per row keep a pending swallowed recovery from reaching the next
        // one.
        Engine::World world;
        auto& manager = world.CreateObject("Dog").AddComponent<CharacterDeathManager>();
        std::string events;
        manager.OnDead().Add([&] { events += 'D'; });
        manager.OnRecover().Add([&] { events += 'R'; });
        for (const char* step = c.steps; *step != '\0'; ++step) {
            *step == 'K' ? manager.Kill() : manager.Recover();
        }
        EXPECT_EQ(events, c.events) << c.steps;
        EXPECT_EQ(manager.Dead(), c.dead) << c.steps;
    }
}

// A 20 x 20 m floor with a character at the origin: agent, walker and death manager on one object;
// 0.05 s frames.
class CharactersTest : public ::testing::Test {
protected:
    static constexpr float kDt = 0.05f;

    CharactersTest() {
        mesh.Install(world, loop);
        const Engine::NavMeshBuildReport report =
            mesh.Build({Engine::NavTestLevels::Floor(-10.0f, 10.0f, -10.0f, 10.0f)}, "floor");
        // A non-fatal check, since gtest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(report.ok) << report.message;
        agent.acceleration = 50.0f;
        agent.angularSpeed = 720.0f;
        walker.navMeshAgent = &agent;
        walker.timeAdapter = &time;
        walker.OnWalkerDestinationReached().Add([this] { ++arrivals; });
        // The trace keeps a pointer to this world's clock, which is why the destructor resets it
        // before the world goes away.
        Engine::Trace::SetClock(&world.clock);
        Frames(1);
        // Seeding comes last, after the first frame, so a test's random draws start from the same
        // state whichever tests ran before.
        Engine::Random::InitState(7);
    }
    // Runs while the members are still alive, so the mesh can detach from a world and loop that
    // both exist.
    ~CharactersTest() override {
        Engine::Trace::SetClock(nullptr);
        mesh.Uninstall(world, loop);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kDt);
        }
    }
    // The float step is slightly above 0.05, so 0.5 / kDt comes out just under 10. Adding 0.5
    // before the cast keeps it at 10 frames, where plain truncation would give 9.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kDt + 0.5)); }
    Engine::SceneObject& Object(const char* name, Vector3 at = {}, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject& o = world.CreateObject(name, parent);
        o.transform().SetPosition(at);
        return o;
    }
    Vector3 Position() const { return character.transform().position(); }
    // "WalkTo 1", "Arrival", "Stay 2" from the character trace, with the game time in tenths.
    Lines Journey() const {
        Lines lines;
        for (const auto& event : trace.OfKind("character")) {
            // An event at 3.2 s becomes "32 " plus its name. Rounding to tenths hides small clock
            // errors and keeps the lines comparable as text.
            std::string line = std::to_string(std::lround(event["time"].get<double>() * 10.0)) + " " +
                               event["name"].get<std::string>();
            const auto& values = event["values"];
            if (values.contains("speed")) {
                // Three characters of "2.000000" leave "2.0". This holds for values from 0 up to
                // just below 10; 10 itself would read "10.".
                line += " " + std::to_string(values["speed"].get<double>()).substr(0, 3);
            }
            if (values.contains("seconds")) {
                line += " " + std::to_string(values["seconds"].get<double>()).substr(0, 3);
            }
            lines.push_back(line);
        }
        return lines;
    }

    Engine::CaptureSink log;
    Engine::TraceCapture trace;
    Utils::Testing::FakeTimeAdapter time;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Audio::Testing::FakeAudioProvider audio;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::NavMesh mesh{Engine::NavTestLevels::TestSettings()};
    Engine::SceneObject& character = world.CreateObject("Cook");
    Engine::NavMeshAgent& agent = character.AddComponent<Engine::NavMeshAgent>();
    CharacterWalkerNavigation& walker = character.AddComponent<CharacterWalkerNavigation>();
    CharacterDeathManager& death = character.AddComponent<CharacterDeathManager>();
    int arrivals = 0;
};

TEST_F(CharactersTest, AnArrivalNeedsTheStraightDistanceBelowTheReachAndEndsTheWalk) {
    // With no speed the distance stays as set, so the comparison alone decides: 0.49 m arrives and
    // exactly 0.5 m does not.
    walker.SetWalkSpeed(0.0f);  // the character holds still where it stands
    const Vector3 start = agent.nextPosition();
    for (const float distance : {0.5f, 0.49f}) {
        arrivals = 0;
        walker.WalkTo(start + Vector3(distance, 0.0f, 0.0f));
        // Three frames, not one, show that the arrival is raised once instead of again on each
        // frame spent within reach.
        Frames(3);
        EXPECT_EQ(arrivals, distance < 0.5f ? 1 : 0) << distance << " m: raised once, then the walk is over";
        EXPECT_EQ(walker.Walking(), distance >= 0.5f) << distance;
        // The 0.5 m walk never arrives and would still be running in the next pass, so it is ended
        // by hand.
        walker.StopWalking();
    }
    EXPECT_FLOAT_EQ(agent.speed, 0.0f);
}

TEST_F(CharactersTest, APauseRefusesWalksAndTheCharacterStandsAfterItUntilTheNextWalk) {
    walker.WalkTo({8, 0, 0});
    Seconds(0.5);
    ASSERT_TRUE(walker.Walking());
    // Forget() drops the task without awaiting it. The agent is checked before any frame is
    // stepped, so the stop happens within the call.
    walker.PauseWalk(1.0f, Engine::CancellationToken::None()).Forget();
    EXPECT_TRUE(agent.isStopped);
    EXPECT_FLOAT_EQ(agent.speed, 0.0f);
    Seconds(0.5);
    // Had this request replaced the first pause, the character would still be paused at the check
    // 0.6 s later. It is 1.1 s into the first pause by then, which lasts 1 s.
    walker.PauseWalk(5.0f, Engine::CancellationToken::None()).Forget();  // ignored: already paused
    walker.WalkTo({-8, 0, 0});
    EXPECT_FALSE(walker.Walking()) << "refused during the pause";
    const Vector3 stood = Position();
    Seconds(0.6);
    EXPECT_FALSE(walker.Paused()) << "the first pause's second is over";
    // Another second passes to show that neither the walk interrupted by the pause nor the one
    // refused during it is taken up afterwards.
    Seconds(1.0);
    EXPECT_FALSE(walker.Walking());
    EXPECT_LT(glm::distance(Position(), stood), 0.1f);
    walker.WalkTo({-8, 0, 0});
    EXPECT_TRUE(walker.Walking());
    EXPECT_FLOAT_EQ(agent.speed, 1.0f);

    // Withdrawing the permission ends the walk in progress as well as barring new ones.
    walker.SetCanWalk(false);
    EXPECT_FALSE(walker.Walking());
    walker.WalkTo({8, 0, 0});
    EXPECT_FALSE(walker.Walking()) << "a character that cannot walk refuses";
}

// The demo's background character: it begins on start, walks to a random waypoint of its zone, stays there
// and walks on at a speed drawn at the arrival.
TEST_F(CharactersTest, APatrollingCharacterStaysAtEachDestinationAndWalksOnAtTheDrawnSpeed) {
    Engine::SceneObject& zone = Object("Garden");
    auto& trigger = zone.AddComponent<Scene::ZoneTrigger>();
    Object("East", {4, 0, 0}, &zone).AddComponent<Scene::ZoneWaypointData>();
    Object("West", {-4, 0, 0}, &zone).AddComponent<Scene::ZoneWaypointData>();
    // Called once both waypoints exist as children of the zone, and before the patrol is given the
    // zone.
    trigger.UpdateWps();
    Engine::SceneObject& brain = Object("CookBrain");
    auto& patrol = brain.AddComponent<CharacterPatrolByZones>();
    patrol.zones = {&trigger};
    patrol.characterWalkerNavigation = &walker;
    auto& stay = brain.AddComponent<BeginBehaviourOnCharacterWalkerDestinationReached>();
    stay.characterWalkerNavigation = &walker;
    stay.characterBehaviour = &patrol;
    stay.secondsToStayAtDestination = 2.0f;
    stay.timeAdapter = &time;
    stay.ctProvider = &tokens;
    auto& speed = brain.AddComponent<RandomWalkSpeedOnWalkerDestinationReached>();
    speed.characterWalkerNavigation = &walker;
    // Equal bounds make the random draw exact, so later walks can be told from the first: 2.0
    // against the walker's own 1.0.
    speed.minSpeedValue = 2.0f;
    speed.maxSpeedValue = 2.0f;
    brain.AddComponent<BeginCharacterBehaviourOnStart>().characterBehaviour = &patrol;

    Seconds(30.0);
    const Lines journey = Journey();
    // Six lines are the first walk, one full round of arrival, stay and walk, and the start of a
    // second round. The loop below therefore checks at least one complete round.
    ASSERT_GE(journey.size(), 6u) << ::testing::PrintToString(journey);
    EXPECT_TRUE(journey[0].ends_with(" WalkTo 1.0")) << "the first walk at the walker's own speed";
    // Steps through the rounds three lines at a time and leaves out an unfinished one at the end,
    // where the 30 s may run out during a walk or a stay.
    for (size_t i = 1; i + 2 < journey.size(); i += 3) {
        // stol reads the digits up to the space, so "32 Arrival" gives 32. The stay must then
        // carry the same 32 and the next walk 52, which is 20 tenths later.
        const long arrivedAt = std::stol(journey[i]);
        EXPECT_EQ(journey[i], std::to_string(arrivedAt) + " Arrival");
        EXPECT_EQ(journey[i + 1], std::to_string(arrivedAt) + " Stay 2.0");
        EXPECT_EQ(journey[i + 2], std::to_string(arrivedAt + 20) + " WalkTo 2.0") << "two seconds later";
    }
    for (const auto& arrival : trace.OfKind("character", "Arrival")) {
        const float x = arrival["values"]["position"][0].get<float>();
        // The waypoints lie at x = 4 and x = -4, and abs folds them together. An arrival is raised
        // just inside 0.5 m, so the character may stop short by about that much; 0.55 leaves a
        // small margin.
        EXPECT_NEAR(std::abs(x), 4.0f, 0.55f) << "at one of the garden's waypoints";
    }
}

// A death stops the character and bars its walks, also the one its running stay ends in; the recovery lets
// it walk, fades its animator back and begins it again after its wait.
TEST_F(CharactersTest, ADeathStopsTheWalkAndTheRecoveryBeginsItAgainAfterItsWait) {
    Engine::SceneObject& spot = Object("Oven", {3, 0, 0});
    auto& patrol = character.AddComponent<CharacterPatrolByTransforms>();
    patrol.transformsToWalk = {&spot};
    patrol.characterWalkerNavigation = &walker;
    auto& stay = character.AddComponent<BeginBehaviourOnCharacterWalkerDestinationReached>();
    stay.characterWalkerNavigation = &walker;
    stay.characterBehaviour = &patrol;
    stay.secondsToStayAtDestination = 5.0f;
    stay.timeAdapter = &time;
    stay.ctProvider = &tokens;
    character.AddComponent<CharacterCannotWalkOnDead>().characterWalkerNavigation = &walker;
    character.AddComponent<CharacterCanWalkOnRecoverFromDeath>().characterWalkerNavigation = &walker;
    auto& again = character.AddComponent<BeginBehaviourOnCharacterRecoverFromDeath>();
    again.characterBehaviour = &patrol;
    again.secondsToRecover = 3.0f;
    again.timeAdapter = &time;
    again.ctProvider = &tokens;
    auto& sounds = character.AddComponent<StopAllSoundsOnCharacterDeath>();
    sounds.audioProvider = &audio;
    Engine::SceneObject& body = Object("Body");
    auto& search = body.AddComponent<Interaction::Interactable>();
    // Starts disabled, so that finding it enabled after the kill can only be the death's doing.
    search.SetEnabled(false);
    character.AddComponent<SetInteractableEnableOnCharacterDead>().interactableToSet = &body;
    auto& hide = character.AddComponent<SetInteractableEnableOnCharacterRecoverFromDeath>();
    hide.interactableToSet = &body;
    hide.setEnable = false;
    Frames(1);

    patrol.BeginBehaviour();
    // At 1 m/s the oven, 3 m away, is within reach after about 2.5 s, and the 5 s stay lasts until
    // about 7.5 s. Six seconds therefore land inside the stay.
    Seconds(6.0);
    ASSERT_EQ(arrivals, 1) << "in the stay at the oven";
    death.Kill();
    // No frame is stepped after Kill(), so the listeners have to react within the call: the walk
    // is barred, the interactable enabled and the sound stop requested.
    EXPECT_FALSE(walker.CanWalk());
    EXPECT_TRUE(search.Enabled());
    ASSERT_EQ(audio.calls.size(), 1u);
    EXPECT_EQ(audio.calls[0].method, "StopAll3DSoundOfTransform");
    EXPECT_EQ(audio.calls[0].transform, &character.transform());
    // Takes the time to about 8 s, past the end of the stay, so the walk it tries to begin meets
    // the bar set by the death.
    Seconds(2.0);
    EXPECT_FALSE(walker.Walking()) << "the stay ended in a refused walk";
    // The character already stands within reach of the old spot, where a new walk would arrive
    // almost at once. Moving the spot to the far side keeps it walking for the last checks and the
    // arrival count at 1.
    spot.transform().SetPosition({-5, 0, 0});

    death.Recover();
    EXPECT_TRUE(walker.CanWalk());
    EXPECT_FALSE(search.Enabled());
    // The waits bracket the 3 s recovery: nothing after 2.9 s, walking by 3.1 s. Being allowed to
    // walk again, which is immediate, does not start a walk by itself.
    Seconds(2.9);
    EXPECT_FALSE(walker.Walking());
    Seconds(0.2);
    EXPECT_TRUE(walker.Walking()) << "begun again three seconds after the recovery";
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Zundrel::Game::Character
