/*
 * Checks which zone an enemy counts as being in, where it moves when it changes location, and how
 * its senses are switched as it or the player crosses zone borders. The detector fixture is the
 * base of the other two, one adding a location changer and a player's detector, the other an enemy
 * that records its orders. Tests hand colliders to the trigger methods and raise events directly,
 * so results follow within the call and no frames are stepped. Random choices are judged by
 * repeated reads or by shares over many changes.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/audio/interface/IAudioZone.h"
#include "game/enemy/ai/interface/IEnemyListenNoiseAbility.h"
#include "game/enemy/ai/zones/EnemyLocationChanger.h"
#include "game/enemy/ai/zones/EnemyPlayerOnMyZoneBehaviour.h"
#include "game/enemy/ai/zones/ZoneDetector.h"
#include "game/enemy/body/interface/IDeactivatable.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/world/interface/IHintTrigger.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/enemy/FakeKillable.h"
#include "tests/game/enemy/zones/ZonesTestKit.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerMovement.h"

namespace Zundrel::Game::IA {
namespace {

using Scene::Location;
using Scene::ZoneTrigger;

class Hint final : public Engine::Component, public Scene::IHintTrigger {
public:
    int entered = 0;
    int left = 0;
    void DoOnEnterZone() override { ++entered; }
    void DoOnExitZone() override { ++left; }
};

// Answers as an audio zone with neutral values. Only its being found on a touched collider matters
// to the tests.
class AudioZone final : public Engine::Component, public Scene::IZoneTrigger, public Audio::IAudioZone {
public:
    const std::string& AmbientSound() const override { return sound_; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& Zone3DSounds() const override { return objects_; }
    bool ReverbActivated() const override { return false; }
    Engine::AudioReverbZone* ReverbZone() const override { return nullptr; }
    bool Filter3SSounds() const override { return false; }
    float LowPassFrequency() const override { return 22000.0f; }
    void SetAmbientSound(const std::string&) override {}

private:
    std::string sound_;
    std::vector<Engine::Ref<Engine::SceneObject>> objects_;
};

class DetectorTest : public Scene::Testing::ZonesWorld {
protected:
    DetectorTest() {
        detector.gameRestarter = &restarter;
        detector.ctProvider = &tokens;
        // Restarter and token provider are set before Start, which is where the detector can begin
        // to use them. The listener notes zone names in order, repeats included.
        detector.Start();
        detector.OnEnterZone().Add([this](Scene::ILocationTrigger* zone, Engine::CancellationToken) {
            entered.push_back(zone->TriggerName());
        });
    }
    Engine::Collider& Body(Engine::Component& c) { return *c.GetComponent<Engine::Collider>(); }
    // With several zones listed, CurrentZone may answer any one of them, so a single read proves
    // little. Sixty reads gathered in a set show all the answers in use; at even odds between two
    // zones, missing one is practically impossible. Null is written as "none".
    std::set<std::string> Reads(int count = 60) {
        std::set<std::string> names;
        for (int i = 0; i < count; ++i) {
            ZoneTrigger* zone = detector.CurrentZone();
            names.insert(zone != nullptr ? zone->gameObject().name : "none");
        }
        return names;
    }

    ZoneTrigger& bedroom = Zone("Bedroom", {0, 0, 0}, 1);
    ZoneTrigger& hall = Zone("Hall", {6, 0, 0}, 1);
    Engine::SceneObject& body = world.CreateObject("Guard");
    ZoneDetector& detector = body.AddComponent<EnemyZoneDetector>();
    std::vector<std::string> entered;
};

TEST_F(DetectorTest, OverlappingZonesAnswerEitherAndTheLastLeftStaysCurrent) {
    detector.OnTriggerEnter(Body(bedroom));
    detector.OnTriggerEnter(Body(hall));
    EXPECT_EQ(Reads(), (std::set<std::string>{"Bedroom", "Hall"}));
    // A second entry without an exit raises the event again but adds no second listing, so the one
    // exit below is enough to remove the bedroom.
    detector.OnTriggerEnter(Body(bedroom));
    EXPECT_EQ(entered, (std::vector<std::string>{"Bedroom", "Hall", "Bedroom"}))
        << "raised again when listed";
    detector.OnTriggerExit(Body(bedroom));
    EXPECT_EQ(Reads(), (std::set<std::string>{"Hall"})) << "listed once, left once";
    EXPECT_EQ(detector.PreviousZone(), &bedroom);
    detector.OnTriggerExit(Body(hall));
    // The list is empty now, and the answer falls back on the previous zone. Code that reads
    // CurrentZone therefore cannot take a result as proof of still being inside.
    EXPECT_EQ(Reads(), (std::set<std::string>{"Hall"})) << "the zone left last";
    auto& plain = world.CreateObject("Wall").AddComponent<Engine::BoxCollider>();
    // A collider without a zone on it raises nothing, so the count stays at the three entries from
    // above.
    detector.OnTriggerEnter(plain);
    EXPECT_EQ(entered.size(), 3u);
}

TEST_F(DetectorTest, AForcedZoneReplacesTheDetectedOnesAndTheDefaultStandsInForNone) {
    detector.OnTriggerEnter(Body(bedroom));
    // The bedroom was entered and not left, yet it disappears from the answers: forcing clears the
    // list rather than adding to it.
    detector.ForceZone(&hall);
    EXPECT_EQ(Reads(), (std::set<std::string>{"Hall"}));
    EXPECT_EQ(detector.PreviousZone(), &hall);
    detector.ForceZone(nullptr);
    // Forcing null without a default empties the list, and the hall comes back only as the
    // previous zone. With a default set, the same call lists that zone and makes it the previous
    // one too.
    EXPECT_EQ(Reads(), (std::set<std::string>{"Hall"})) << "no default: no zones, the previous one kept";
    detector.defaultZone = &bedroom;
    detector.ForceZone(nullptr);
    EXPECT_EQ(Reads(), (std::set<std::string>{"Bedroom"}));
    EXPECT_EQ(detector.PreviousZone(), &bedroom);
}

TEST_F(DetectorTest, OnlyThePlayerTouchesHintTriggersAndAudioZonesAndTheGameEndEmptiesTheZones) {
    auto& hint = Zone("HintVolume", {0, 0, 3}, 0).gameObject().AddComponent<Hint>();
    auto& audio = world.CreateObject("Ambience").AddComponent<AudioZone>();
    audio.gameObject().AddComponent<Engine::BoxCollider>();
    int audioEntries = 0;
    detector.OnEnterAudioZone().Add([&](Audio::IAudioZone*, Engine::CancellationToken) { ++audioEntries; });
    // The same body goes first untagged, then as the player, which shows that the tag is looked at
    // on entry. The expected count of 1, not 2, confirms that the first round left no trace.
    for (const bool player : {false, true}) {
        body.tag = player ? "Player" : "Untagged";
        detector.OnTriggerEnter(Body(hint));
        detector.OnTriggerEnter(Body(audio));
        EXPECT_EQ(hint.entered, player ? 1 : 0);
        EXPECT_EQ(audioEntries, player ? 1 : 0);
        EXPECT_EQ(detector.CurrentHintTrigger() != nullptr, player);
    }
    // The hall is entered but not left before the game ends. Nothing has become the previous zone
    // by then, so there is no fallback and the reads give "none".
    detector.OnTriggerEnter(Body(hall));
    restarter.EndGame();
    EXPECT_EQ(hint.left, 1);
    EXPECT_EQ(detector.CurrentHintTrigger(), nullptr);
    EXPECT_EQ(Reads(), (std::set<std::string>{"none"})) << "the list emptied, and no zone was left";
}

TEST_F(DetectorTest, StartingInANewLocationForgetsThePreviousZone) {
    Engine::SceneObject& guard = world.CreateObject("Guard2");
    auto& changer = guard.AddComponent<EnemyLocationChanger>();
    auto& own = guard.AddComponent<ZoneDetector>();
    own.ForceZone(&hall);
    // Leaves the detector with an empty list and the hall as its previous zone, the one piece of
    // memory the location change is meant to wipe.
    own.ForceZone(nullptr);
    ASSERT_EQ(own.CurrentZone(), &hall);
    changer.ChangeLocation(Location::SilentLocation);
    EXPECT_EQ(own.CurrentZone(), nullptr);
    EXPECT_EQ(changer.Location(), Location::SilentLocation);
}

// Where 3000 location changes from the initial location go, by location number.
class LocationChangeTest : public DetectorTest {
protected:
    LocationChangeTest() {
        player.zoneDetector = &playerZones;
        changer.player = &player;
    }
    // Each round starts from the initial location again, so the rounds do not influence one
    // another. A landing adds 1/3000 to its location's share: 750 landings give 0.25. The location
    // is read right after Forget, so the change has to finish without a frame being stepped.
    std::map<int, double> Changes() {
        std::map<int, double> shares;
        constexpr int kChanges = 3000;
        for (int i = 0; i < kChanges; ++i) {
            changer.SetLocation(Location::Initial);
            changer.LeaveLocation(Engine::CancellationToken{}).Forget();
            shares[static_cast<int>(changer.Location())] += 1.0 / kChanges;
        }
        return shares;
    }

    Player::Testing::FakePlayer player;
    Scene::Testing::FixedDetector playerZones;
    EnemyLocationChanger& changer = world.CreateObject("Changer").AddComponent<EnemyLocationChanger>();
};

TEST_F(LocationChangeTest, TheEnemyFollowsThePlayerSevenTimesInNineOtherwiseAnyOtherLocation) {
    struct Case {
        const char* name;
        Location playerIn;
        std::map<int, double> shares;
    };
    // In two of nine changes the enemy picks freely among four locations, so each gets 2/9/4,
    // about 0.056. The player's location can be picked that way too, giving 7/9 + 0.056, about
    // 0.833; with the other three the shares add up to 1.
    constexpr double kOther = 2.0 / 9.0 / 4.0;
    const std::vector<Case> cases = {
        {"player in location 3",
         static_cast<Location>(3),
         {{2, kOther}, {3, 7.0 / 9.0 + kOther}, {4, kOther}, {5, kOther}}},
        {"player in no location", Location::SilentLocation, {{2, 0.25}, {3, 0.25}, {4, 0.25}, {5, 0.25}}},
        {"player in the enemy's location", Location::Initial, {{2, 0.25}, {3, 0.25}, {4, 0.25}, {5, 0.25}}},
    };
    for (const Case& c : cases) {
        hall.location = c.playerIn;
        playerZones.current = &hall;
        const auto shares = Changes();
        EXPECT_EQ(shares.count(1), 0u) << c.name;
        for (const auto& [location, share] : c.shares) {
            // For a share of 0.25 over 3000 changes the usual spread is about 0.008, so 0.03
            // leaves room for chance yet still separates the cases. A location that did not come
            // up makes at() throw, which also fails the test.
            EXPECT_NEAR(shares.at(location), share, 0.03) << c.name << ": " << location;
        }
    }
}

TEST_F(LocationChangeTest, AForcedLocationIsTakenOnceAndAFollowerChangesAlong) {
    auto& follower = world.CreateObject("Follower").AddComponent<EnemyLocationChanger>();
    changer.followerLocationChanger = &follower;
    std::vector<int> raised;
    changer.OnStartInNewLocation().Add([&](Location l) { raised.push_back(static_cast<int>(l)); });
    // The forced choice replaces the draw for the next change only. The follower ends in the same
    // location without having been forced itself.
    changer.ForceNextLocation(static_cast<Location>(4));
    changer.LeaveLocation(Engine::CancellationToken{}).Forget();
    EXPECT_EQ(changer.Location(), static_cast<Location>(4));
    EXPECT_EQ(follower.Location(), static_cast<Location>(4));
    EXPECT_EQ(raised, (std::vector<int>{4}));
    changer.SetLocation(Location::Initial);
    std::set<int> later;
    for (int i = 0; i < 40; ++i) {
        changer.LeaveLocation(Engine::CancellationToken{}).Forget();
        later.insert(static_cast<int>(changer.Location()));
    }
    // If the forced location were kept, all 40 changes would end in the same place and the set
    // would hold one entry.
    EXPECT_GT(later.size(), 1u) << "forgotten after one change";
}

// An enemy's hearing, sight switch and disabled flag, noting what it is asked.
class Enemy final : public Engine::Component,
                    public IA::Enemy::IAI,
                    public IA::Enemy::IEnemyListenNoiseAbility,
                    public IDeactivatable {
public:
    std::vector<std::string> calls;
    bool disabled = false;

    void BeginAbility() override { calls.push_back("hear"); }
    void StopAbility() override { calls.push_back("deaf"); }
    void GoBlind() override { calls.push_back("blind"); }
    bool Disabled() const override { return disabled; }
    void SetDisabled(bool value) override { disabled = value; }

    Engine::Event<IAI*, Engine::Vector3>& OnPlayerSeen() override { return seen_; }
    Engine::Vector3 Position() const override { return {}; }
    bool SeePlayer() const override { return false; }
    IA::Enemy::IEnemyBehaviour* EnemyBehaviour() const override { return nullptr; }
    Engine::Task<> StartAI(Engine::CancellationToken) override { co_return; }
    Engine::Task<> StartAI(IA::Enemy::IEnemyStatePosition*, Engine::CancellationToken) override { co_return; }
    void StopAI() override {}
    void SetZone(Scene::ILocationTrigger*) override {}
    void ModifyNoiseDistance(float) override {}
    void ForceListenNoise(Engine::Vector3, Scene::Location) override {}
    float MinDistanceToHear() const override { return 0.0f; }
    void SetMinDistanceToHear(float) override {}
    float MaxDistanceToHear() const override { return 0.0f; }
    void SetMaxDistanceToHear(float) override {}
    Engine::Event<Engine::Vector3, Location>& OnHearNoise() override { return noise_; }
    Engine::Event<Engine::Vector3, Location>& OnHearAlarm() override { return noise_; }

    // Hands over the calls and empties the list, so each check sees only what happened since the
    // previous one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    Engine::Event<IAI*, Engine::Vector3> seen_;
    Engine::Event<Engine::Vector3, Location> noise_;
};

class ConfinementTest : public DetectorTest {
protected:
    // Limits, player and restarter are wired before Start, and the level starts last. By then the
    // enemy has already received its first orders, so a test has to check or drop them with Take
    // before anything else.
    ConfinementTest() {
        movement.zoneDetector = &playerZones;
        player.playerMovement = &movement;
        limits.walkableZones = {&hall};
        confinement.myZoneLimits = &limits;
        confinement.player = &player;
        confinement.gameRestarter = &restarter;
        confinement.OnLeaveMyZone().Add([this] { enemy.calls.push_back("left"); });
        confinement.Start();
        restarter.StartLevel();
    }
    // The enemy leaves the player's detector before the test's player goes.
    ~ConfinementTest() override { world.DestroyImmediate(body); }
    // Raises the player's zone event directly. Neither the detector's current zone nor any
    // collider changes.
    void PlayerEnters(ZoneTrigger& zone) { playerZones.OnEnterZone().Invoke(&zone, {}); }

    Player::Testing::FakePlayer player;
    Player::Testing::FakePlayerMovement movement;
    Scene::Testing::FixedDetector playerZones;
    AIZoneLimits& limits = body.AddComponent<AIZoneLimits>();
    Enemy& enemy = body.AddComponent<Enemy>();
    Testing::FakeKillable& life = body.AddComponent<Testing::FakeKillable>();
    IA::Enemy::EnemyPlayerOnMyZoneBehaviour& confinement =
        body.AddComponent<IA::Enemy::EnemyPlayerOnMyZoneBehaviour>();
};

TEST_F(ConfinementTest, TheEnemyHearsOnlyWhileThePlayerIsInItsZonesAndGoesBlindOutsideItsOwn) {
    EXPECT_EQ(enemy.Take(), (std::vector<std::string>{"deaf", "blind"})) << "the player begins elsewhere";
    // A different object from the fixture's hall, 30 m along, sharing only its name, and still it
    // counts as one of the enemy's zones. Two zones with equal names are therefore one and the
    // same to the confinement.
    PlayerEnters(Zone("Hall", {30, 0, 0}, 1));
    EXPECT_EQ(enemy.Take(), (std::vector<std::string>{"hear"})) << "zones are matched by name";
    PlayerEnters(bedroom);
    EXPECT_EQ(enemy.Take(), (std::vector<std::string>{"deaf"}));
    // Entering a zone of its own changes nothing for the enemy: the player is still outside, and
    // hearing stays off without being switched off again.
    detector.OnTriggerEnter(Body(hall));
    EXPECT_TRUE(enemy.Take().empty());
    detector.OnTriggerEnter(Body(bedroom));
    // The order is part of the check: senses go off first, and only then do listeners learn that
    // the enemy left its zones.
    EXPECT_EQ(enemy.Take(), (std::vector<std::string>{"deaf", "blind", "left"}));
}

TEST_F(ConfinementTest, ADeadOrDisabledEnemyIgnoresEveryEntryAndTheGameEndUnbinds) {
    // Drops the orders given at the level start, so that an empty list below means nothing new was
    // asked.
    enemy.Take();
    // The first round is dead but enabled, the second alive but disabled, so each condition has to
    // be enough by itself. The same two entries would make a live, enabled enemy hear, then go
    // deaf and blind.
    for (const bool dead : {true, false}) {
        life.alive = !dead;
        enemy.disabled = !dead;
        PlayerEnters(hall);
        detector.OnTriggerEnter(Body(bedroom));
        EXPECT_TRUE(enemy.Take().empty()) << (dead ? "dead" : "disabled");
    }
    // The enemy is alive and enabled again here, so the silence after the game end can come only
    // from the dropped bindings.
    enemy.disabled = false;
    restarter.EndGame();
    PlayerEnters(hall);
    detector.OnTriggerEnter(Body(bedroom));
    EXPECT_TRUE(enemy.Take().empty());
}

}  // namespace
}  // namespace Zundrel::Game::IA
