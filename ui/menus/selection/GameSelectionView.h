#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/flow/interface/IRouteManager.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IGameSelectionView.h"
#include "ui/menus/play/PlayMenu.h"
#include "ui/menus/selection/DifficultySelectionView.h"
#include "ui/menus/selection/RouteSelectionView.h"

namespace Zundrel::Views {

// The route and difficulty selection behind the main menu's play button. Each showing starts at the
// route step; picking a route goes on to the difficulty, whose start button confirms the game. The back
// button leads from the difficulty to the routes and from the routes to the main menu. Show ends with
// the answer and writes the last route picked during the showing (-1 for none) to the route manager.
class GameSelectionView final : public View, public IGameSelectionView {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<Views::RouteSelectionView> routeSelectionView;
    Engine::Ref<DifficultySelectionView> difficultySelectionView;
    Engine::Ref<VornPlayMenu> playMenu;  // may be empty
    Engine::Ref<Engine::Button> backButton;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("routeSelectionView", &GameSelectionView::routeSelectionView);
        f.Field("difficultySelectionView", &GameSelectionView::difficultySelectionView);
        f.Field("playMenu", &GameSelectionView::playMenu);
        f.Field("backButton", &GameSelectionView::backButton);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.Inject(&GameSelectionView::ctProvider);
        f.Inject(&GameSelectionView::routeManager);
    }

    Engine::Event<>& OnClickStartGame() override { return onClickStartGame_; }
    Engine::Event<>& OnClickCloseMenu() override { return onClickCloseMenu_; }
    IRouteSelectionView* RouteSelectionView() const override { return routeSelectionView.Get(); }
    IPlayMenu* PlayMenu() const override { return playMenu.Get(); }

    Engine::Task<> Show(Engine::CancellationToken ct) override;
    Engine::Task<> Hide(Engine::CancellationToken ct) override;

    void Start() override;

    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
    Game::IRouteManager* routeManager = nullptr;              // injected

private:
    void OnRouteSelected(int index);
    Engine::Task<> GoToGameSettings();
    void BackToSelectRoute();
    void BackToMainMenu();
    // The back button leads to exactly one place.
    void ArmBack(void (GameSelectionView::*handler)());

    Engine::Event<> onClickStartGame_;
    Engine::Event<> onClickCloseMenu_;
    int routeSelected = -1;  // the last route picked in this showing
};

}  // namespace Zundrel::Views
