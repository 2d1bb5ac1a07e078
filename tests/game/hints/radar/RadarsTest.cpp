/*
 * Checks the radars that lead the player to a cheat element, in basic, advanced and route form,
 * together with the zone lookup and the path drawing they can rely on. A request names an element
 * and comes through the listener's events or the route manager; the radar then updates its panel
 * or path as frames run, until a request, an event or, for the basic radar, arrival stops it.
 * Radars are set up in a fixed order: fields, one frame, then onStartLevel. Many stops are checked
 * with no frame in between, so they must take effect within the event call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "game/hints/cheat/CheaterManager.h"
#include "game/hints/radar/DrawNavmeshPath.h"
#include "game/hints/radar/RadarZones.h"
#include "game/hints/radar/Radars.h"
#include "game/hints/routes/RouteHintsManager.h"
#include "tests/engine/navigation/NavTestLevels.h"
#include "tests/game/hints/HintsFixture.h"

namespace Zundrel::Data::Progression::Cheat::Testing {
namespace {

using Vorn::Game::Hints::IRadarListener;

// A target that stands where its object stands.
class TargetElement final : public Engine::Component, public ICheatElement {
public:
    std::string name;
    std::string Name() const override { return name; }
    std::string TextToDisplay() const override { return ""; }
    // Read from the transform on each call, so PlaceTarget can move the target of a radar that is
    // already running.
    Engine::Vector3 ElementPosition() const override { return transform().position(); }
    Engine::Task<> DoCheat(Engine::CancellationToken) override { return Engine::CompletedTask(); }
};

// The radar panel: notes the icon, distance and name calls.
class FakeRadarView final : public Views::View, public Views::IRadarView {
public:
    using View::Hide;
    using View::Show;
    // "none" is both the starting value and what HideHighIcon leaves, so a test that expects it
    // sees no difference between an arrow removed and one never set.
    std::string icon = "none";
    // Negative until SetDistance is called, which no real distance can be.
    float distance = -1.0f;
    std::string elementName;
    int distanceHides = 0;

    void HideDistance() override { ++distanceHides; }
    void HideHighIcon() override { icon = "none"; }
    void SetDistance(float meters) override { distance = meters; }
    void SetDownIcon() override { icon = "down"; }
    void SetElementName(const std::string& name) override { elementName = name; }
    void SetUpIcon() override { icon = "up"; }
};

// Stands in for the view that asks for radars. Tests invoke the two events themselves, with the
// element's name and true to start or false to stop; the basic and advanced requests travel on
// separate events.
class FakeRadarListener final : public Views::View, public IRadarListener {
public:
    using View::Hide;
    using View::Show;
    Engine::Event<const std::string&, bool> onRadar, onAdvancedRadar;
    Engine::Event<const std::string&, bool>& OnRadar() override { return onRadar; }
    Engine::Event<const std::string&, bool>& OnAdvancedRadar() override { return onAdvancedRadar; }
};

// Raises the cutscene begin and end a test asks for.
class FakeCutscenes final : public Game::Cutscenes::ICutsceneManager {
public:
    Engine::Event<> begin, skip, end;
    const std::vector<Game::Cutscenes::ICutscene*>& Cutscenes() const override { return none_; }
    Engine::Task<> PlayCutscene(const std::string&, float, bool, bool, Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    // Stays false even between begin and end, so a pause seen in a test comes from the events and
    // not from asking this method.
    bool IsPlaying() const override { return false; }
    Engine::Event<>& OnCutsceneBegin() override { return begin; }
    Engine::Event<>& OnCutsceneSkip() override { return skip; }
    Engine::Event<>& OnCutsceneEnd() override { return end; }
    void StopCutscene(const std::string&) override {}
    void StopCutscenes() override {}
    Engine::Task<> PlayCutscene(Game::Cutscenes::ICutscene*, float, bool, bool,
                                Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    const std::string& LastCutscenePlayedName() const override { return name_; }

private:
    // Backs the reference that Cutscenes() returns, which must outlive the call; name_ does the
    // same for LastCutscenePlayedName().
    std::vector<Game::Cutscenes::ICutscene*> none_;
    std::string name_;
};

// Holds one target named "Hammer", the panel and the listener, and leaves the radar itself to each
// test, because the kinds differ in the fields they need.
class RadarsTest : public ::testing::Test, protected HintsWorld {
protected:
    RadarsTest() {
        auto& cheats = Object("Cheats");
        cheater = &cheats.AddComponent<CheaterManager>();
        // The target is made a child of the manager's object; nothing else here ties the two
        // together.
        auto& targetObject = Object("Hammer", &cheats);
        element = &targetObject.AddComponent<TargetElement>();
        element->name = "Hammer";
        view = &Object("RadarView").AddComponent<FakeRadarView>();
        listener = &Object("Hints").AddComponent<FakeRadarListener>();
        canvas.views = {listener, view};
    }
    // Sets only the fields shared by all radar kinds and runs no frame, so the caller can still
    // add its own, such as cutscenesManager or drawNavmeshPath, before the first frame.
    template <class T>
    T& Radar() {
        auto& radar = Object("Radar").AddComponent<T>();
        radar.cheaterManager = cheater;
        radar.canvasRoot = &canvas;
        radar.player = &player;
        radar.checkableEventsProvider = &checkables;
        radar.settings = &settings;
        radar.gameRestarter = &restarter;
        return radar;
    }
    // Also runs the first frame and starts the level, in that order. A test that needs a further
    // field in place by then calls Radar itself and repeats these two steps.
    RadarManager& Basic() {
        auto& radar = Radar<RadarManager>();
        Frames(1);
        restarter.onStartLevel.Invoke();
        return radar;
    }
    void PlaceTarget(Engine::Vector3 position) { element->transform().SetPosition(position); }

    FakeCutscenes cutscenes;
    CheaterManager* cheater = nullptr;
    TargetElement* element = nullptr;
    FakeRadarView* view = nullptr;
    FakeRadarListener* listener = nullptr;
};

TEST_F(RadarsTest, TheBasicRadarShowsArrowsByHeightAndStopsWithinHalfAMetreWhateverTheHeight) {
    struct Case {
        Engine::Vector3 target;
        std::string icon;
        bool stops;
    };
    // The heights bracket the arrow limits: 3.5 above shows nothing and 4 shows up, while 2 below
    // shows nothing and 2.5 below shows down. The last target is 5 m higher but only 0.4 m away on
    // the ground, so it counts as reached. It must stay last, since the check after the loop
    // expects the panel hidden.
    const Case cases[] = {
        {{10, 4, 0}, "up", false},      {{10, 3, 0}, "none", false},  {{10, -2.5f, 0}, "down", false},
        {{10, 3.5f, 0}, "none", false}, {{10, -2, 0}, "none", false}, {{0.4f, 5, 0}, "none", true},
    };
    RadarManager& radar = Basic();
    PlacePlayer({0, 0, 0});
    for (const Case& c : cases) {
        PlaceTarget(c.target);
        // Switched on for each case so that the check below can tell whether the radar cleared it
        // on arrival.
        settings.radarEnable = true;
        // Without this reset an arrow from the previous case could pass for this one's result.
        view->icon = "none";
        listener->onRadar.Invoke("Hammer", true);
        Frames(1);
        EXPECT_EQ(view->icon, c.icon) << c.target.y;
        EXPECT_EQ(radar.RadarActive(), !c.stops) << c.target.x;
        EXPECT_EQ(settings.radarEnable, !c.stops);
        if (!c.stops) {
            // With the target 10 m away and 4 m up, a distance that included height would be about
            // 10.77.
            EXPECT_FLOAT_EQ(view->distance, 10.0f) << "height is not part of the distance";
            EXPECT_EQ(view->elementName, "Hammer");
        }
    }
    EXPECT_FALSE(view->Visible()) << "the arrival hid the panel";
}

TEST_F(RadarsTest, ARequestForNoSingleElementShowsNothingAndTheRadarStopsOnDeathEventsAndRequests) {
    RadarManager& radar = Basic();
    // With no events listed, the stops below can only come from the death, the end of the game or
    // the request.
    radar.eventsToStopRadar = {};
    listener->onRadar.Invoke("Nobody", true);
    Frames(1);
    EXPECT_FALSE(radar.RadarActive());
    EXPECT_FALSE(view->Visible());
    EXPECT_TRUE(log.Contains("no cheat element named 'Nobody'"));

    PlaceTarget({20, 0, 0});
    listener->onRadar.Invoke("Hammer", true);
    Frames(1);
    EXPECT_TRUE(radar.RadarActive());
    EXPECT_TRUE(view->Visible());
    player.onKilledByEnemy.Invoke();
    EXPECT_FALSE(radar.RadarActive());

    listener->onRadar.Invoke("Hammer", true);
    // No frame runs between the request and the end of the game, so a radar that has only just
    // started must stop too.
    restarter.onEndGame.Invoke();
    EXPECT_FALSE(radar.RadarActive());
    listener->onRadar.Invoke("Hammer", true);
    listener->onRadar.Invoke("Hammer", false);
    EXPECT_FALSE(radar.RadarActive());
}

TEST_F(RadarsTest, ACutscenePausesAndResumesTheBasicRadarOnlyWhileItsSwitchIsOn) {
    auto& radar = Radar<RadarManager>();
    radar.cutscenesManager = &cutscenes;
    Frames(1);
    restarter.onStartLevel.Invoke();
    PlaceTarget({20, 0, 0});
    settings.radarEnable = true;
    listener->onRadar.Invoke("Hammer", true);
    // The pause takes effect at once and hides the panel, but it must not count as switching off:
    // the resume after the cutscene depends on radarEnable still being on.
    cutscenes.begin.Invoke();
    EXPECT_FALSE(radar.RadarActive());
    EXPECT_FALSE(view->Visible());
    cutscenes.end.Invoke();
    // The resumed radar and its panel are checked only after these frames, unlike the pause, which
    // is checked directly.
    Frames(3);
    EXPECT_TRUE(radar.RadarActive());
    EXPECT_TRUE(view->Visible());

    // A request to stop clears radarEnable, and that is what keeps the next cutscene's end from
    // starting the radar again.
    listener->onRadar.Invoke("Hammer", false);
    EXPECT_FALSE(settings.radarEnable);
    cutscenes.begin.Invoke();
    cutscenes.end.Invoke();
    EXPECT_FALSE(radar.RadarActive()) << "a radar switched off stays off after a cutscene";
    // The cutscenes fake is a member of this fixture and is destroyed before the base class that
    // holds the world. Destroying the radar here lets it go while the events it was given still
    // exist.
    world.DestroyImmediate(radar.gameObject());
}

TEST_F(RadarsTest, TheRadarStopsOnItsCheckableEvents) {
    auto& radar = Radar<RadarManager>();
    // Set before the first frame, along with the other fields. Achieving the event later must stop
    // the radar with no further frame.
    radar.eventsToStopRadar = {"HammerFound"};
    Frames(1);
    restarter.onStartLevel.Invoke();
    PlaceTarget({20, 0, 0});
    listener->onRadar.Invoke("Hammer", true);
    EXPECT_TRUE(radar.RadarActive());
    checkables.GetCheckableEvent("HammerFound")->Achieve();
    EXPECT_FALSE(radar.RadarActive());
}

TEST_F(RadarsTest, TheDestinationIsTheElementInTheSameZoneElseThePassageToItsZone) {
    // Builds a zone from one box centred on its object. Taking the size as full edge lengths, Hall
    // spans x from -5 to 5 and Kitchen from 5 to 15, so the door at x = 5 lies on their shared
    // border.
    auto zone = [this](const char* name, Engine::Vector3 centre) {
        auto& object = Object(name);
        object.transform().SetPosition(centre);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.size = {10, 4, 10};
        auto& radarZone = object.AddComponent<RadarZone>();
        radarZone.zoneColliders = {&box};
        return &radarZone;
    };
    RadarZone* hall = zone("Hall", {0, 0, 0});
    RadarZone* kitchen = zone("Kitchen", {10, 0, 0});
    auto& door = Object("Door");
    door.transform().SetPosition({5, 0, 0});
    auto& zones = Object("Zones").AddComponent<AdvancedRadarZonesManager>();
    auto connection = [&door](RadarZone* from, RadarZone* to) {
        RadarZonesConnection entry;
        entry.connection = &door;
        entry.playerZone = from;
        entry.elementZone = to;
        return entry;
    };
    // A connection has a direction, so the passage is listed once each way. The hall-to-hall entry
    // is a trap: if connections were searched before comparing zones, the first case below would
    // give the door instead of the element.
    zones.radarZonesConections = {connection(kitchen, hall), connection(hall, kitchen),
                                  connection(hall, hall)};
    zones.player = &player;
    Frames(1);

    struct Case {
        Engine::Vector3 p, e, expected;
    };
    // In order: both in Hall gives the element; Hall to Kitchen and Kitchen to Hall give the door
    // at (5, 0, 0); a player at x = 30 is in neither zone, so the element's own position is
    // returned.
    for (const Case& c : {Case{{1, 0, 1}, {2, 0, 2}, {2, 0, 2}}, Case{{1, 0, 1}, {11, 0, 1}, {5, 0, 0}},
                          Case{{11, 0, 1}, {1, 0, 1}, {5, 0, 0}}, Case{{30, 0, 0}, {1, 0, 1}, {1, 0, 1}}}) {
        EXPECT_EQ(zones.GetRadarDestination(c.p, c.e), c.expected) << c.p.x << " " << c.e.x;
    }
}

// Adds a real navigation mesh of a room with a door, a line renderer and the path drawer, so that
// paths are computed and not faked.
class DrawPathTest : public RadarsTest {
protected:
    DrawPathTest() {
        mesh.Install(world, loop);
        const Engine::NavMeshBuildReport report = mesh.Build(Engine::NavTestLevels::RoomWithDoor(), "room");
        // EXPECT is used because the ASSERT macros return from the function, which a constructor
        // does not allow. A failed build is therefore reported, but setup continues.
        EXPECT_TRUE(report.ok) << report.message;
        auto& lineObject = Object("Line");
        line = &lineObject.AddComponent<Engine::LineRenderer>();
        draw = &Object("Path").AddComponent<Game::Hints::DrawNavmeshPath>();
        draw->lineRenderer = line;
        draw->player = &player;
        Frames(1);
    }
    // This body runs before the mesh member and the base class's world and loop are destroyed, so
    // all three still exist when the mesh is taken out.
    ~DrawPathTest() override { mesh.Uninstall(world, loop); }

    // The real route hints manager, as the route radars hear it.
    Vorn::Game::Hints::Routes::RouteHintsManager& route =
        Object("RouteHints").AddComponent<Vorn::Game::Hints::Routes::RouteHintsManager>();
    Engine::NavMesh mesh{Engine::NavTestLevels::TestSettings()};
    Engine::LineRenderer* line = nullptr;
    Game::Hints::DrawNavmeshPath* draw = nullptr;
};

TEST_F(DrawPathTest, ThePathRunsThroughTheCornersToTheTargetOrIsHiddenWithoutAReachablePoint) {
    EXPECT_FALSE(line->gameObject().activeSelf());
    PlacePlayer({-5, 0, 5});
    draw->ShowPath({5, 0, 5});
    ASSERT_TRUE(line->gameObject().activeSelf());
    const std::vector<Engine::Vector3>& points = line->positions();
    // Start, at least one corner and end. Player and target both stand at z = 5, so a straight
    // line would have two points and never come near z = 0, where the doorway check below expects
    // the path.
    ASSERT_GE(points.size(), 3u) << "the wall between needs the doorway";
    EXPECT_NEAR(points.front().x, -5.0f, 0.3f);
    EXPECT_NEAR(points.front().y, 0.1f, 0.2f) << "raised by floorYDistance";
    EXPECT_FLOAT_EQ(points.back().x, 5.0f);
    EXPECT_FLOAT_EQ(points.back().z, 5.0f);
    EXPECT_LT(std::abs(points[1].z), 1.5f) << "through the doorway";

    // A target moving less than 0.1 m keeps the path's end; more moves it.
    draw->ShowPath({5.05f, 0, 5});
    EXPECT_FLOAT_EQ(line->positions().back().x, 5.0f);
    draw->ShowPath({5.2f, 0, 5});
    EXPECT_FLOAT_EQ(line->positions().back().x, 5.2f);

    // Feet off the mesh: no corners, the end point alone at height 0.
    PlacePlayer({-5, 30, 5});
    draw->ShowPath({5.2f, 0, 5});
    ASSERT_EQ(line->positions().size(), 1u);
    EXPECT_EQ(line->positions().front(), (Engine::Vector3{5.2f, 0, 5}));

    // Nothing of the mesh near the target: hidden rather than leading to the origin.
    PlacePlayer({-5, 0, 5});
    draw->ShowPath({5, 40, 5});
    EXPECT_FALSE(line->gameObject().activeSelf());
    // A hidden path is not a final state: the next reachable target must show the line again.
    draw->ShowPath({5, 0, 5});
    EXPECT_TRUE(line->gameObject().activeSelf());
    draw->HidePath();
    EXPECT_FALSE(line->gameObject().activeSelf());
}

TEST_F(DrawPathTest, TheAdvancedRadarDrawsEachFrameShowsTheStraightDistanceAndStopsOnRequest) {
    auto& radar = Radar<AdvancedRadarManager>();
    radar.drawNavmeshPath = draw;
    Frames(1);
    restarter.onStartLevel.Invoke();
    PlacePlayer({-5, 0, 5});
    // The target is 4 m away along z and 3 m up, so the straight distance is 5. The basic radar,
    // which leaves out height, would show 4.
    PlaceTarget({-5, 3, 9});
    settings.advancedRadarEnable = true;
    listener->onAdvancedRadar.Invoke("Hammer", true);
    // A stop request on the basic event, which this radar must ignore.
    listener->onRadar.Invoke("Hammer", false);
    Frames(1);
    EXPECT_TRUE(radar.RadarActive()) << "the basic request is not the advanced radar's";
    EXPECT_FLOAT_EQ(view->distance, 5.0f);
    EXPECT_TRUE(line->gameObject().activeSelf());
    // Only 0.2 m from the player, well inside the half metre at which the basic radar stops.
    PlaceTarget({-5, 0, 5.2f});
    Frames(1);
    EXPECT_TRUE(radar.RadarActive()) << "no stop on distance";
    listener->onAdvancedRadar.Invoke("Hammer", false);
    EXPECT_FALSE(radar.RadarActive());
    EXPECT_FALSE(line->gameObject().activeSelf());
    EXPECT_FALSE(settings.advancedRadarEnable);
}

TEST_F(DrawPathTest, RouteRadarsBothFollowTheRouteRequestAndStopAtEveryShownHint) {
    // Both radars must accept the absence of a view and still follow requests, so the checks below
    // look at RadarActive and the settings rather than at a panel.
    input.currentController = nullptr;  // no scheme, so no route widget: the radars run without a view
    auto& basic = Radar<RouteRadarManager>();
    basic.routeHintsManager = &route;
    basic.inputControllerManager = &input;
    auto& advanced = Radar<RouteAdvancedRadarManager>();
    advanced.routeHintsManager = &route;
    advanced.inputControllerManager = &input;
    advanced.drawNavmeshPath = draw;
    // Switched off and on, as a loaded scene enables them once their fields are set.
    for (Engine::SceneObject* object : {&basic.gameObject(), &advanced.gameObject()}) {
        object->SetActive(false);
        object->SetActive(true);
    }
    Frames(1);
    restarter.onStartLevel.Invoke();
    PlacePlayer({-5, 0, 5});
    // At 0.3 m the plain basic radar would stop for arrival; the route version has to stay active.
    PlaceTarget({-5, 0, 5.3f});
    // Both switched on beforehand, so that the checks after the hint show it clears them.
    settings.radarEnable = settings.advancedRadarEnable = true;
    route.DoRadar("Hammer", true);
    Frames(2);
    EXPECT_TRUE(basic.RadarActive()) << "no stop on distance for the route radar";
    EXPECT_TRUE(advanced.RadarActive());
    // Raised directly, as if a hint had been shown. One call has to stop both radars and clear
    // both settings.
    route.OnHint().Invoke();
    EXPECT_FALSE(basic.RadarActive());
    EXPECT_FALSE(advanced.RadarActive());
    EXPECT_FALSE(settings.radarEnable);
    EXPECT_FALSE(settings.advancedRadarEnable);

    route.DoRadar("Hammer", true);
    // Disabling cuts the radar off from the route without stopping it, so it stays active through
    // the StopRadar below while the advanced one, still enabled, stops.
    basic.gameObject().SetActive(false);
    route.StopRadar();
    EXPECT_TRUE(basic.RadarActive()) << "a disabled route radar does not hear the route";
    EXPECT_FALSE(advanced.RadarActive());
    // Gone before the route they listen to.
    world.DestroyImmediate(basic.gameObject());
    world.DestroyImmediate(advanced.gameObject());
}

}  // namespace
}  // namespace Zundrel::Data::Progression::Cheat::Testing
