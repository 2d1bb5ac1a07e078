#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tests/ui/menus/MenusFixture.h"
#include "ui/menus/selection/GameSelectionView.h"
#include "ui/widgets/companions/WidgetSaveProperty.h"
#include "ui/widgets/controls/SelectionWidgetSinlgeButton.h"

namespace Zundrel::Views::Testing {

// The game selection with three route cells, the difficulty step (a cycling button over the four
// difficulties, saved under "Difficulty", and the start button) and the back button.
class SelectionFixture : public MenusFixture {
public:
    SelectionFixture() {
        page = &MakeView<GameSelectionView>("GameSelection");
        Engine::SceneObject& pageObject = page->gameObject();
        routesPage = &MakeView<RouteSelectionView>("Routes", &pageObject);
        for (int i = 0; i < 3; ++i) {
            auto& cell = MakeView<RouteCellView>("Route" + std::to_string(i), &routesPage->gameObject());
            cell.button =
                &MakeButton("RouteButton" + std::to_string(i), 10.0f + 110.0f * i, 200, &cell.gameObject());
            auto route = std::make_shared<Vorn::Game::Configuration::RouteConfiguration>();
            route->routeIndex = i;
            routeAssets.push_back(route);
            auto& model = cell.gameObject().AddComponent<RouteCellModel>();
            model.routeConfig = route;
            auto& presenter = cell.gameObject().AddComponent<RouteCellPresenter>();
            presenter.routeCellView = &cell;
            presenter.routeCellModel = &model;
            routesPage->routeCellViews.push_back(&cell);
            cells.push_back(&cell);
        }
        difficultyPage = &MakeView<DifficultySelectionView>("Difficulty", &pageObject);
        Engine::SceneObject& widgetObject = Make("DifficultyWidget", &difficultyPage->gameObject());
        difficulty = &Add<Vorn::Code::UISelection::SelectionWidgetSinlgeButton>(widgetObject);
        difficulty->propertyName = "Difficulty";
        difficulty->optionsToChooseList = {
            {nullptr, "ghost"}, {nullptr, "easy"}, {nullptr, "medium"}, {nullptr, "hard"}};
        Add<UI::Widgets::WidgetSaveIntProperty>(widgetObject).widget = difficulty;
        Engine::SceneObject& cycleObject = MakeTappable("Cycle", 10, 300, &difficultyPage->gameObject());
        cycle = &Add<Vorn::Code::UISelection::SelectOptionsSingleButton>(cycleObject);
        cycle->button = &cycleObject.AddComponent<Engine::Button>();
        difficulty->optionButton = cycle;
        start = &MakeButton("Start", 10, 400, &difficultyPage->gameObject());
        difficultyPage->startToPlayButton = start;
        difficultyPage->selectionWidgetSinlgeButton = difficulty;
        back = &MakeButton("Back", 600, 500, &pageObject);
        page->routeSelectionView = routesPage;
        page->difficultySelectionView = difficultyPage;
        page->backButton = back;
        page->OnClickStartGame().Add([this] { ++started; });
        page->OnClickCloseMenu().Add([this] { ++closed; });
    }

    // Shows the selection, as the main menu's play button does.
    void Open() {
        shown = page->Show(tokens.GetToken());
        Settle();
    }
    void Press(const Engine::Component& control) {
        Tap(control);
        Settle();
    }

    GameSelectionView* page = nullptr;
    RouteSelectionView* routesPage = nullptr;
    std::vector<RouteCellView*> cells;
    std::vector<std::shared_ptr<Vorn::Game::Configuration::RouteConfiguration>> routeAssets;
    DifficultySelectionView* difficultyPage = nullptr;
    Vorn::Code::UISelection::SelectionWidgetSinlgeButton* difficulty = nullptr;
    Vorn::Code::UISelection::SelectOptionsSingleButton* cycle = nullptr;
    Engine::Button* start = nullptr;
    Engine::Button* back = nullptr;
    Engine::Task<> shown;
    int started = 0;
    int closed = 0;
};

}  // namespace Zundrel::Views::Testing
