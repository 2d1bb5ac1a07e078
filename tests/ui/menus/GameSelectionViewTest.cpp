/*
 * Checks the route and difficulty selection by pressing its buttons as a player would, and then
 * the parts around it: medals, strings that depend on the route, and the page of numbered buttons.
 * A showing has two steps, the routes and then the difficulty; back on the second returns to the
 * first, and back on the first closes the selection. The tests set up their extra components
 * before Wake, open the page, press, and check the pages, the stored values and the counts of
 * starts and closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/trace/Trace.h"
#include "engine/ui/Text.h"
#include "tests/ui/menus/SelectionFixture.h"
#include "ui/menus/selection/GameSelectorView.h"
#include "ui/menus/selection/RouteMedalView.h"
#include "ui/menus/selection/RouteStrings.h"
#include "ui/widgets/interface/IWidgetTools.h"

namespace Zundrel::Views::Testing {
namespace {

// What the player presses on the selection, and how it ends.
struct PathCase {
    const char* name;
    std::vector<std::string> presses;  // "route N", "back", "cycle", "start"
    int started;
    int closed;
    // -1 when no route was picked.
    int currentRoute;
};

// Every case runs as a test of its own on a new fixture, so no presses or counts carry over.
class SelectionPathTest : public SelectionFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(SelectionPathTest, TheSelectionEndsAsThePlayerGoesAndWritesTheLastRoutePicked) {
    const PathCase& c = GetParam();
    Wake();
    Open();
    for (const std::string& press : c.presses) {
        if (press.rfind("route ", 0) == 0) {
            // The text after the six characters of "route " is an index into cells, so "route 2"
            // presses cells[2]. A case has to name a cell that exists.
            Press(*cells[std::stoul(press.substr(6))]->button);
        } else if (press == "back") {
            Press(*back);
        } else if (press == "cycle") {
            Press(*cycle);
        } else {
            // Anything not matched above presses start, so a misspelt press in a case would count
            // as one.
            Press(*start);
        }
    }
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_EQ(started, c.started);
    EXPECT_EQ(closed, c.closed);
    EXPECT_EQ(routes.currentRoute, c.currentRoute);
}

// In the last case the player leaves route 2 for route 0 and presses start twice: the route is 0,
// the last one picked, and the second press adds nothing as the selection is over. The names
// become part of the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Paths, SelectionPathTest,
    ::testing::Values(
        PathCase{"BackAtOnceWritesNoRoute", {"back"}, 0, 1, -1},
        PathCase{"BackFromTheDifficultyAndBackAgainKeepsTheRoute", {"route 2", "back", "back"}, 0, 1, 2},
        PathCase{"ARouteAndStart", {"route 1", "start"}, 1, 0, 1},
        PathCase{"BackAndAnotherRouteStartsOnce", {"route 2", "back", "route 0", "start", "start"}, 1, 0, 0}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The difficulty is the cycling button's, stored by its companion, and traced with the route as chosen.
TEST_F(SelectionFixture, TheDifficultyCycledOnTheSecondStepIsStoredAndConfirmedWithTheRoute) {
    Engine::TraceCapture trace;
    // Stored before Wake and Open, so the difficulty button begins at 3 and not at a default.
    store.SaveIntProperty("Difficulty", 3);
    std::vector<int> confirmed;
    difficultyPage->OnClickStartToPlay().Add([&](int mode) { confirmed.push_back(mode); });
    Wake();
    Open();
    Press(*cells[1]->button);
    EXPECT_TRUE(difficultyPage->Visible());
    EXPECT_FALSE(routesPage->Visible());
    EXPECT_EQ(difficulty->GetInt(), 3) << "the stored difficulty";
    Press(*cycle);
    Press(*cycle);
    // Two presses lead from 3 to 1, and the store holds the new value before start is pressed.
    EXPECT_EQ(store.values["Difficulty"], "1");
    Press(*start);
    EXPECT_EQ(confirmed, (std::vector<int>{1}));
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(difficultyPage->Visible());

    std::vector<std::string> chosen;
    for (const auto& event : trace.events) {
        if (event["kind"] == "menu") {
            // Joins an event's name and its first value, as in "Route 1" for the press on
            // cells[1].
            chosen.push_back(event["name"].get<std::string>() + " " + event["values"].begin()->dump());
        }
    }
    // Cycling twice leaves no events of its own; only the difficulty that was confirmed is traced.
    EXPECT_EQ(chosen, (std::vector<std::string>{"Route 1", "Difficulty 1"}));

    // A second showing starts again at the routes and reads the stored difficulty back.
    Open();
    EXPECT_TRUE(routesPage->Visible());
    EXPECT_FALSE(difficultyPage->Visible());
    Press(*cells[0]->button);
    EXPECT_EQ(difficulty->GetInt(), 1);
}

// A medal follows the route step: the best difficulty's icon, nothing for a route never finished.
TEST_F(SelectionFixture, AMedalShowsTheBestDifficultyOfItsRouteAndNothingForARouteNeverFinished) {
    // The best difficulty for each route, where -1 is a route never finished. The 2 of the second
    // route is what gives the silver medal below.
    routes.best = {-1, 2, -1};
    std::vector<RouteMedalView*> medals;
    for (int i = 0; i < 2; ++i) {
        auto& medal = MakeView<RouteMedalView>("Medal" + std::to_string(i), &page->gameObject());
        medal.routeConfiguration = routeAssets[static_cast<size_t>(i)];
        // The medal updates when this page is shown and hides with it, so it is set before the
        // page opens.
        medal.updateOnShowView = routesPage;
        medal.medalIcon = &Make("Icon", &medal.gameObject()).AddComponent<Engine::Image>();
        medal.medalRoute = &Make("Mark", &medal.gameObject()).AddComponent<Engine::Image>();
        medals.push_back(&medal);
    }
    Wake();
    Open();
    EXPECT_FALSE(medals[0]->medalIcon->enabled());
    EXPECT_FALSE(medals[0]->medalRoute->enabled());
    EXPECT_TRUE(medals[1]->medalIcon->enabled());
    EXPECT_TRUE(medals[1]->medalRoute->enabled());
    EXPECT_EQ(medals[1]->medalIcon->sprite(), sprites.GetSprite("SilverMedal"));
    Press(*cells[1]->button);
    EXPECT_FALSE(medals[1]->Visible()) << "hidden with the route step";
}

// The difficulty rules text the route's rule key is handed to.
class FakeDifficultyRules final : public Engine::Component,
                                  public UI::Widgets::Tools::IUpdateTextsOnUpdateWidget {
public:
    void ModifyLastRule(const std::string& newRule) override { lastRules.push_back(newRule); }
    std::vector<std::string> lastRules;
};

// The route strings: the holder's last pick, lowered to the last string; the game's title by the
// current route, the first for a game without one.
TEST_F(SelectionFixture, RouteStringsFollowThePickAndAnIndexBeyondTheListTakesTheLastString) {
    // Marks translated text as T(key). The title comes out marked and the rule does not, which
    // shows that the rule is handed on as a bare key.
    localization.translate = [](std::string_view key) { return "T(" + std::string(key) + ")"; };
    auto& holder = page->gameObject().AddComponent<RouteSelectionHolder>();
    holder.routeCellViews = {cells.begin(), cells.end()};
    Engine::SceneObject& titleObject = Make("Title", &difficultyPage->gameObject());
    auto& title = Add<RouteTextSelector>(titleObject);
    title.routeSelectionHolder = &holder;
    // Two strings for three cells: picking cells[2] gives index 2, which is lowered to 1, route_b.
    title.routeText = {"route_a", "route_b"};
    title.routeTitle = &titleObject.AddComponent<Engine::Text>();
    Engine::SceneObject& rulesObject = Make("Rules", &difficultyPage->gameObject());
    auto& rules = Add<RouteRulesTextSelector>(rulesObject);
    rules.routeSelectionHolder = &holder;
    rules.routeText = {"rule_a", "rule_b"};
    // The selector is given the object and not the component, and finds the widget interface on
    // it.
    rules.vornUpdateTextsOnUpdateWidget = &rulesObject.AddComponent<FakeDifficultyRules>().gameObject();
    auto& message = Add<RouteMessageSelector>(Make("Message"));
    message.routeText = {"title_a", "title_b"};
    Wake();
    Open();
    Press(*cells[2]->button);
    const std::vector<std::string>& handedRules = rulesObject.GetComponent<FakeDifficultyRules>()->lastRules;
    EXPECT_EQ(title.routeTitle->text, "T(route_b)");
    // Stops the test here if nothing was handed over, as back() on an empty vector is undefined.
    ASSERT_FALSE(handedRules.empty());
    EXPECT_EQ(handedRules.back(), "rule_b") << "the route's rule, as the difficulty step is shown";
    Press(*back);
    Press(*cells[0]->button);
    EXPECT_EQ(title.routeTitle->text, "T(route_a)");
    EXPECT_EQ(handedRules.back(), "rule_a");

    // This selector goes by routes.currentRoute and not by the holder's pick, and takes it up when
    // SetSelectedRouteString is called. With two strings, -1 is raised to 0 and 5 lowered to 1.
    for (const auto& [route, key] : {std::pair{-1, "title_a"}, {1, "title_b"}, {5, "title_b"}}) {
        routes.currentRoute = route;
        message.SetSelectedRouteString();
        EXPECT_EQ(message.SelectedRouteString(), key) << route;
    }
}

// The page of numbered buttons answers with the position of the one pressed, then stops listening.
TEST_F(MenusFixture, TheNumberedPageAnswersWithThePressedButtonsPositionOnce) {
    auto& selector = MakeView<GameSelectorView>("Selector");
    std::vector<Engine::Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        Engine::Button& button =
            MakeButton("Choice" + std::to_string(i), 100.0f + 200.0f * i, 100.0f, &selector.gameObject());
        auto& id = button.gameObject().AddComponent<ButtonGameID>();
        id.button = &button;
        buttons.push_back(&button);
        // The answer is the position in this list. No number is set on the components, so the
        // third one pushed answers 2.
        selector.gameButtonsIDs.push_back(&id);
    }
    Wake();
    Engine::Task<int> answer = selector.ShowAndWaitAnswer(tokens.GetToken());
    Settle();
    EXPECT_TRUE(selector.Visible());
    Tap(*buttons[2]);
    Settle();
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_EQ(answer.Result(), 2);
    EXPECT_FALSE(selector.Visible());
    // This button was not the one tapped, so the page lets go of the others too; a later tap on
    // one would otherwise still reach it.
    EXPECT_EQ(buttons[0]->onClick.runtimeListenerCount(), 0u) << "the buttons are let go";
}

}  // namespace
}  // namespace Zundrel::Views::Testing
