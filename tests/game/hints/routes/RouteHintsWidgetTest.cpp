/*
 * Tests the route hints widget together with its presenter and the real manager, by clicking its
 * buttons and reading the texts, active objects, sounds and radar requests that result. The
 * constructor builds one mission of three hints and wires the widget while it is inactive.
 * StartGame then raises the game and level events, which a test must do before the widget has a
 * hint to show. The hint browsed in the widget and the manager's current hint are separate
 * positions, and the tests keep checking both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/hints/routes/RouteHints.h"
#include "game/hints/routes/RouteHintsManager.h"
#include "game/hints/routes/RouteHintsWidget.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/hints/HintsTestWorld.h"
#include "tests/services/FakeAdsService.h"
#include "tests/ui/menus/MenusFixture.h"

namespace Vorn::Game::Hints::Routes::Testing {
namespace {

using Hints::Testing::HintsTestWorld;
using Hints::Testing::Lines;

// A mission of three hints completed by "E0".."E2", the real manager, the widget under its presenter.
class RouteHintsWidgetTest : public ::testing::Test, protected HintsTestWorld {
protected:
    RouteHintsWidgetTest() {
        // Has to match the position of the only source in the provider. The test without a route
        // overwrites it before StartGame.
        routes.currentRoute = 0;
        auto& missionObject = Object("Mission");
        mission = &missionObject.AddComponent<RouteMission>();
        mission->missionName = "M";
        mission->missionDescriptionTerm = "MISSION";
        for (int i = 0; i < 3; ++i) {
            auto& hintObject = Object("Hint" + std::to_string(i), &missionObject);
            auto& hint = hintObject.AddComponent<RouteHint>();
            auto data = std::make_shared<RouteHintData>();
            data->hintName = "H" + std::to_string(i);
            // The two terms tell the lock state apart on screen: a locked hint shows its name,
            // "T(NAME0)", and an unlocked one its text, "T(TEXT0)". The "T(...)" around the term
            // comes from the localization fake.
            data->nameLocalizationTerm = "NAME" + std::to_string(i);
            data->hintLocalizationTerm = "TEXT" + std::to_string(i);
            data->radarNameTerm = "Target" + std::to_string(i);
            hint.routeHintData = data;
            auto& condition = hintObject.AddComponent<RouteHintCondition>();
            condition.checkableEventsProvider = &checkables;
            condition.checkablesConditionsToAchieve = {"E" + std::to_string(i)};
            hint.routeAchieveConditions.push_back(&condition);
        }
        auto& source = missionObject.AddComponent<RouteHintSource>();
        source.missionsInRoute.push_back(mission);
        // The mission is entered in both lists, since the source keeps its route missions and its
        // general ones separately.
        source.missions = {mission};
        missionObject.AddComponent<RouteHintsListener>();
        auto& provider = missionObject.AddComponent<RouteHintProvider>();
        provider.routeHints.push_back(&source);
        auto& initializer = missionObject.AddComponent<RouteHintInitializerByRoute>();
        initializer.routeHintsProvider = &provider;
        initializer.routeManager = &routes;
        manager = &Object("RouteHints").AddComponent<RouteHintsManager>();
        manager->gameRestarter = &restarter;
        manager->routeManager = &routes;
        manager->initializer = &initializer;
        // The listener was added before the manager existed, so its reference can only be filled
        // in now.
        missionObject.GetComponent<RouteHintsListener>()->routeManager = manager;

        auto& widgetObject = Object("Widget");
        // Kept inactive until every reference is set, so that activating it further down finds the
        // widget fully wired.
        widgetObject.SetActive(false);
        widget = &widgetObject.AddComponent<RouteHintsWidgetView>();
        // Zero durations take the fade out of showing and hiding, so a single frame is enough
        // before visibility is checked.
        widget->showTimeSeconds = widget->hideTimeSeconds = 0.0f;
        widget->routeHintsManager = manager;
        widget->localizationService = &localization;
        widget->ctProvider = &tokens;
        widget->adsService = &ads;
        widget->routeManager = &routes;
        widget->gameRestarter = &restarter;
        widget->audioProvider = &audio;
        widget->unlockHintAudio = "UnlockHint";
        widget->buttonUnlockHint = &Object("Unlock", &widgetObject).AddComponent<Engine::Button>();
        widget->buttonNextHint = &Object("Next", &widgetObject).AddComponent<Engine::Button>();
        widget->buttonToggleRadar = &Object("Radar", &widgetObject).AddComponent<Engine::Button>();
        // The container is the unlock button's own object, so hiding the container hides the
        // button, and Locked reads the same flag.
        widget->buttonUnlockHintContainer = &widget->buttonUnlockHint->gameObject();
        widget->radarContainer = &Object("RadarPart", &widgetObject);
        widget->checkRadar = &widget->radarContainer->AddComponent<Engine::Image>();
        widget->titleMissionText = &Object("Title", &widgetObject).AddComponent<Engine::Text>();
        widget->descriptionHintText = &Object("Text", &widgetObject).AddComponent<Engine::Text>();
        widget->lockHintText = &Object("Lock", &widgetObject).AddComponent<Engine::Text>();
        widget->iconHint = &Object("Icon", &widgetObject).AddComponent<Engine::Image>();
        widgetObject.SetActive(true);
        auto& presenter = Object("Presenter").AddComponent<RouteHintsWidgetPresenter>();
        presenter.routeHintsWidgetView = widget;
        presenter.routeHintsManager = manager;
        // Radar requests end up in one list in the order they are raised: "Target2+" for a target
        // switched on, "stop" for a stop request.
        manager->OnRadar().Add(
            [this](const std::string& name, bool on) { radar.push_back(name + (on ? "+" : "-")); });
        manager->OnStopRadar().Add([this] { radar.push_back("stop"); });
        Frames(1);
    }
    void StartGame() {
        restarter.onStartGame.Invoke();
        restarter.onStartLevel.Invoke();
        Frames(1);
    }
    // Needs both signs at once: unlock button shown and radar part hidden. A false result
    // therefore proves only that at least one of them changed.
    bool Locked() const {
        return widget->buttonUnlockHintContainer->activeSelf() && !widget->radarContainer->activeSelf();
    }
    // Raises the click event directly, without pointer input, so it also works on a hidden widget.
    // The frame afterwards lets work started by the click go on.
    void Click(const Engine::Ref<Engine::Button>& button) {
        button->onClick.Invoke();
        Frames(1);
    }

    Zundrel::Views::Testing::FakeRouteManager routes;
    Zundrel::Services::Testing::FakeAdsService ads;
    Zundrel::Game::Audio::Testing::FakeAudioProvider audio;
    RouteMission* mission = nullptr;
    RouteHintsManager* manager = nullptr;
    RouteHintsWidgetView* widget = nullptr;
    Lines radar;
};

// Three clicks on Next go from hint 0 to 1, 2 and again 2, as browsing stops at the end instead of
// wrapping round.
TEST_F(RouteHintsWidgetTest, BrowsingAndUnlockingShowTheHintAndPointTheRadarWithoutMovingTheCurrentHint) {
    StartGame();
    EXPECT_TRUE(widget->Visible());
    EXPECT_EQ(widget->titleMissionText->text, "T(MISSION)");
    EXPECT_EQ(widget->descriptionHintText->text, "T(NAME0)");
    EXPECT_TRUE(Locked());

    Click(widget->buttonNextHint);
    Click(widget->buttonNextHint);
    Click(widget->buttonNextHint);  // the last hint again
    EXPECT_EQ(widget->descriptionHintText->text, "T(NAME2)");
    // Unlocking replaces the name with the text, plays the sound and points the radar at the
    // browsed hint's target, while the manager's current hint stays at 0.
    Click(widget->buttonUnlockHint);
    EXPECT_EQ(widget->descriptionHintText->text, "T(TEXT2)");
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(widget->RadarOn());
    EXPECT_EQ(radar.back(), "Target2+");
    EXPECT_EQ(audio.Played(), (Lines{"UnlockHint"}));
    EXPECT_EQ(manager->CurrentHintIndex(), 0);
    EXPECT_TRUE(mission->Hints()[2]->Unlocked());

    Click(widget->buttonToggleRadar);
    EXPECT_FALSE(widget->RadarOn());
    // Switching off is sent as a stop request without a name, not as "Target2-". Switching on
    // again names the browsed target once more.
    EXPECT_EQ(radar.back(), "stop");
    Click(widget->buttonToggleRadar);
    EXPECT_EQ(radar.back(), "Target2+");

    // A refused reward changes nothing.
    checkables.GetCheckableEvent("E0")->Achieve();
    // Real progress overrides browsing: the widget was on hint 2, but completing hint 0 moves the
    // manager to hint 1 and the widget follows at once.
    EXPECT_EQ(widget->descriptionHintText->text, "T(NAME1)");
    // The unlock depends on the ad's reward. With none granted, hint 1 has to stay locked in the
    // widget and in the mission data alike.
    ads.grantRewards = false;
    Click(widget->buttonUnlockHint);
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(mission->Hints()[1]->Unlocked());
}

// The clicks go to a hidden widget with no mission behind it. The empty radar list also rules out
// a stray stop request, and the empty sound list shows that nothing was unlocked.
TEST_F(RouteHintsWidgetTest, AGameWithoutRouteHidesTheWidgetAndItsButtonsAddressNothing) {
    routes.currentRoute = kNoRoute;
    StartGame();
    EXPECT_FALSE(widget->Visible());
    Click(widget->buttonNextHint);
    Click(widget->buttonUnlockHint);
    EXPECT_TRUE(radar.empty());
    EXPECT_TRUE(audio.Played().empty());
}

}  // namespace
}  // namespace Vorn::Game::Hints::Routes::Testing
