/*
 * Checks components that act on an object according to the chosen route, once the level starts.
 * The fixture keeps three configurations whose route index equals their place in the list, and
 * Setter hands some of them to a component along with the shared restarter and route manager. A
 * test picks the route through routing.current, wires the component between Dormant and Live, then
 * calls StartLevel and looks at what changed.
 */
#include "game/world/routes/SetByRoute.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/navigation/NavMeshObstacle.h"
#include "tests/game/flow/FakeGameRestarter.h"
#include "tests/game/world/WorldFakes.h"
#include "tests/game/world/WorldFixture.h"

namespace Zundrel::Game::Environment {
namespace {

namespace Routes = Vorn::Game::Utilities;
using Vorn::Game::Configuration::IRouteConfiguration;
using Vorn::Game::Configuration::RouteConfiguration;

class Routing final : public IRouteManager {
public:
    int current = 0;

    int CurrentRoute() const override { return current; }
    void CurrentRoute(int value) override { current = value; }
    void SetMaxDifficultyAchieved(int, int) override {}
    void SetMaxDifficultyAchieved(const IRouteConfiguration&, int) override {}
    int GetMaxDifficulty(int) const override { return -1; }
    int GetMaxDifficulty(const IRouteConfiguration&) const override { return -1; }
    std::string GetMedalName(int) const override { return {}; }
    std::string GetMedalName(const IRouteConfiguration&) const override { return {}; }
    // Compares by index, so two configuration objects with the same index count as the same route.
    bool IsThisCurrentRoute(const IRouteConfiguration& route) const override {
        return route.RouteIndex() == current;
    }
    const RouteConfiguration* GetCurrentRouteSC() const override { return nullptr; }
};

// The services outlive the level: the setters let go of them as the level goes.
struct RouteServices {
    Game::Testing::FakeGameRestarter restarter;
    Routing routing;
};

// RouteServices is the first base, so it is built before the world fixture and destroyed after it;
// swapping the two would end the restarter and route manager while setters still point to them.
class SetByRouteTest : protected RouteServices, public Testing::WorldFixture {
protected:
    SetByRouteTest() {
        for (int i = 0; i < 3; ++i) {
            auto route = std::make_shared<RouteConfiguration>();
            route->routeIndex = i;
            route->path = "templates/Route" + std::to_string(i) + ".asset.json";
            routes.push_back(route);
        }
    }
    // Turns indices into entries of routes, so {1, 1} lists one configuration twice. The lookup is
    // unchecked: indices must lie in 0 to 2.
    template <class T>
    T& Setter(Engine::SceneObject& object, const std::vector<int>& listed) {
        T& setter = object.AddComponent<T>();
        for (const int index : listed) {
            setter.routes.push_back(routes[static_cast<size_t>(index)]);
        }
        setter.gameRestarter = &restarter;
        setter.routeManager = &routing;
        return setter;
    }

    std::vector<Engine::AssetRef<RouteConfiguration>> routes;
};

TEST_F(SetByRouteTest, BothBasesMatchTheChosenRouteAsListed) {
    struct Case {
        std::vector<int> listed;
        int chosen;
        // With {1, 2} listed and 2 chosen, the first setter matches at 2 and the second finds a
        // mismatch at 1, so both act. With {1, 1} and 1 chosen there is no mismatch, and the
        // second stays idle.
        bool setByRoute, ifNotThisRoute;
    };
    const Case cases[] = {
        {{1, 2}, 2, true, true},  // two different routes: "if not" acts on every route
        {{1, 2}, 0, false, true}, {{1}, 1, true, false},
        {{1}, 0, false, true},    {{}, 0, false, false},  // an empty list never acts
        {{1, 1}, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("chosen " + std::to_string(c.chosen) + ", listed " + std::to_string(c.listed.size()));
        routing.current = c.chosen;
        Engine::SceneObject& byRoute = Dormant("ByRoute");
        // With state false, acting means switching off, hence the negated expectations below.
        Setter<Routes::SetStateByRoute>(byRoute, c.listed).state = false;
        Engine::SceneObject& notRoute = Dormant("NotRoute");
        Setter<Routes::SetInteractableIfNotThisRoute>(notRoute, c.listed).state = false;
        auto& interactable = notRoute.AddComponent<Testing::FakeInteractable>();
        Live(byRoute);
        Live(notRoute);
        restarter.StartLevel();
        EXPECT_EQ(!byRoute.activeSelf(), c.setByRoute);
        EXPECT_EQ(!interactable.enabled, c.ifNotThisRoute);
        world.Destroy(byRoute);
        world.Destroy(notRoute);
        Frames(1);
    }
}

// Route 0 is among the listed {0, 2}, so both starts achieve the event and log the route. The
// logged "Route0" is the path without its folder and ".asset.json".
TEST_F(SetByRouteTest, TheEventSetterNamesTheRouteAndAchievesItsEventEachStartOfPlay) {
    routing.current = 0;
    Engine::SceneObject& sign = Dormant("RouteSign");
    auto& setter = Setter<Routes::SetStateByRouteAchiveCheckableEvent>(sign, {0, 2});
    setter.state = false;
    setter.eventToAchieve = "RouteZeroChosen";
    setter.checkableEventsProvider = &events;
    Live(sign);
    Watch("RouteZeroChosen");

    restarter.StartLevel();
    restarter.StartLevel();
    EXPECT_FALSE(sign.activeSelf());
    EXPECT_EQ(lines, (Testing::Lines{"RouteZeroChosen achieved", "RouteZeroChosen achieved"}));
    EXPECT_EQ(LogLines(), (Testing::Lines{"Route0", "Route0"}));
}

// Carving starts true so that the change shows. The second start leaves it false, which rules out
// a setter that merely flips the flag.
TEST_F(SetByRouteTest, TheObstacleCarvesExactlyWhenStateIsFalse) {
    routing.current = 1;
    Engine::SceneObject& crate = Dormant("Crate");
    auto& obstacle = crate.AddComponent<Engine::NavMeshObstacle>();
    obstacle.carving = true;
    Setter<Routes::SetNavMeshObstacleByRoute>(crate, {1}).state = true;
    Live(crate);
    restarter.StartLevel();
    EXPECT_FALSE(obstacle.carving);
    restarter.StartLevel();
    EXPECT_FALSE(obstacle.carving);
}

}  // namespace
}  // namespace Zundrel::Game::Environment
