#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/hints/interface/IHintsService.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IGameSelectionView.h"
#include "ui/menus/interface/IMainMenu.h"
#include "ui/widgets/interface/PressButtons.h"

namespace Zundrel::Views {

// The title screen of the menu scene. Each show opens one start request, which a confirmed game
// selection settles true and CloseGame false; going back from the selection leaves it open. The intro
// animation plays on the menu's first show only.
class MainMenuView : public View, public IMainMenu {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<View> header;    // the title panel with the buttons
    Engine::Ref<View> settings;  // the settings page
    Engine::Ref<Engine::Button> playGameButton;
    Engine::Ref<Engine::Button> settingsButton;
    Engine::Ref<Engine::Button> hintsButton;      // may be empty
    Engine::Ref<Engine::SceneObject> settingsUI;  // the settings screen handed out as SettingsView
    Engine::Ref<Engine::Text> versionText;
    Engine::Ref<Engine::PlayableDirector> menuAnimation;  // may be empty

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("header", &MainMenuView::header);
        f.Field("settings", &MainMenuView::settings);
        f.Field("playGameButton", &MainMenuView::playGameButton);
        f.Field("settingsButton", &MainMenuView::settingsButton);
        f.Field("hintsButton", &MainMenuView::hintsButton);
        f.Field("settingsUI", &MainMenuView::settingsUI);
        f.Field("versionText", &MainMenuView::versionText);
        f.Field("menuAnimation", &MainMenuView::menuAnimation);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.InjectOptional(&MainMenuView::playMenu);
        f.InjectOptional(&MainMenuView::hintsService);
        f.Inject(&MainMenuView::timeAdapter);
    }

    ISettingsView* SettingsView() const override;
    // Awaits the request open at the call, then starts hiding the menu.
    Engine::Task<bool> StartGame(Engine::CancellationToken token) override;
    // Stops the intro and settles the open request with false.
    void CloseGame() override;
    virtual void PlayGameButtonOnClick();

    Engine::Task<> Show(Engine::CancellationToken ct) override;
    Engine::Task<> Show(float showSeconds, Engine::CancellationToken ct) override;
    Engine::Task<> Hide(float hideSeconds, Engine::CancellationToken ct) override;

    void Start() override;
    void OnDestroy() override;

    IGameSelectionView* playMenu = nullptr;                    // injected: the page the base play flow opens
    Vorn::Game::Hints::IHintsService* hintsService = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;                // injected

protected:
    // The play flow on a selection page, as a task nobody waits for.
    Engine::Task<> RunPlayFlow(IGameSelectionView* page, bool logWaits);

private:
    Engine::Task<> ShowMenu(bool timed, float showSeconds, Engine::CancellationToken ct);
    void OnPlayClick() { PlayGameButtonOnClick(); }
    void SettingsButtonOnClick();
    void HintsButtonOnClick();
    Engine::Task<> OpenSettings();
    Engine::Task<> OpenHints();

    Engine::TaskCompletionSource<bool> tcs_;        // the open start request
    Engine::TaskCompletionSource<bool> abandoned_;  // the request a later show replaced, kept unanswered
    Engine::CancellationToken ct_;                  // the token of the last show, for the buttons
    bool animated_ = false;                         // the intro was started once
};

// The game's own menu: its play button runs the flow on its game selection.
class VornMainMenuView final : public MainMenuView {
public:
    Engine::Ref<Engine::SceneObject> gameSelection;  // when empty, the installer's selection page

    template <class F>
    static void DeclareFields(F& f) {
        MainMenuView::DeclareFields(f);
        f.Field("gameSelection", &VornMainMenuView::gameSelection);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        MainMenuView::DeclareInjections(f);
    }

    IGameSelectionView* GameSelectionView() const;
    void PlayGameButtonOnClick() override;
};

// Pressing its button settles the menu's start request with false.
class CloseMainMenuGameOnPressButton final : public UI::Widgets::OnPressButton {
public:
    Engine::Ref<MainMenuView> mainMenu;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mainMenu", &CloseMainMenuGameOnPressButton::mainMenu);
    }

protected:
    void OnPressed() override;
};

}  // namespace Zundrel::Views
