/*
 * Runs the title screen: it fades the menu in, plays the intro once, and turns button clicks into
 * page flows and an answer for whoever awaits StartGame. A show stores its token and opens a new
 * request in tcs_, so it has to come before StartGame and before the buttons are used. The play
 * flow hides the header, waits for the selection page to report start or close, and settles the
 * request only on start. The flows are coroutines started with Forget, so objects they use across
 * a wait are looked up again afterwards.
 */
#include "ui/menus/main/MainMenuView.h"

#include <string>
#include <utility>

#include "engine/core/InterfaceRef.h"
#include "engine/log/Log.h"
#include "engine/scene/Application.h"
#include "engine/trace/Trace.h"
#include "ui/menus/interface/ISettingsView.h"

namespace Zundrel::Views {

namespace {

// A fixed wait of 3 seconds that is not read from the director, so an intro of another length
// needs this number changed with it.
constexpr int kIntroMilliseconds = 3000;

}  // namespace

void MainMenuView::Start() {
    View::Start();
    if (Engine::Text* version = versionText.Get()) {
        version->text = "v" + Engine::Application::Version(world());
    }
    tcs_ = {};
    if (Engine::Button* play = playGameButton.Get()) {
        play->onClick.AddListener(this, &MainMenuView::OnPlayClick);
    } else {
        Engine::Log::Error("MainMenuView on '" + gameObject().name + "': field 'playGameButton' is empty");
    }
    if (Engine::Button* options = settingsButton.Get()) {
        options->onClick.AddListener(this, &MainMenuView::SettingsButtonOnClick);
    } else {
        Engine::Log::Error("MainMenuView on '" + gameObject().name + "': field 'settingsButton' is empty");
    }
    if (Engine::Button* hints = hintsButton.Get()) {
        hints->onClick.AddListener(this, &MainMenuView::HintsButtonOnClick);
    }
}

// Mirrors Start: a listener is removed by the same object and method it was added with. A button
// wired there needs its removal here, or its click would still call the destroyed view.
void MainMenuView::OnDestroy() {
    if (Engine::Button* play = playGameButton.Get()) {
        play->onClick.RemoveListener(this, &MainMenuView::OnPlayClick);
    }
    if (Engine::Button* options = settingsButton.Get()) {
        options->onClick.RemoveListener(this, &MainMenuView::SettingsButtonOnClick);
    }
    if (Engine::Button* hints = hintsButton.Get()) {
        hints->onClick.RemoveListener(this, &MainMenuView::HintsButtonOnClick);
    }
}

// Gives null both when the field is empty and when the object has no settings view on it, so
// callers have to check.
ISettingsView* MainMenuView::SettingsView() const {
    const Engine::SceneObject* screen = settingsUI.Get();
    return screen != nullptr ? screen->GetComponent<ISettingsView>() : nullptr;
}

Engine::Task<> MainMenuView::Show(Engine::CancellationToken ct) {
    co_await ShowMenu(false, showTimeSeconds, std::move(ct));
}

Engine::Task<> MainMenuView::Show(float showSeconds, Engine::CancellationToken ct) {
    co_await ShowMenu(true, showSeconds, std::move(ct));
}

Engine::Task<> MainMenuView::Hide(float hideSeconds, Engine::CancellationToken ct) {
    co_await View::Hide(hideSeconds, std::move(ct));
}

Engine::Task<> MainMenuView::ShowMenu(bool timed, float showSeconds, Engine::CancellationToken ct) {
    // The button flows start later and take no token of their own, so they pick up this one.
    ct_ = ct;
    // The first show moves the request made in Start here; a later show moves the one before it.
    // Only the latest replaced request is held.
    abandoned_ = tcs_;
    tcs_ = {};
    Engine::Trace::Record("menu", "MainMenu");
    // Both forms fade through the timed show of View: its untimed form would come back here.
    View::Show(showSeconds, ct).Forget();
    if (Engine::PlayableDirector* intro = menuAnimation.Get()) {
        // Later shows switch the director off and skip the wait, so the header comes in without
        // the 3 second pause.
        if (animated_) {
            intro->SetEnabled(false);
        } else {
            animated_ = true;
            intro->SetEnabled(true);
            // Only the untimed form calls Play; the timed one just enables the director.
            if (!timed) {
                intro->Play();
            }
            // timeAdapter is used without a null check because it is declared with Inject, not
            // InjectOptional like the other services.
            co_await timeAdapter->Delay(kIntroMilliseconds);
        }
    }
    if (View* title = header.Get()) {
        co_await title->Show(ct);
    }
}

Engine::Task<bool> MainMenuView::StartGame(Engine::CancellationToken token) {
    // Taken before the wait, because a show in the meantime replaces tcs_ while this caller stays
    // with the request it began with.
    const Engine::Task<bool> request = tcs_.GetTask();
    const bool started = co_await request;
    // Runs for either answer and is not awaited, so the caller gets the result while the menu may
    // still be fading out.
    Hide(token).Forget();
    co_return started;
}

void MainMenuView::CloseGame() {
    if (Engine::PlayableDirector* intro = menuAnimation.Get()) {
        intro->Stop();
    }
    Engine::Trace::Record("menu", "CloseGame");
    // The copy shares its state with tcs_. Whatever the result sets off may replace tcs_, and the
    // object being settled here stays untouched.
    Engine::TaskCompletionSource<bool> request = tcs_;
    request.TrySetResult(false);
}

void MainMenuView::PlayGameButtonOnClick() {
    RunPlayFlow(playMenu, true).Forget();
}

Engine::Task<> MainMenuView::RunPlayFlow(IGameSelectionView* page, bool logWaits) {
    if (page == nullptr) {
        Engine::Log::Error("MainMenuView on '" + gameObject().name + "': there is no game selection to open");
        co_return;
    }
    // The page can go away during any of the waits below, so after the first co_await it is
    // reached only through held, which gives null once the page is gone.
    const Engine::InterfaceRef<IGameSelectionView> held(page);
    const Engine::CancellationToken ct = ct_;
    // Subscribed before the page is shown, so a click during its show is not lost: the await
    // further down then finds the answer already there. The first click decides, since
    // TrySetResult leaves a settled answer alone. The handlers capture a copy of answer and not
    // this, so a late click does not touch the menu.
    Engine::TaskCompletionSource<bool> answer;
    const Engine::EventHandle onStart =
        page->OnClickStartGame().Add([answer]() mutable { answer.TrySetResult(true); });
    const Engine::EventHandle onClose =
        page->OnClickCloseMenu().Add([answer]() mutable { answer.TrySetResult(false); });

    if (View* title = header.Get()) {
        co_await title->Hide(ct);
    }
    if (IGameSelectionView* live = held.Get()) {
        co_await live->Show(ct);
    }
    if (logWaits) {
        Engine::Log::Info("Wait for click!");
    }
    const Engine::Task<bool> answered = answer.GetTask();
    const bool started = co_await answered;
    if (logWaits) {
        Engine::Log::Info("End Wait for click!");
    }
    // Without the removal, each press of play would leave another pair of handlers on the page.
    if (IGameSelectionView* live = held.Get()) {
        live->OnClickStartGame().Remove(onStart);
        live->OnClickCloseMenu().Remove(onClose);
    }
    // Settled before the page is hidden, so StartGame can go on while the page fades. tcs_ is read
    // now, not at the start of the flow, so the answer goes to the request of the latest show.
    // After a close tcs_ is untouched and the header returns, ready for another press.
    if (started) {
        Engine::TaskCompletionSource<bool> request = tcs_;
        request.TrySetResult(true);
    }
    if (IGameSelectionView* live = held.Get()) {
        co_await live->Hide(ct);
    }
    if (!started) {
        if (View* title = header.Get()) {
            co_await title->Show(ct);
        }
    }
}

void MainMenuView::SettingsButtonOnClick() {
    OpenSettings().Forget();
}

void MainMenuView::HintsButtonOnClick() {
    OpenHints().Forget();
}

Engine::Task<> MainMenuView::OpenSettings() {
    const Engine::CancellationToken ct = ct_;
    View* title = header.Get();
    View* page = settings.Get();
    if (title == nullptr || page == nullptr) {
        Engine::Log::Error("MainMenuView on '" + gameObject().name + "': no header or settings page to open");
        co_return;
    }
    co_await title->Hide(ct);
    // The header is handed to the page, and this method does not show it again itself, unlike
    // OpenHints.
    co_await page->Show(title, ct);
}

Engine::Task<> MainMenuView::OpenHints() {
    const Engine::CancellationToken ct = ct_;
    if (View* title = header.Get()) {
        co_await title->Hide(ct);
    }
    if (hintsService != nullptr) {
        co_await hintsService->OpenHintsView(ct);
    } else {
        Engine::Log::Error("MainMenuView on '" + gameObject().name +
                           "': no hints service; the hints do not open");
    }
    // Reached with or without a hints service, so a failed opening still brings the header back.
    if (View* title = header.Get()) {
        co_await title->Show(ct);
    }
}

// An empty field falls back to playMenu silently, a field with the wrong object does so after an
// error. The result can still be null, which RunPlayFlow reports.
IGameSelectionView* VornMainMenuView::GameSelectionView() const {
    if (const Engine::SceneObject* page = gameSelection.Get()) {
        if (auto* selection = page->GetComponent<IGameSelectionView>()) {
            return selection;
        }
        Engine::Log::Error("VornMainMenuView on '" + gameObject().name +
                           "': field 'gameSelection' holds no game selection");
    }
    return playMenu;
}

void VornMainMenuView::PlayGameButtonOnClick() {
    RunPlayFlow(GameSelectionView(), false).Forget();
}

void CloseMainMenuGameOnPressButton::OnPressed() {
    if (MainMenuView* menu = mainMenu.Get()) {
        menu->CloseGame();
    }
}

}  // namespace Zundrel::Views
