/*
 * Checks which destinations the zone provider gives a patrolling, searching or escaping enemy, and
 * which location a position belongs to, in a small level built in code. The fixture makes the
 * rooms, lets OnStartGame collect them, and sets the detector so that the enemy stands in the hall
 * and came from the bedroom. Random answers are drawn thousands of times and each zone's share is
 * compared with the expected fraction. Tests change connectors, waypoints or the detector before
 * they ask, and a case that adds a connector runs OnStartGame again so that the provider collects
 * it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "game/enemy/ai/zones/LocationsManager.h"
#include "game/enemy/ai/zones/ZoneDetector.h"
#include "game/enemy/ai/zones/ZonesDataProvider.h"
#include "tests/game/enemy/zones/ZonesTestKit.h"

namespace Zundrel::Game::Scene {
namespace {

using Testing::FixedDetector;

// Enough draws for the tolerances below: for a share of 0.2 the standard deviation is sqrt(0.2 *
// 0.8 / 3000), about 0.007, so 0.03 is some four deviations wide.
constexpr int kDraws = 3000;

// Three rooms in a row, hall between bedroom and living room, a doorway on each side of the hall, and an
// escape zone off the hall.
class ZoneGraphTest : public Testing::ZonesWorld {
public:
    // Runs after the member initialisers further down, so the rooms and doors already exist when
    // OnStartGame collects them.
    ZoneGraphTest() {
        provider.OnStartGame();
        detector.current = &hall;
        detector.previous = &bedroom;
    }

    // The zone of a waypoint, with "/hiding" for a hiding place when asked.
    static std::string Where(const ZoneWaypointData* waypoint, bool kind = false) {
        // A missing answer becomes a key of its own, so the draw counts show it instead of losing
        // it.
        if (waypoint == nullptr) {
            return "none";
        }
        // The type has to tell the two sorts apart, because the test kit names both kinds of
        // object "Waypoint".
        const bool hiding = dynamic_cast<const HidingPlaceZoneWaypointData*>(waypoint) != nullptr;
        return waypoint->gameObject().ParentObject()->name + (kind && hiding ? "/hiding" : "");
    }
    // The answers over many asks, by Where.
    template <class Ask>
    std::map<std::string, int> Draws(Ask ask, bool kind) {
        std::map<std::string, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            ++counts[Where(ask(), kind)];
        }
        return counts;
    }
    std::map<std::string, int> Patrols() {
        // The position lies outside every room (the living room ends at x = 14): the zone to go on
        // from comes from the detector, not from this point.
        return Draws([this] { return provider.GetDestinationToPatrol(detector, {100, 0, 0}); }, false);
    }
    std::map<std::string, int> Searches() {
        return Draws([this] { return provider.GetDestinationToSearch(detector, {}); }, true);
    }
    // A zone that was not drawn gives exactly 0.0, which lets tests compare with EXPECT_EQ where a
    // zone must not turn up at all.
    static double Share(const std::map<std::string, int>& counts, const std::string& zone) {
        const auto it = counts.find(zone);
        return it == counts.end() ? 0.0 : static_cast<double>(it->second) / kDraws;
    }

    // Declaration order matters from here on: the connectors take the addresses of the zones, so
    // the zones must be initialised first. The world they are created in belongs to the base class
    // and is ready by then.
    ZoneTrigger& bedroom = Zone("Bedroom", {0, 0, 0}, 2, 1);
    ZoneTrigger& hall = Zone("Hall", {6, 0, 0}, 2);
    ZoneTrigger& living = Zone("LivingRoom", {12, 0, 0}, 2, 1);
    // The gate's box covers z from 4 to 8 and the hall's ends at z = 2, so no point lies in both.
    EscapeZoneTrigger& gate = Zone<EscapeZoneTrigger>("Gate", {6, 0, 6}, 1);
    ZoneConnector& bedroomDoor = Connector({{&bedroom, &hall}}, {3, 0, 0});
    ZoneConnector& livingDoor = Connector({{&hall, &living}}, {9, 0, 0});
    ZoneConnector& gateDoor = Connector({{&hall, &gate}}, {6, 0, 3});
    ZonesDataProvider& provider = world.CreateObject("Provider").AddComponent<ZonesDataProvider>();
    FixedDetector detector;
};

// The hall has three neighbours, but the bedroom is the previous zone and the gate is an escape
// zone. The living room is left as the one way on and takes the whole 1 - 0.2 = 0.8.
TEST_F(ZoneGraphTest, PatrolStaysOneTimeInFiveAndOtherwiseGoesOnNeverBackNorIntoAnEscapeZone) {
    const auto counts = Patrols();
    EXPECT_NEAR(Share(counts, "Hall"), 0.2, 0.03);
    EXPECT_NEAR(Share(counts, "LivingRoom"), 0.8, 0.03);
    EXPECT_EQ(Share(counts, "Bedroom"), 0.0);
    EXPECT_EQ(Share(counts, "Gate"), 0.0);
}

struct PatrolCase {
    const char* name;
    // Takes the fixture as an argument because the cases are built when the suite is registered,
    // before any fixture exists.
    std::function<void(ZoneGraphTest&)> setUp;
    // Must name each zone that may be answered: a drawn zone without an entry fails the test.
    std::map<std::string, double> shares;  // of the answers, stays in the hall included
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in place
// of its raw bytes.
void PrintTo(const PatrolCase& c, std::ostream* os) {
    *os << c.name;
}

class PatrolRuleTest : public ZoneGraphTest, public ::testing::WithParamInterface<PatrolCase> {};

TEST_P(PatrolRuleTest, TheOptionsFollowTheConnectorsAsTheyStandAtTheAsk) {
    const PatrolCase& c = GetParam();
    c.setUp(*this);
    auto counts = Patrols();
    for (const auto& [zone, share] : c.shares) {
        EXPECT_NEAR(Share(counts, zone), share, 0.04) << zone;
    }
    // The loop above misses zones that nobody expected, so this one goes through what was really
    // drawn, "none" included.
    for (const auto& [zone, n] : counts) {
        EXPECT_TRUE(c.shares.count(zone) > 0) << zone << " drawn " << n << " times";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PatrolRuleTest,
    ::testing::Values(PatrolCase{"NeighbourListedTwiceIsDrawnTwiceAsOften",
                                 [](ZoneGraphTest& g) {
                                     // With no previous zone the bedroom is open too. The hall
                                     // then lists the living room twice and the bedroom once,
                                     // which splits the 0.8 into 2/3 and 1/3, about 0.53 and 0.27.
                                     g.detector.previous = nullptr;
                                     g.Connector({{&g.hall, &g.living}});
                                     // The constructor's OnStartGame ran before the second
                                     // connector was made, so the provider has to collect again.
                                     g.provider.OnStartGame();
                                 },
                                 {{"Hall", 0.2}, {"LivingRoom", 0.8 * 2.0 / 3.0}, {"Bedroom", 0.8 / 3.0}}},
                      PatrolCase{"WithoutAnotherNeighbourItTurnsBack",
                                 [](ZoneGraphTest& g) { g.livingDoor.SetConnectorEnabled(false); },
                                 {{"Hall", 0.2}, {"Bedroom", 0.8}}},
                      PatrolCase{"ANeighbourTheEnemyMayNotWalkIsNeverChosen",
                                 [](ZoneGraphTest& g) {
                                     auto& limits =
                                         g.world.CreateObject("Limits").AddComponent<IA::AIZoneLimits>();
                                     // The living room is left out although its door is open, so
                                     // the limits alone keep the enemy from it. Clearing the
                                     // previous zone below makes the bedroom an ordinary choice
                                     // rather than a way back.
                                     limits.walkableZones = {&g.bedroom, &g.hall};
                                     g.detector.previous = nullptr;
                                     g.detector.limits = &limits;
                                 },
                                 {{"Hall", 0.2}, {"Bedroom", 0.8}}},
                      PatrolCase{"WithOneWaypointTheEnemyNeverStays",
                                 [](ZoneGraphTest& g) {
                                     // Child 0 is the first of the hall's two waypoints. With a
                                     // single one left the one-in-five stay falls away, and the
                                     // living room's share rises from 0.8 to 1.0.
                                     g.hall.transform().GetChild(0)->Owner().SetActive(false);
                                     // The zone gathered its waypoints when it was built, so it
                                     // has to gather them again after one is switched off.
                                     g.hall.UpdateWps();
                                 },
                                 {{"LivingRoom", 1.0}}}),
    [](const ::testing::TestParamInfo<PatrolCase>& param) { return std::string(param.param.name); });

// Walks through three situations in turn: a fresh neighbour, only the zone the enemy came from,
// and no open connection at all. The map's size of 1 shows that all 3000 draws agreed, so an
// ordinary waypoint was not picked even once.
TEST_F(ZoneGraphTest, SearchPrefersFreshNeighboursAndTheirHidingPlaces) {
    const auto fresh = Searches();
    EXPECT_EQ(fresh.size(), 1u);
    EXPECT_EQ(fresh.count("LivingRoom/hiding"), 1u) << "the living room's hiding place, never the bedroom";
    // No OnStartGame follows: the provider reads whether a connector is enabled at each ask.
    livingDoor.SetConnectorEnabled(false);
    const auto back = Searches();
    EXPECT_EQ(back.size(), 1u);
    EXPECT_EQ(back.count("Bedroom/hiding"), 1u) << "no fresh neighbour: back where it came from";
    // The bedroom has one door, so closing it leaves no neighbour to fall back on. The answer is
    // then null together with an error, whose text must match the logged message to the letter.
    detector.current = &bedroom;
    detector.previous = nullptr;
    bedroomDoor.SetConnectorEnabled(false);
    EXPECT_EQ(provider.GetDestinationToSearch(detector, {}), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "ERROR: No puede haber una zona sin conexion a otra"));
}

TEST_F(ZoneGraphTest, EscapeZonesOfTheCurrentLocationAreTheWayOutAndTheWayIn) {
    EXPECT_EQ(Where(provider.GetWaypointToEscapeFromCurrentLocation(detector)), "Gate");
    // Given the hall's detector and the location Initial, the start zone is the gate itself, while
    // the escape call above answers with a waypoint inside it.
    EXPECT_EQ(provider.GetStartZoneForLocation(detector, Location::Initial), &gate);
    // The point tested is half a metre above the enemy: the box's top is at 1.5 m.
    EXPECT_TRUE(provider.IsInEscapeZone(detector, {6, 0.9f, 6}));
    // 1.1 + 0.5 = 1.6 m is above the box's top, while 0.9 + 0.5 = 1.4 m in the line before is
    // still inside.
    EXPECT_FALSE(provider.IsInEscapeZone(detector, {6, 1.1f, 6}));
    EXPECT_FALSE(provider.IsInEscapeZone(detector, {6, 0, 0}));
    // The same point that counted as inside a moment ago is refused once the gate belongs to
    // another location than the enemy's zone.
    gate.location = Location::SilentLocation;
    EXPECT_FALSE(provider.IsInEscapeZone(detector, {6, 0.9f, 6})) << "another location's gate";
}

// The cases share one fixture and run in order, so what one changes stays for the next. The case
// that closes a door and strips the hall of a waypoint therefore comes last.
TEST_F(ZoneGraphTest, RulesWithNothingToDrawFromAnswerNoneWithALogLine) {
    struct Case {
        const char* name;
        std::function<bool(ZoneGraphTest&)> answersNone;
    };
    const std::vector<Case> cases = {
        {"patrol without any zone",
         [](ZoneGraphTest& t) {
             FixedDetector lost;
             return t.provider.GetDestinationToPatrol(lost, {}) == nullptr;
         }},
        {"escape from a location without escape zones",
         [](ZoneGraphTest& t) {
             FixedDetector elsewhere;
             // The fixture's one escape zone belongs to Initial, so an enemy in a SilentLocation
             // zone has no gate that matches.
             elsewhere.current = &t.Zone("Far", {40, 0, 0}, 1, 0, Location::SilentLocation);
             return t.provider.GetWaypointToEscapeFromCurrentLocation(elsewhere) == nullptr;
         }},
        {"start zone of a location without escape zones",
         [](ZoneGraphTest& t) {
             return t.provider.GetStartZoneForLocation(t.detector, Location::SilentLocation) == nullptr;
         }},
        {"patrol into a zone without waypoints",
         [](ZoneGraphTest& t) {
             // Leaves this zone as the only choice: the living room's door is closed, the bedroom
             // is the previous zone, and a hall with one waypoint rules out staying. Having no
             // waypoints, it yields null.
             ZoneTrigger& empty = t.Zone("Empty", {20, 0, 0}, 0);
             t.Connector({{&t.hall, &empty}});
             t.livingDoor.SetConnectorEnabled(false);
             t.hall.transform().GetChild(0)->Owner().SetActive(false);
             t.hall.UpdateWps();
             t.provider.OnStartGame();
             return t.provider.GetDestinationToPatrol(t.detector, {}) == nullptr;
         }},
    };
    for (const Case& c : cases) {
        // Lines from an earlier case would otherwise satisfy the check that this case logged
        // something.
        log.Clear();
        EXPECT_TRUE(c.answersNone(*this)) << c.name;
        EXPECT_FALSE(log.records.empty()) << c.name;
    }
}

// Three rooms and the gate make 4 zones, and the gate is listed among the escape zones as well. A
// fifth zone would mean that the inactive attic was collected.
TEST_F(ZoneGraphTest, TheGameStartCollectsTheActiveZonesAndConnectorsOnly) {
    Zone("Attic", {0, 3, 0}, 1).gameObject().SetActive(false);
    provider.OnStartGame();
    EXPECT_EQ(provider.zones.size(), 4u);
    EXPECT_EQ(provider.escapeZones.size(), 1u);
    EXPECT_EQ(provider.connectors.size(), 3u);
    EXPECT_TRUE(provider.enterZones.empty());
}

TEST_F(ZoneGraphTest, ALocationIsThatOfTheFirstListedVolumeHoldingThePosition) {
    auto& manager = world.CreateObject("Locations").AddComponent<LocationsManager>();
    auto& house = world.CreateObject("House").AddComponent<Engine::BoxCollider>();
    house.size = {20, 4, 20};
    auto& cellar = world.CreateObject("Cellar").AddComponent<Engine::BoxCollider>();
    cellar.size = {4, 4, 4};
    // Both boxes are centred on the origin and overlap, so the order of the list decides. {1, 0,
    // 1} is in both and goes to the cellar, {8, 0, 8} is in the house alone, and {30, 0, 0} is in
    // neither and falls back to SilentLocation.
    manager.locationsColliders = {{static_cast<Location>(3), {&cellar}}, {Location::Initial, {&house}}};
    EXPECT_EQ(manager.GetLocationFromPosition({1, 0, 1}), static_cast<Location>(3));
    EXPECT_EQ(manager.GetLocationFromPosition({8, 0, 8}), Location::Initial);
    EXPECT_EQ(manager.GetLocationFromPosition({30, 0, 0}), Location::SilentLocation);
}

}  // namespace
}  // namespace Zundrel::Game::Scene
