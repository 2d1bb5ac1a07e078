/*
 * Drives the teleport controller through zone entries and compares what it did, stamped with game
 * time, against exact timelines. A test hands the fake detector to OnStartGame, raises the
 * detector's enter event with a trigger and steps frames. The controller then calls the fake
 * fades, animations and mission, which note their progress in one shared Calls list. Other tests
 * cover cancelling, refused entries, the event subscription and the wiring by the container, and
 * one covers the trigger that moves enemies without a fade.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/async/Waits.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/physics/Collider.h"
#include "engine/scene/AssetDatabase.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/ai/interface/ILocationTrigger.h"
#include "game/enemy/ai/interface/IZoneDetector.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/flow/teleport/TeleportZones.h"
#include "game/player/interface/IPlayAnimation.h"
#include "game/player/interface/IPlayer.h"
#include "tests/game/enemy/FakeEnemyWalker.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/support/SourceDir.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Environment {
namespace {

using Lines = std::vector<std::string>;

// What the teleport did, with the game time in milliseconds.
struct Calls {
    const Engine::World* world = nullptr;
    Lines lines;
    void Note(const std::string& what) {
        // Adding 0.5 before the cut to int rounds to the nearest millisecond, so small float
        // errors summed over the 0.1f steps cannot turn 500 into 499. The world pointer must be
        // set before the first note.
        lines.push_back(what + "@" + std::to_string(static_cast<int>(world->clock.time * 1000 + 0.5)));
    }
};

using Time = Utils::Testing::FakeTimeAdapter;

// Fades take their time; a cancelled fade ends at once.
class TransitionView final : public Views::ISceneTransitionView {
public:
    explicit TransitionView(Calls& calls) : calls_(calls) {}
    Engine::Event<>& OnShow() override { return show_; }
    Engine::Event<>& OnHide() override { return hide_; }
    void SetHighLight(bool) override {}
    // The overloads without a duration use 0.2 seconds, so a 200 in the notes would reveal that
    // the duration of the zone was not passed on.
    Engine::Task<> Show(Engine::CancellationToken ct) override { return Show(0.2f, ct); }
    Engine::Task<> Show(float seconds, Engine::CancellationToken ct) override {
        return Fade("Show", seconds, std::move(ct));
    }
    Engine::Task<> Show(IWindow*, Engine::CancellationToken ct) override { return Show(0.2f, ct); }
    Engine::Task<> Hide(Engine::CancellationToken ct) override { return Hide(0.2f, ct); }
    Engine::Task<> Hide(float seconds, Engine::CancellationToken ct) override {
        return Fade("Hide", seconds, std::move(ct));
    }
    Engine::Task<> ShowTitle(const std::string&, const std::string&, Engine::CancellationToken) override {
        co_return;
    }

private:
    // The arguments are taken by value because the coroutine needs its own copies across the wait;
    // a reference to the caller's temporary string would dangle.
    Engine::Task<> Fade(std::string what, float seconds, Engine::CancellationToken ct) {
        calls_.Note(what + " " + std::to_string(static_cast<int>(seconds * 1000)));
        // Cancellation is swallowed here, so the end is still noted and the caller goes on
        // normally. The time of the end line tells whether the fade was cut short.
        co_await Engine::Delay(Engine::Seconds(seconds), ct).SuppressCancellationThrow();
        calls_.Note(what + " end");
    }
    Calls& calls_;
    Engine::Event<> show_, hide_;
};

// Unlike a fade, Play lets a cancellation through: the wait throws and no end is noted. The calls
// pointer must be set before Play, and the name of the object labels its lines.
class Animation final : public Engine::Component, public Player::IPlayAnimation {
public:
    Calls* calls = nullptr;
    float seconds = 0.0f;
    Engine::Task<> EndAnimation(Engine::CancellationToken) override { co_return; }
    Engine::Task<> PreparePlayerForAnimation(Engine::CancellationToken) override { co_return; }
    Engine::Task<> Play(Engine::CancellationToken ct) override {
        calls->Note(std::string(name()) + " play");
        co_await Engine::Delay(Engine::Seconds(seconds), ct);
        calls->Note(std::string(name()) + " end");
    }
    Engine::Transform& Transform() override { return transform(); }
    Engine::Vector3 AnimationEndPosition() const override { return {}; }
    Engine::Vector3 AnimationEndRotation() const override { return {}; }
};

using Player::Testing::FakePlayer;

// A zone trigger of the level graph; only its teleport zone matters here.
class Trigger final : public Scene::ILocationTrigger {
public:
    // A null zone stands for an ordinary trigger that leads nowhere.
    explicit Trigger(ITeleportZone* zone) : zone_(zone) {}
    Scene::Location ZoneLocation() const override { return Scene::Location::Initial; }
    Scene::ZoneWaypointData* GetRandomWaypoint() override { return nullptr; }
    const std::vector<Scene::ZoneWaypointData*>& Waypoints() const override { return none_; }
    const std::string& TriggerName() const override { return name_; }
    std::string LocationName() const override { return {}; }
    const Engine::Sprite* LocationSprite() const override { return nullptr; }
    bool AvailableAsStartPoint() const override { return false; }
    Audio::IAudioZone* AudioZone() const override { return nullptr; }
    ITeleportZone* TeleportZone() const override { return zone_; }

private:
    ITeleportZone* zone_;
    std::vector<Scene::ZoneWaypointData*> none_;
    std::string name_ = "Trigger";
};

// Tests raise the enter event themselves and count its subscribers. The queries for the current
// and previous zone return null, so a teleport can start from the event alone.
class Detector final : public IA::IZoneDetector {
public:
    Scene::ZoneTrigger* PreviousZone() const override { return nullptr; }
    Scene::ZoneTrigger* CurrentZone() override { return nullptr; }
    Scene::IHintTrigger* CurrentHintTrigger() const override { return nullptr; }
    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken>& OnEnterZone() override {
        return enter;
    }
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken>& OnEnterAudioZone() override {
        return audio;
    }
    void ForceZone(Scene::ZoneTrigger*) override {}
    IA::IAIZoneLimits* ZoneLimits() const override { return nullptr; }

    Engine::Event<Scene::ILocationTrigger*, Engine::CancellationToken> enter;
    Engine::Event<Audio::IAudioZone*, Engine::CancellationToken> audio;
};

class TeleportZonesTest : public ::testing::Test {
protected:
    // A and B lead to each other. A sets the fade-out and B the fade-in, because a teleport from A
    // to B takes the first from the zone it leaves and the second from the zone it reaches. No
    // mission service is set, so the mission rule stays out of play until a test passes one to
    // Init.
    TeleportZonesTest() {
        calls.world = &world;
        player.bodyTransform = &world.CreateObject("Player").transform();
        controller.timeAdapter = &time;
        controller.sceneTransitionView = &view;
        controller.player = &player;
        a.location = Scene::Location::Initial;
        a.zoneName = "A";
        a.zoneToTeleportName = "B";
        a.fadeOutDuration = 0.5f;
        b.location = Scene::Location::SilentLocation;
        b.zoneName = "B";
        b.zoneToTeleportName = "A";
        b.fadeInDuration = 0.5f;
    }
    Animation& AnimationNamed(const std::string& name, float seconds) {
        auto& animation = world.CreateObject(name).AddComponent<Animation>();
        animation.calls = &calls;
        animation.seconds = seconds;
        return animation;
    }
    // Comes before Enter, since this call collects the zones and subscribes the controller to the
    // detector.
    void Start() { controller.OnStartGame(detector); }
    // The token comes from the current source, so cancelling tokens cancels the teleport started
    // here.
    void Enter(Trigger& trigger) { detector.enter.Invoke(&trigger, tokens.Token()); }
    // Frames of 0.1 s of game time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.Step(0.1f);
        }
    }

    Engine::CaptureSink log;
    Calls calls;
    Time time;
    TransitionView view{calls};
    FakePlayer player;
    // Declared before the world and so destroyed after it: the controller leaves the enter event
    // when it is destroyed, and the event must still exist then.
    Detector detector;
    Engine::CancellationTokenSource tokens;
    Engine::World world;
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    TeleportZonesController& controller =
        world.CreateObject("Teleports").AddComponent<TeleportZonesController>();
    TeleportZone& a = world.CreateObject("ZoneA").AddComponent<TeleportZone>();
    TeleportZone& b = world.CreateObject("ZoneB").AddComponent<TeleportZone>();
    // Entering A starts a teleport from A to B; this trigger is the departure, not the arrival.
    Trigger intoA{&a};
    Trigger intoB{&b};
};

TEST_F(TeleportZonesTest, ATeleportFadesOutPlaysBothAnimationsAndFadesInWhileFurtherEntriesAreIgnored) {
    a.exitPlayAnimation = &AnimationNamed("Leave", 1.5f).gameObject();
    b.enterPlayAnimation = &AnimationNamed("Arrive", 0.8f).gameObject();
    Start();
    Enter(intoA);
    // No frame has run yet, so the teleporting state and the lock on the player are set within the
    // Enter call itself.
    EXPECT_TRUE(controller.Teleporting());
    EXPECT_FALSE(player.CanMove());
    EXPECT_FALSE(player.CanLook());
    Frames(3);
    Enter(intoB);  // ignored while teleporting
    Frames(50);
    // The fade-out and Leave start together at 0, and the arrival waits for the longer one, until
    // 1500. Arrive takes 800 alongside a one second wait, so the fade-in starts at 1500 + 1000 =
    // 2500 and ends 500 later. The entry at 300 adds no line.
    EXPECT_EQ(calls.lines, (Lines{"Show 500@0", "Leave play@0", "Show end@500", "Leave end@1500",
                                  "Arrive play@1500", "Arrive end@2300", "Hide 500@2500", "Hide end@3000"}));
    EXPECT_FALSE(controller.Teleporting());
    EXPECT_EQ(controller.CurrentLocation(), Scene::Location::SilentLocation);
    Lines messages;
    for (const Engine::LogRecord& record : log.records) {
        // The cut word matches both "teleport" and "Teleporting", and rfind with position 0 tests
        // for a prefix. Other log lines are left out, so the comparison fixes the order of these
        // messages alone.
        if (record.message.find("eleport") != std::string::npos ||
            record.message.rfind("Play enter", 0) == 0) {
            messages.push_back(record.message);
        }
    }
    EXPECT_EQ(messages,
              (Lines{"START teleport from zone Initial to zone SilentLocation", "Teleporting is True",
                     "Play enter animation of Location SilentLocation", "Teleporting is False",
                     "END teleport from zone Initial to zone SilentLocation"}));
    EXPECT_FALSE(player.CanMove()) << "the arriving animation gives control back, not the controller";
}

TEST_F(TeleportZonesTest, WithoutAnimationsThereIsNoOneSecondWaitBeforeTheArrival) {
    Start();
    Enter(intoA);
    Frames(30);
    // The fade-out ends at 500, one second passes, and the fade-in runs from 1500 to 2000. Another
    // second before the arrival would move Hide to 2500.
    EXPECT_EQ(calls.lines, (Lines{"Show 500@0", "Show end@500", "Hide 500@1500", "Hide end@2000"}));
    EXPECT_FALSE(controller.Teleporting());
}

TEST_F(TeleportZonesTest, EntriesThatLeadNowhereAreRefused) {
    Start();
    // Changed after Start and still effective, so the target name is looked up at the entry and
    // not when the zones are collected. No zone is named C.
    b.zoneToTeleportName = "C";
    Enter(intoB);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "No hay una zona con ese nombre"));
    Trigger plain{nullptr};
    Enter(plain);
    Frames(5);
    EXPECT_TRUE(calls.lines.empty());
    EXPECT_FALSE(controller.Teleporting());
}

TEST_F(TeleportZonesTest, WithoutTransitionViewOrPlayerTheTeleportIsIgnoredWithAnError) {
    controller.sceneTransitionView = nullptr;
    Start();
    Enter(intoA);
    EXPECT_FALSE(controller.Teleporting());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ISceneTransitionView"));
    // A null argument leaves the service already set in place: the player from the fixture stays
    // in use, and the same entry now starts a teleport.
    controller.Init(&view, nullptr, nullptr);
    Enter(intoA);
    EXPECT_TRUE(controller.Teleporting());
}

TEST_F(TeleportZonesTest, ACancelledTeleportEndsTheTeleportingState) {
    Start();
    Enter(intoA);
    Frames(7);  // in the one second before the fade-in
    tokens.Cancel();
    Frames(30);
    EXPECT_FALSE(controller.Teleporting());
    EXPECT_TRUE(log.Contains("Teleporting is False"));
    // The location still reads Initial, so a teleport does not record its arrival before this wait
    // is over. The timeline below has no Hide for the same reason.
    EXPECT_EQ(controller.CurrentLocation(), Scene::Location::Initial);
    EXPECT_FALSE(log.Contains("END teleport"));
    EXPECT_EQ(calls.lines, (Lines{"Show 500@0", "Show end@500"}));
    // A new teleport can run.
    tokens = Engine::CancellationTokenSource();
    Enter(intoA);
    EXPECT_TRUE(controller.Teleporting());
}

TEST_F(TeleportZonesTest, CancellingDuringTheFadeInLetsTheFadeInComplete) {
    Start();
    Enter(intoA);
    // 1.7 seconds lies inside the fade-in, which runs from 1500 to 2000. The fake ends a cancelled
    // fade at once, so an end at 2000 shows that this cancellation does not reach Hide.
    Frames(17);
    tokens.Cancel();
    Frames(10);
    EXPECT_EQ(calls.lines.back(), "Hide end@2000");
    EXPECT_FALSE(controller.Teleporting());
}

TEST_F(TeleportZonesTest, ZonesAreCollectedAtGameStartAndOneSubscriptionServesEveryGame) {
    TeleportZone& late = world.CreateObject("Late").AddComponent<TeleportZone>();
    late.zoneName = "C";
    // An inactive zone is not collected, which is why the count below is two and not three.
    late.gameObject().SetActive(false);
    Start();
    // Stands for a second game with the same detector. A second handler would make the controller
    // receive each entry twice.
    Start();
    EXPECT_EQ(controller.Zones().size(), 2u);
    EXPECT_EQ(detector.enter.Count(), 1u);
    // The immediate form destroys the controller within the call, so the subscriber count can be
    // read without stepping a frame.
    world.DestroyImmediate(controller.gameObject());
    EXPECT_EQ(detector.enter.Count(), 0u);
}

// A mission service whose current game starts in the initial place.
class Missions final : public Zundrel::Data::Progression::IGameProgressService,
                       public Zundrel::Data::Progression::IGameProgressItem {
public:
    explicit Missions(Calls& calls) : calls_(calls) {}
    Engine::Event<IGameProgressItem*>& OnStartMission() override { return start_; }
    Engine::Event<>& OnNewLifeStarts() override { return life_; }
    // One object plays both the service and its current mission. Its start place is Initial, which
    // is what brings the mission rule into play for the fixture's controller.
    IGameProgressItem* CurrentGame() override { return this; }
    void InitializeGame(Engine::CancellationToken) override {}
    // Finishes at once, so the extra delay in the timeline comes from the controller and not from
    // the mission.
    Engine::Task<> OnStartLocation(Scene::Location location, Engine::CancellationToken) override {
        calls_.Note("Mission " + LocationName(location));
        co_return;
    }
    void OnStartNewDay() override {}
    const std::string& ChapterName() const override { return text_; }
    Scene::Location StartLocation() const override { return Scene::Location::Initial; }
    const std::string& StartMessage() const override { return text_; }
    const std::vector<Zundrel::Data::Progression::IGamePuzzleItem*>& Puzzles() const override {
        return puzzles_;
    }
    void Init() override {}
    const std::vector<std::string>& AchieventEventNamesOnStart() const override { return names_; }

private:
    Calls& calls_;
    Engine::Event<IGameProgressItem*> start_;
    Engine::Event<> life_;
    std::string text_;
    std::vector<Zundrel::Data::Progression::IGamePuzzleItem*> puzzles_;
    std::vector<std::string> names_;
};

TEST_F(TeleportZonesTest, InTheInitialPlaceOnlyMissionZonesTeleportAndTheMissionAddsFiveSeconds) {
    Missions missions(calls);
    controller.Init(nullptr, nullptr, &missions);
    Start();
    Enter(intoA);
    // The target B exists, yet the entry is refused: in the start place of the mission a zone must
    // also have its mission flag set. The flag is read at the entry, so setting it after Start is
    // enough.
    EXPECT_FALSE(controller.Teleporting()) << "A leads to no mission";
    a.hasMission = true;
    Enter(intoA);
    Frames(80);
    // The five seconds of the mission run from 0 alongside the 500 ms fade-out, so the longer wait
    // ends at 5000. The usual second then puts the fade-in at 6000, not at 6500.
    EXPECT_EQ(calls.lines, (Lines{"Show 500@0", "Mission SilentLocation@0", "Show end@500", "Hide 500@6000",
                                  "Hide end@6500"}));
    EXPECT_TRUE(log.Contains("Start mission..."));
}

using Walker = IA::Testing::FakeEnemyWalker;

TEST(TeleportEnemyOnTriggerEnterTest, EnemiesAreMovedAtOnceAndOtherBodiesAreNot) {
    Engine::World world;
    Engine::SceneObject& target = world.CreateObject("Target");
    target.transform().SetPosition({5, 0, 5});
    auto& trigger = world.CreateObject("Trigger").AddComponent<TeleportEnemyOnTriggerEnter>();
    trigger.transformToTeleport = &target;
    Engine::SceneObject& enemy = world.CreateObject("Enemy");
    enemy.AddComponent<Walker>();
    auto& enemyBody = enemy.AddComponent<Engine::BoxCollider>();
    Engine::SceneObject& playerBody = world.CreateObject("Player");
    auto& playerCollider = playerBody.AddComponent<Engine::BoxCollider>();
    // The handler is called directly, with no loop or scheduler, so the move must be complete when
    // it returns. The walker component is what sets the enemy apart; the other body has just a
    // collider and stays at the origin.
    trigger.OnTriggerEnter(enemyBody);
    trigger.OnTriggerEnter(playerCollider);
    EXPECT_EQ(enemy.transform().position(), Engine::Vector3(5, 0, 5));
    EXPECT_EQ(playerBody.transform().position(), Engine::Vector3(0.0f));
}

// The controller as the composition root makes it: from the shipped template, its services injected by the
// container. Without the injection every teleport would be logged and ignored.
TEST(TeleportZonesInjectionTest, TheShippedTemplateGetsTheTransitionViewAndThePlayerFromTheContainer) {
    Engine::TypeRegistry types;
    // The types are registered before the template is loaded, because the asset database works
    // with this registry.
    RegisterGameFlowTeleportTypes(types);
    Engine::AssetDatabase assets(Testing::SourceDir() / "data", types);
    Engine::CaptureSink log;
    Detector detector;  // outlives the controller, which leaves its event when destroyed
    Engine::World world;
    world.Set<Engine::AssetDatabase>(&assets);
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Calls calls;
    calls.world = &world;
    Time time;
    TransitionView view{calls};
    FakePlayer player;
    player.bodyTransform = &world.CreateObject("Player").transform();

    // The bindings come before Resolve, which makes the controller from the template and injects
    // them. No mission service is bound, so the teleport has to work without one.
    Engine::Container container(world);
    container.Bind<Utils::ITimeAdapter>().FromInstance(&time);
    container.Bind<Views::ISceneTransitionView>().FromInstance(&view);
    container.Bind<Player::IPlayer>().FromInstance(&player);
    container.Bind<ITeleportZonesController>()
        .FromComponentInNewPrefab(assets.LoadTemplate("templates/TeleportZonesController.template.json"))
        .AsSingle();
    ITeleportZonesController& controller = *container.Resolve<ITeleportZonesController>();

    TeleportZone& a = world.CreateObject("ZoneA").AddComponent<TeleportZone>();
    TeleportZone& b = world.CreateObject("ZoneB").AddComponent<TeleportZone>();
    // The zones are made after the controller but before OnStartGame collects them. Their fade
    // durations keep the defaults, so the last checks compare how the lines begin and not their
    // times.
    a.zoneName = "A";
    a.zoneToTeleportName = "B";
    b.zoneName = "B";
    b.location = Scene::Location::SilentLocation;
    controller.OnStartGame(detector);
    Trigger intoA{&a};
    Engine::CancellationTokenSource tokens;
    detector.enter.Invoke(&intoA, tokens.Token());
    EXPECT_TRUE(controller.Teleporting());
    for (int i = 0; i < 40; ++i) {
        loop.Step(0.1f);
    }
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "ISceneTransitionView"));
    ASSERT_FALSE(calls.lines.empty());
    EXPECT_EQ(calls.lines.front().rfind("Show", 0), 0u);
    EXPECT_EQ(calls.lines.back().rfind("Hide end", 0), 0u);
}

}  // namespace
}  // namespace Zundrel::Game::Environment
