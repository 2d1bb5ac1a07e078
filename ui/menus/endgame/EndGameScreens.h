/*
 * Declares the screens shown when a game ends, the credits screen and a component that turns the
 * showing of the completion screen into a checkable event. The views add their texts and buttons
 * to the fields and injections of View, and use Show and Hide from it. The completion screen keeps
 * its caller waiting on a completion source until its button is pressed. Service pointers are
 * injected as optional, so the code tests them before use.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"
#include "ui/menus/interface/IEndGameViews.h"

namespace Zundrel::Views {

// Shown by the game loop at game over, with the subtitle the editor set; ShowGameOver puts another up.
class GameOverUIView final : public View, public virtual IGameOverUIView {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<Engine::Text> subtitle;

    template <class F>
    static void DeclareFields(F& f) {
        // DeclareFields is static and hides the one in View, so without this call the inherited
        // fields would not be declared.
        View::DeclareFields(f);
        f.Field("subtitle", &GameOverUIView::subtitle);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.InjectOptional(&GameOverUIView::localizationService);
    }

    // Sets the subtitle from the key, then completes when View::Show does.
    Engine::Task<> ShowGameOver(const std::string& subtitleKey, Engine::CancellationToken token) override;

    // While null, ShowGameOver shows the key itself.
    Game::Localization::ILocalizationService* localizationService = nullptr;  // injected
};

// Plays the credits and holds the game loop until back to menu is pressed.
class CompleteGameUIView final : public View, public virtual ICompleteGameUIView {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<Engine::Text> gameModeText;  // optional
    // Without it nothing settles the wait in ShowGameComplete, which logs an error.
    Engine::Ref<Engine::Button> backToMenuButton;
    Engine::Ref<Engine::TweenAnimation> creditsAnimation;  // optional

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("gameModeText", &CompleteGameUIView::gameModeText);
        f.Field("backToMenuButton", &CompleteGameUIView::backToMenuButton);
        f.Field("creditsAnimation", &CompleteGameUIView::creditsAnimation);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
        f.InjectOptional(&CompleteGameUIView::localizationService);
    }

    // Restarts the credits and waits, but does not call Show itself; the token is used for the
    // final hide, not for the wait.
    Engine::Task<> ShowGameComplete(const std::string& text, Engine::CancellationToken token) override;
    void OnDestroy() override;

    Game::Localization::ILocalizationService* localizationService = nullptr;  // injected

private:
    // Settles the wait and clears the button's listeners.
    void OnBackToMenu();

    std::optional<Engine::TaskCompletionSource<bool>> tcs_;  // set only while waiting
};

// The credits opened from the settings screen, closed by its back button.
class CreditsUIView final : public View {
public:
    using View::Hide;
    using View::Show;

    Engine::Ref<Engine::Button> backButton;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("backButton", &CreditsUIView::backButton);
    }

    void Start() override;
    void OnDestroy() override;
    // Keeps the token in ct_ before showing, for the back button to hide with.
    Engine::Task<> Show(Engine::CancellationToken cancellationToken) override;

private:
    void BackButtonOnClick();

    Engine::CancellationToken ct_;
};

// Achieves a checkable event each time the completion screen shows.
class AchieveCheckableEventOnShowCreditsView final : public Engine::Component {
public:
    std::string eventToAchieveName;
    // When true, an event that is already achieved is left as it is; when false, each show calls
    // Achieve again.
    bool achieveEventJustOnce = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveName", &AchieveCheckableEventOnShowCreditsView::eventToAchieveName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnShowCreditsView::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&AchieveCheckableEventOnShowCreditsView::checkableEventsProvider);
        f.InjectOptional(&AchieveCheckableEventOnShowCreditsView::canvasRoot);
        f.InjectOptional(&AchieveCheckableEventOnShowCreditsView::gameRestarter);
    }

    void Start() override;
    void OnDestroy() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    ICanvasRoot* canvasRoot = nullptr;                                             // injected
    // Its OnStartGame triggers the search for the screen; while null, the event is not achieved.
    Game::IGameRestarter* gameRestarter = nullptr;                                 // injected

private:
    void InitListen();
    void AchieveEvent();
    void StopListeningToView();

    Engine::EventHandle onStartGame_;
    // Refers to the OnShow event of view_ and is removed through that view.
    Engine::EventHandle onShow_;
    Engine::Ref<View> view_;  // the completion screen listened to
};

}  // namespace Zundrel::Views
