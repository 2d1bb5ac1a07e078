#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/navigation/Navigation.h"
#include "engine/navigation/OffMeshLink.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tween.h"
#include "game/enemy/ai/walker/ClimbAbility.h"
#include "game/enemy/ai/walker/CrouchAbility.h"
#include "game/enemy/ai/walker/EnemyWalkerNavigation.h"
#include "game/enemy/ai/walker/GroundDetector.h"
#include "game/enemy/ai/walker/PathCalculatorAbilityNavigation.h"
#include "game/enemy/ai/walker/RandomWander.h"
#include "game/enemy/ai/walker/TeleportAbility.h"
#include "tests/engine/navigation/NavTestLevels.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/enemy/FakeEnemyAnimator.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/player/FakePlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
namespace {

using Engine::Vector3;
using Lines = std::vector<std::string>;
constexpr float kDt = 0.05f;

// Notes the pose changes the abilities ask of the animator facade.
class PoseAnimator final : public IA::Testing::FakeEnemyAnimator {
public:
    // Has to be set before the first pose change, since calling an empty std::function throws.
    // Enemy() sets it while the object is still dormant.
    std::function<void(const std::string&)> note;
    void StartCrouching() override { note("StartCrouching"); }
    void StopCrouching() override { note("StopCrouching"); }
    void StartClimbing(bool climbUp) override { note(climbUp ? "StartClimbing up" : "StartClimbing down"); }
    void StopClimbing() override { note("StopClimbing"); }
};

// Lets a test announce a kill by raising the begin event itself; Kill finishes at once and changes
// nothing.
class FakeKiller final : public Engine::Component, public IEnemyPlayerKiller {
public:
    Engine::Event<> begin, dead;
    Engine::Event<>& OnKillPlayerBegin() override { return begin; }
    Engine::Event<>& OnPlayerIsDead() override { return dead; }
    ITarget* LastTargetKilled() const override { return nullptr; }
    Engine::Task<> Kill(IEnemyAnimator*, Vector3, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
};

// A ground floor x in [0, 10] and an upper floor x in [12, 22] 3 m up, with an enemy on the ground floor:
// agent, walker, path calculator, the climb and the teleport, the facade and the killer.
class GeometryAbilitiesTest : public ::testing::Test {
protected:
    GeometryAbilitiesTest() {
        // A fixed seed makes the wanderer's random draws the same on each run of a test.
        Engine::Random::InitState(5);
        tweens.Install(world, loop);
        mesh.Install(world, loop);
        physics.Install(loop);
        const Engine::NavMeshBuildReport report = mesh.Build(Engine::NavTestLevels::TwoFloors(), "floors");
        EXPECT_TRUE(report.ok) << report.message;
    }
    ~GeometryAbilitiesTest() override { mesh.Uninstall(world, loop); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(kDt);
        }
    }
    // Asks the condition before each step and once more after the last, so a condition that
    // already holds costs no frame and one met by the final step still counts. The condition may
    // count things as it goes, as the link test does.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            if (done()) {
                return true;
            }
            loop.Step(kDt);
        }
        return done();
    }
    std::string At() const {
        // The clock is rounded to tenths: 12.34 s gives 123, written as "12.3 ". Steps last 0.05
        // s, so two neighbouring frames can share a stamp, which is why durations are compared
        // with a tolerance of 0.11. The closing space is what TimeOf splits at.
        const long tenths = std::lround(world.clock.time * 10.0);
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " ";
    }
    void Note(const std::string& what) { lines.push_back(At() + what); }
    // Gives the time of the first matching line, or -1 when there is none, so ">= 0" reads as "has
    // happened". Only the first space separates the stamp, so "StartClimbing up" is compared
    // whole. Clear the lines before timing a second occurrence.
    double TimeOf(const std::string& what) const {
        for (const std::string& line : lines) {
            if (line.substr(line.find(' ') + 1) == what) {
                return std::stod(line.substr(0, line.find(' ')));
            }
        }
        return -1.0;
    }

    Engine::SceneObject& Enemy(Vector3 at = {2.0f, 0.0f, 0.0f}) {
        // Created dormant so that agent, time, restarter, player and listeners are all in place
        // before Awaken wakes the components. A field set after that call would come too late for
        // whatever reads it on waking.
        Engine::SceneObject& enemy = world.CreateDormant("Enemy", nullptr, scene);
        enemy.transform().SetPosition(at);
        agent = &enemy.AddComponent<Engine::NavMeshAgent>();
        agent->acceleration = 50.0f;
        agent->angularSpeed = 720.0f;
        walker = &enemy.AddComponent<EnemyWalkerNavigation>();
        walker->agent = agent;
        walker->gameRestarter = &restarter;
        walker->walkSpeed = 2.0f;
        walker->OnWalkSpeedUpdated().Add([this](float speed) { speeds.push_back(speed); });
        calculator = &enemy.AddComponent<PathCalculatorAbilityNavigation>();
        calculator->agent = agent;
        facade = &enemy.AddComponent<PoseAnimator>();
        facade->note = [this](const std::string& what) { Note(what); };
        killer = &enemy.AddComponent<FakeKiller>();
        climb = &enemy.AddComponent<ClimbAbility>();
        climb->agent = agent;
        climb->timeAdapter = &time;
        climb->gameRestarter = &restarter;
        climb->player = &player;
        teleport = &enemy.AddComponent<TeleportAbility>();
        teleport->agent = agent;
        teleport->player = &player;
        teleport->timeAdapter = &time;
        world.Awaken(enemy);
        Frames(1);
        return enemy;
    }
    Engine::OffMeshLink& Link(int area) {
        Engine::SceneObject& object = world.CreateObject("Link");
        auto& link = object.AddComponent<Engine::OffMeshLink>();
        link.startPoint = {9.0f, 0.0f, 0.0f};
        link.endPoint = {13.0f, 3.0f, 0.0f};
        link.area = area;
        // Lets the mesh take in the new link without any game time passing.
        mesh.Update(0.0f);
        return link;
    }
    void WalkTo(Vector3 target) {
        walker->SetDestination(target);
        walker->BeginAbility();
    }

    Engine::CaptureSink log;
    Utils::Testing::FakeTimeAdapter time;
    Game::Testing::FakeGameRestarter restarter;
    Player::Testing::FakePlayer player;
    Engine::World world;
    Engine::Scene& scene = world.CreateScene("Level");
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::TweenManager tweens;
    Engine::NavMesh mesh{Engine::NavTestLevels::TestSettings()};
    Engine::PhysicsWorld physics{world};
    Lines lines;
    std::vector<float> speeds;
    // These point at the parts of the enemy made last. They are null until Enemy() is called and
    // no longer valid once that enemy is destroyed, until the next call replaces them.
    Engine::NavMeshAgent* agent = nullptr;
    EnemyWalkerNavigation* walker = nullptr;
    PathCalculatorAbilityNavigation* calculator = nullptr;
    PoseAnimator* facade = nullptr;
    FakeKiller* killer = nullptr;
    ClimbAbility* climb = nullptr;
    TeleportAbility* teleport = nullptr;
};

TEST_F(GeometryAbilitiesTest, LaddersAreClimbedTeleportsCrossedAtOnceAndOtherLinksLeftToTheAgent) {
    struct Case {
        const char* name;
        int area;
        Lines poses;
        bool upstairs;
    };
    const Case cases[] = {
        {"ladder", Engine::NavTestLevels::kClimb, {"StartClimbing up", "StopClimbing"}, true},
        {"teleport", Engine::NavTestLevels::kTeleport, {}, true},
        {"jump", Engine::kNavAreaJump, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::OffMeshLink& link = Link(c.area);
        Engine::SceneObject& enemy = Enemy();
        // Drops whatever the enemy noted while waking, so the poses compared below belong to the
        // crossing alone.
        lines.clear();
        WalkTo({20.0f, 3.0f, 0.0f});
        int midLink = 0;  // frames seen between the ends of the link
        RunUntil(
            [&] {
                const Vector3 at = enemy.transform().position();
                // Adds one for a frame seen well between the floors. A climb passes through these
                // heights and a teleport skips them, so the count tells the two apart.
                midLink += at.y > 0.2f && at.y < 2.8f;
                return at.y > 2.9f && !agent->isOnOffMeshLink();
            },
            15.0f);
        Lines poses;
        for (const std::string& line : lines) {
            poses.push_back(line.substr(line.find(' ') + 1));
        }
        EXPECT_EQ(poses, c.poses);
        EXPECT_EQ(enemy.transform().position().y > 2.9f, c.upstairs);
        EXPECT_EQ(midLink > 0, c.area == Engine::NavTestLevels::kClimb) << "a teleport jumps at once";
        if (!c.upstairs) {
            EXPECT_TRUE(agent->isOnOffMeshLink()) << "the climb took the crossing from the agent";
            // The agent still moves the transform itself, the opposite of what a running climb
            // leaves behind in the test of cut-off climbs.
            EXPECT_TRUE(agent->updatePosition());
        }
        // Enemy and link both go before the next case. A link left over would join the same two
        // points with another area, and the next enemy could take the wrong one.
        world.DestroyImmediate(enemy);
        world.DestroyImmediate(link.gameObject());
        mesh.Update(0.0f);
    }
}

TEST_F(GeometryAbilitiesTest, AClimbStepsToTheNearEndThenTakesOneAndAHalfSecondsPerMetreAtClimbingPace) {
    Link(Engine::NavTestLevels::kClimb);
    Enemy();
    WalkTo({20.0f, 3.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return agent->isOnOffMeshLink(); }, 10.0f));
    const double reached = world.clock.time;
    ASSERT_TRUE(RunUntil([&] { return TimeOf("StopClimbing") >= 0.0; }, 12.0f));
    // The short step to the foot of the ladder comes between reaching the link and the first
    // climbing pose, here about 0.3 s.
    EXPECT_NEAR(TimeOf("StartClimbing up") - reached, 0.3, 0.11);
    // The link runs 4 m across and 3 m up, so its length is the root of 16 + 9, or 5 m, and the
    // climb lasts 7.5 s. Moving either end in Link changes this figure.
    EXPECT_NEAR(TimeOf("StopClimbing") - TimeOf("StartClimbing up"), 5.0 * 1.5, 0.11) << "a 5 m ladder";
    EXPECT_NE(std::find(speeds.begin(), speeds.end(), 0.4f), speeds.end()) << "the walker's climbing pace";
    EXPECT_FLOAT_EQ(speeds.back(), 2.0f) << "walking again at the top";

    // Without this, TimeOf would find the StopClimbing of the way up and the wait below would end
    // at once.
    lines.clear();
    WalkTo({2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return TimeOf("StopClimbing") >= 0.0; }, 20.0f));
    EXPECT_GE(TimeOf("StartClimbing down"), 0.0) << "taken from its upper end";
}

TEST_F(GeometryAbilitiesTest, AKillOrTheGameEndStopsAClimbWhereItIs) {
    // The list is built before any enemy exists. The lambdas read the killer member only when
    // called, so each cut reaches the enemy of its own round.
    const std::vector<std::pair<const char*, std::function<void()>>> cuts = {
        {"kill", [&] { killer->begin.Invoke(); }},
        {"game end", [&] { restarter.EndGame(); }},
    };
    Engine::OffMeshLink& link = Link(Engine::NavTestLevels::kClimb);
    for (const auto& [name, cut] : cuts) {
        SCOPED_TRACE(name);
        Engine::SceneObject& enemy = Enemy();
        lines.clear();
        WalkTo({20.0f, 3.0f, 0.0f});
        ASSERT_TRUE(RunUntil([&] { return TimeOf("StartClimbing up") >= 0.0; }, 10.0f));
        // One second into a climb of 7.5 s, which at a steady rate is about 0.4 m up: clear of
        // both floors, as the height checks below require.
        Frames(20);
        cut();
        // Gives the cut one frame to take effect before the position is recorded; the 40 frames
        // after it must not move the enemy at all.
        Frames(1);
        const Vector3 stopped = enemy.transform().position();
        Frames(40);
        EXPECT_EQ(enemy.transform().position(), stopped);
        EXPECT_GT(stopped.y, 0.1f);
        EXPECT_LT(stopped.y, 2.9f);
        EXPECT_TRUE(agent->isOnOffMeshLink()) << "the link is left unfinished";
        // The climb had taken the transform over from the agent and does not give it back when
        // cut. Whoever resumes this enemy has to deal with both the open link and this flag.
        EXPECT_FALSE(agent->updatePosition());
        EXPECT_LT(TimeOf("StopClimbing"), 0.0);
        world.DestroyImmediate(enemy);
    }
    (void)link;
}

TEST_F(GeometryAbilitiesTest, OverlappingCrouchVolumesKeepTheEnemyCrouchedUntilItLeavesTheLast) {
    Enemy();
    CrouchAbility& crouch = walker->gameObject().AddComponent<CrouchAbility>();
    // The tag alone decides whether a volume means crouching; the name is a label. The rug is a
    // trigger like the others but must be ignored.
    auto volume = [&](const char* name, const char* tag) -> Engine::Collider& {
        Engine::SceneObject& object = world.CreateObject(name);
        object.tag = tag;
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.isTrigger = true;
        return box;
    };
    Engine::Collider& beam = volume("Beam", "Crouch");
    Engine::Collider& table = volume("Table", "Crouch");
    Engine::Collider& rug = volume("Rug", "CarpetSurface");
    // Walking starts before the lists are cleared, so its own pace report stays out of the speeds
    // compared below.
    walker->BeginAbility();
    lines.clear();
    speeds.clear();
    crouch.OnTriggerEnter(beam);
    crouch.OnTriggerEnter(table);
    crouch.OnTriggerEnter(beam);  // listed once
    crouch.OnTriggerEnter(rug);
    crouch.OnTriggerExit(beam);
    // The beam was entered twice but is listed once, so a single exit removes it and only the
    // table remains.
    EXPECT_EQ(crouch.VolumesInside(), 1u);
    crouch.OnTriggerExit(rug);
    crouch.OnTriggerExit(table);
    Lines poses;
    for (const std::string& line : lines) {
        poses.push_back(line.substr(line.find(' ') + 1));
    }
    // Each entry into a crouch volume asks for the pose again, even when already crouched, which
    // gives three starts. Leaving the beam asks for nothing as the table still holds the enemy;
    // only leaving the table stands it up.
    EXPECT_EQ(poses, (Lines{"StartCrouching", "StartCrouching", "StartCrouching", "StopCrouching"}));
    // The same pattern seen in the walker's pace: 0.7 for each of the three entries, then back to
    // the fixture's walking speed of 2.
    EXPECT_EQ(speeds, (std::vector<float>{0.7f, 0.7f, 0.7f, 2.0f}));

    crouch.OnTriggerEnter(beam);
    lines.clear();
    crouch.StartAbility();
    EXPECT_EQ(crouch.VolumesInside(), 0u) << "each start of the AI forgets the volumes";
    EXPECT_EQ(lines.back().substr(lines.back().find(' ') + 1), "StopCrouching");
}

TEST_F(GeometryAbilitiesTest, TheWandererIdlesAtEachArrivalAndGivesUpItsDrawsUntilTheNextFrame) {
    Link(Engine::kNavAreaJump);
    Enemy({4.0f, 0.0f, 0.0f});
    Engine::SceneObject& holder = world.CreateDormant("Wanderer", nullptr, scene);
    auto& wander = holder.AddComponent<RandomWander>();
    wander.enemyWalker = walker;
    wander.pathCalculator = calculator;
    wander.timeAdapter = &time;
    wander.idleClips = 3;
    world.Awaken(holder);
    Frames(1);
    EXPECT_TRUE(wander.Waiting());
    walker->OnWalkingDestinationReached().Invoke();  // an arrival during the idle changes nothing
    EXPECT_TRUE(wander.Waiting());
    // The idle has to end by itself within 7.1 s. After it the new destination lies within 2 m of
    // where the enemy stood; the extra 0.1 below allows for the point being moved onto the mesh.
    ASSERT_TRUE(RunUntil([&] { return !wander.Waiting(); }, 7.1f));
    EXPECT_LE(walker->RemainingDistanceToDestination(), 2.0f);
    EXPECT_LE(glm::distance(walker->Destination(), Vector3(4.0f, 0.0f, 0.0f)), 2.1f);

    // On a link no draw gives a path, and the walker's destination lies far away: each call gives up after
    // its draws and the next frame draws again, until a draw succeeds once the link is crossed.
    agent->autoTraverseOffMeshLink = false;
    WalkTo({20.0f, 3.0f, 0.0f});
    ASSERT_TRUE(RunUntil([&] { return agent->isOnOffMeshLink(); }, 10.0f));
    wander.OnTriggerEnter(
        *agent->gameObject().AddComponent<Engine::CapsuleCollider>().GetComponent<Engine::Collider>());
    Frames(3);
    // The old destination at x = 20 is still in force after three frames of failed draws; a
    // failure does not replace it.
    EXPECT_GT(walker->RemainingDistanceToDestination(), 2.0f);
    agent->CompleteOffMeshLink();
    // One frame is enough once the agent stands on the far end at (13, 3, 0), because the wanderer
    // is still trying frame by frame.
    Frames(1);
    EXPECT_LE(walker->RemainingDistanceToDestination(), 2.0f);
    EXPECT_LE(glm::distance(walker->Destination(), Vector3(13.0f, 3.0f, 0.0f)), 2.1f);
}

TEST_F(GeometryAbilitiesTest, StepsSoundByTheSurfaceUnderTheCharacter) {
    Audio::Testing::FakeAudioProvider audio;
    auto floor = [&](const char* tag, float x) {
        Engine::SceneObject& object = world.CreateObject(tag);
        object.tag = tag;
        // A slab 0.2 m thick centred at -0.1 has its top at height 0. It lies at z = 50, away from
        // the walkable floors around z = 0.
        object.transform().SetPosition({x, -0.1f, 50.0f});
        object.AddComponent<Engine::BoxCollider>().size = {2.0f, 0.2f, 2.0f};
    };
    struct Case {
        const char* surface;
        std::vector<std::string> sounds;  // step, then crawl
    };
    const Case cases[] = {
        {"CarpetSurface", {"RodCarpetStep", "RodNormalCrawl"}},
        {"CementSurface", {"RodCementStep", "RodNormalCrawl"}},
        {"TileSurface", {"RodTileStep", "RodNormalCrawl"}},
        {"TrashSurface", {"TrashStep", "RodNormalCrawl"}},
        {"MetallicSurface", {"RodMetalStep", "RodMetalCrawl"}},
        {"Wood", {"RodNormalCrawl"}},
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surface);
        floor(c.surface, x);
        Engine::SceneObject& body = world.CreateObject("Character");
        body.transform().SetPosition({x, 1.0f, 50.0f});
        body.AddComponent<Engine::CapsuleCollider>();
        auto& steps = body.AddComponent<Character::GroundDetector>();
        steps.audioProvider = &audio;
        Frames(1);
        // Cleared after the frame, so that only the two calls below are compared.
        audio.calls.clear();
        steps.OnStep();
        steps.OnCrawlStep();
        EXPECT_EQ(audio.Played(), c.sounds);
        // Floors are 2 m wide and set 5 m apart, so a character cannot find its neighbour's
        // surface beneath it.
        x += 5.0f;
    }

    // Nothing below: the surface the controller last touched counts, none at first.
    Engine::SceneObject& air = world.CreateObject("Air");
    // The last floor stands at x = 25, far from here, so a look downwards finds nothing.
    air.transform().SetPosition({100.0f, 5.0f, 50.0f});
    auto& steps = air.AddComponent<Character::GroundDetector>();
    steps.audioProvider = &audio;
    audio.calls.clear();
    steps.OnStep();
    steps.OnCrawlStep();
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"RodNormalCrawl"}));
    Engine::SceneObject& tiles = world.CreateObject("Tiles");
    tiles.tag = "TileSurface";
    Engine::ControllerColliderHit hit;
    hit.collider = &tiles.AddComponent<Engine::BoxCollider>();
    steps.OnControllerColliderHit(hit);
    audio.calls.clear();
    steps.OnStep();
    EXPECT_EQ(audio.Played(), (std::vector<std::string>{"RodTileStep"}));
    // The recorded name is that of the object touched, not the tag that chose the sound.
    EXPECT_EQ(steps.LastColliderName(), "Tiles");
}

}  // namespace
}  // namespace Zundrel::Game::IA::Enemy::Abilities
