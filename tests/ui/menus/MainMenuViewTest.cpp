#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/scene/Application.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Text.h"
#include "game/hints/interface/IHintsService.h"
#include "tests/ui/menus/MenusFixture.h"
#include "ui/framework/helpers/ViewButtons.h"
#include "ui/framework/interface/GameView.h"
#include "ui/menus/main/MainMenuView.h"

namespace Zundrel::Views::Testing {
namespace {

// A game selection whose outcome the test decides; its Show lasts until then, as the real one does.
class FakeSelection final : public View, public IGameSelectionView {
public:
    using View::Show;

    Engine::Event<>& OnClickStartGame() override { return start_; }
    Engine::Event<>& OnClickCloseMenu() override { return close_; }
    IRouteSelectionView* RouteSelectionView() const override { return nullptr; }
    IPlayMenu* PlayMenu() const override { return nullptr; }
    Engine::Task<> Show(Engine::CancellationToken ct) override {
        ++shows;
        answer_ = {};
        const Engine::Task<> answered = answer_.GetTask();
        View::Show(ct).Forget();
        co_await answered;
    }
    // A difficulty confirmed: the start event, then the end of the showing.
    void Confirm() {
        start_.Invoke();
        End();
    }
    // Back from the routes to the menu.
    void Back() {
        Hide(Engine::CancellationToken{}).Forget();
        close_.Invoke();
        End();
    }

    int shows = 0;

private:
    void End() {
        Engine::TaskCompletionSource<void> pending = answer_;
        pending.TrySetResult();
    }

    Engine::Event<> start_;
    Engine::Event<> close_;
    Engine::TaskCompletionSource<void> answer_;
};

class FakeHints final : public Vorn::Game::Hints::IHintsService {
public:
    Engine::Task<> OpenHintsView(Engine::CancellationToken) override {
        ++opened;
        closed = {};
        return closed.GetTask();
    }
    int opened = 0;
    Engine::TaskCompletionSource<void> closed;
};

// The title screen with its header of buttons, a settings page with a close button, the intro, the
// version line and the game selection.
class MainMenuTest : public MenusFixture {
public:
    MainMenuTest() {
        app.version = "1.2.3";
        world.Set<Engine::Application>(&app);
        container.Bind<Vorn::Game::Hints::IHintsService>().FromInstance(&hints);
        selection = &MakeView<FakeSelection>("Selection");
        menu = &MakeView<VornMainMenuView>("MainMenu");
        Engine::SceneObject& menuObject = menu->gameObject();
        menu->gameSelection = &selection->gameObject();
        header = &MakeView<GameView>("Header", &menuObject);
        menu->header = header;
        menu->playGameButton = &MakeButton("Play", 10, 500, &header->gameObject());
        menu->settingsButton = &MakeButton("Settings", 120, 500, &header->gameObject());
        menu->hintsButton = &MakeButton("Hints", 230, 500, &header->gameObject());
        closeGame = &MakeButton("Close", 340, 500, &header->gameObject());
        closeGame->gameObject().AddComponent<CloseMainMenuGameOnPressButton>().mainMenu = menu;
        settingsPage = &MakeView<ClosableOnClickButtonView>("SettingsPage", &menuObject);
        settingsPage->closeButton = &MakeButton("SettingsBack", 600, 10, &settingsPage->gameObject());
        menu->settings = settingsPage;
        menu->versionText = &Make("Version", &menuObject).AddComponent<Engine::Text>();
        intro = &Make("Intro", &menuObject).AddComponent<Engine::PlayableDirector>();
        auto timeline = std::make_shared<Engine::TimelineAsset>();
        timeline->duration = 10.0;
        intro->playableAsset = timeline;
        menu->menuAnimation = intro;
    }

    Engine::Task<> ShowMenu() { return menu->Show(0.5f, tokens.GetToken()); }
    void Press(const Engine::Component& control) {
        Tap(control);
        Settle();
    }

    Engine::Application app;
    FakeHints hints;
    FakeSelection* selection = nullptr;
    VornMainMenuView* menu = nullptr;
    GameView* header = nullptr;
    Engine::Button* closeGame = nullptr;
    ClosableOnClickButtonView* settingsPage = nullptr;
    Engine::PlayableDirector* intro = nullptr;
};

// The intro and its three seconds come with the menu's first show only; later shows go straight to the
// header.
TEST_F(MainMenuTest, OnlyTheFirstShowPlaysTheIntroAndWaitsForIt) {
    Wake();
    EXPECT_EQ(menu->versionText->text, "v1.2.3");
    Engine::Task<> first = menu->Show(tokens.GetToken());
    EXPECT_EQ(intro->state(), Engine::DirectorState::Playing);
    Frames(50);
    EXPECT_FALSE(header->Visible()) << "still in the intro at 2.5 s";
    Frames(15);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(header->Visible());

    menu->Hide(tokens.GetToken()).Forget();
    header->Hide(tokens.GetToken()).Forget();
    Settle();
    Engine::Task<> second = ShowMenu();
    Frames(1);
    EXPECT_TRUE(header->Visible());
    EXPECT_FALSE(intro->enabled());
    Settle();
    EXPECT_TRUE(second.IsCompleted());
}

// Back from the selection: the header returns and the request stays open; the next confirmed selection
// settles it true, and the menu hides as StartGame returns.
TEST_F(MainMenuTest, GoingBackFromTheSelectionLeavesTheRequestOpenForTheNextConfirmedOne) {
    menu->menuAnimation = nullptr;
    Wake();
    ShowMenu().Forget();
    Settle();
    Engine::Task<bool> request = menu->StartGame(tokens.GetToken());
    Press(*menu->playGameButton);
    EXPECT_FALSE(header->Visible());
    EXPECT_TRUE(selection->Visible());
    selection->Back();
    Settle();
    EXPECT_TRUE(header->Visible());
    EXPECT_FALSE(selection->Visible());
    EXPECT_FALSE(request.IsCompleted());

    Press(*menu->playGameButton);
    selection->Confirm();
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_TRUE(request.Result());
    Settle();
    EXPECT_FALSE(menu->Visible());
    EXPECT_FALSE(selection->Visible());
    EXPECT_EQ(selection->shows, 2);
}

// A selection confirmed before the loop asks: StartGame answers true at once and starts hiding.
TEST_F(MainMenuTest, ARequestSettledBeforeStartGameIsAnsweredAtOnce) {
    menu->menuAnimation = nullptr;
    Wake();
    ShowMenu().Forget();
    Settle();
    Press(*menu->playGameButton);
    selection->Confirm();
    Engine::Task<bool> request = menu->StartGame(tokens.GetToken());
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_TRUE(request.Result());
    EXPECT_FALSE(menu->Visible()) << "hiding";
}

// The close button stops the intro and settles the request false; a new show opens a new request.
TEST_F(MainMenuTest, CloseSettlesTheRequestFalseAndTheNextShowOpensANewOne) {
    Wake();
    menu->Show(tokens.GetToken()).Forget();
    Frames(70);
    ASSERT_EQ(intro->state(), Engine::DirectorState::Playing);
    Engine::Task<bool> request = menu->StartGame(tokens.GetToken());
    Press(*closeGame);
    ASSERT_TRUE(request.IsCompleted());
    EXPECT_FALSE(request.Result());
    EXPECT_EQ(intro->state(), Engine::DirectorState::Stopped);

    ShowMenu().Forget();
    Settle();
    Engine::Task<bool> again = menu->StartGame(tokens.GetToken());
    EXPECT_FALSE(again.IsCompleted());
    Press(*menu->playGameButton);
    selection->Confirm();
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.Result());
}

// Settings and hints each take the header's place and give it back when they close.
TEST_F(MainMenuTest, TheSettingsAndHintsPagesTakeTheHeadersPlaceUntilTheyClose) {
    menu->menuAnimation = nullptr;
    Wake();
    ShowMenu().Forget();
    Settle();
    Press(*menu->settingsButton);
    EXPECT_FALSE(header->Visible());
    EXPECT_TRUE(settingsPage->Visible());
    Press(*settingsPage->closeButton);
    EXPECT_TRUE(header->Visible());
    EXPECT_FALSE(settingsPage->Visible());

    Press(*menu->hintsButton);
    EXPECT_EQ(hints.opened, 1);
    EXPECT_FALSE(header->Visible());
    hints.closed.TrySetResult();
    Settle();
    EXPECT_TRUE(header->Visible());
}

}  // namespace
}  // namespace Zundrel::Views::Testing
