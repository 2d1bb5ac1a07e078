/*
 * Runs the screens at the end of a game and the credits. ShowGameComplete suspends its caller on a
 * completion source that the back-to-menu press settles, then starts the hide; ShowGameOver sets
 * its subtitle and shows the view; the credits view hides itself on its back button. A separate
 * component looks up the completion screen at each game start and achieves a checkable event when
 * that screen raises OnShow.
 */
#include "ui/menus/endgame/EndGameScreens.h"

#include <memory>

#include "engine/log/Log.h"
#include "foundation/interface/ICheckableEvent.h"

namespace Zundrel::Views {

Engine::Task<> GameOverUIView::ShowGameOver(const std::string& subtitleKey, Engine::CancellationToken token) {
    if (Engine::Text* text = subtitle.Get()) {
        text->text =
            localizationService != nullptr ? localizationService->GetLocalizedText(subtitleKey) : subtitleKey;
    }
    co_await View::Show(std::move(token));
}

Engine::Task<> CompleteGameUIView::ShowGameComplete(const std::string& text,
                                                    Engine::CancellationToken token) {
    if (Engine::Text* mode = gameModeText.Get()) {
        // An empty text is set as it is, not looked up as a key, which clears the label.
        mode->text = text.empty() || localizationService == nullptr
                         ? text
                         : localizationService->GetLocalizedText(text);
    }
    if (Engine::TweenAnimation* credits = creditsAnimation.Get()) {
        credits->DORestart();
    }
    // The source and its task exist before the listener is added, so a press finds something to
    // settle.
    tcs_.emplace();
    Engine::Task<bool> pressed = tcs_->GetTask();
    if (Engine::Button* button = backToMenuButton.Get()) {
        button->onClick.AddListener(this, &CompleteGameUIView::OnBackToMenu);
    } else {
        Engine::Log::Error("CompleteGameUIView on '" + gameObject().name +
                           "' has no backToMenuButton; the completion screen waits for ever");
    }
    // The view can be destroyed during the wait; this reference is tested before any member is
    // used again.
    const Engine::Ref<Engine::Component> self = this;
    co_await pressed;
    if (!self) {
        co_return;
    }
    tcs_.reset();
    // Not awaited, so the caller goes on while the view may still be hiding.
    View::Hide(std::move(token)).Forget();
}

void CompleteGameUIView::OnBackToMenu() {
    if (tcs_) {
        tcs_->TrySetResult(true);
    }
    if (Engine::Button* button = backToMenuButton.Get()) {
        // ShowGameComplete adds the listener on each call, so clearing here keeps repeated
        // showings from stacking up.
        button->onClick.RemoveAllListeners();
    }
}

void CompleteGameUIView::OnDestroy() {
    if (Engine::Button* button = backToMenuButton.Get()) {
        button->onClick.RemoveListener(this, &CompleteGameUIView::OnBackToMenu);
    }
}

void CreditsUIView::Start() {
    View::Start();
    ct_ = Engine::CancellationToken::None();
    if (Engine::Button* button = backButton.Get()) {
        button->onClick.AddListener(this, &CreditsUIView::BackButtonOnClick);
    }
}

void CreditsUIView::OnDestroy() {
    if (Engine::Button* button = backButton.Get()) {
        button->onClick.RemoveListener(this, &CreditsUIView::BackButtonOnClick);
    }
}

Engine::Task<> CreditsUIView::Show(Engine::CancellationToken cancellationToken) {
    // Kept for BackButtonOnClick, which hides the view under the token it was last shown with.
    ct_ = cancellationToken;
    co_await View::Show(std::move(cancellationToken));
}

void CreditsUIView::BackButtonOnClick() {
    Hide(ct_).Forget();
}

void AchieveCheckableEventOnShowCreditsView::Start() {
    if (gameRestarter != nullptr) {
        onStartGame_ = gameRestarter->OnStartGame().Add([this] { InitListen(); });
    } else {
        Engine::Log::Warning("AchieveCheckableEventOnShowCreditsView on '" + gameObject().name +
                             "' has no IGameRestarter; '" + eventToAchieveName + "' is never achieved");
    }
}

void AchieveCheckableEventOnShowCreditsView::InitListen() {
    // Drops the earlier subscription first; otherwise a second game start would run AchieveEvent
    // twice for one show.
    StopListeningToView();
    if (canvasRoot == nullptr) {
        return;
    }
    for (const Engine::Ref<View>& entry : canvasRoot->GameViews()) {
        // An empty entry casts to null and is passed over; the first completion screen found ends
        // the search.
        if (dynamic_cast<ICompleteGameUIView*>(entry.Get()) != nullptr) {
            view_ = entry;
            onShow_ = entry->OnShow().Add([this] { AchieveEvent(); });
            return;
        }
    }
}

void AchieveCheckableEventOnShowCreditsView::AchieveEvent() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event =
        checkableEventsProvider->GetCheckableEvent(eventToAchieveName);
    if (event == nullptr) {
        Engine::Log::Warning("AchieveCheckableEventOnShowCreditsView on '" + gameObject().name +
                             "': no checkable event '" + eventToAchieveName + "'");
        return;
    }
    if (achieveEventJustOnce && event->Achieved()) {
        return;
    }
    event->Achieve();
}

void AchieveCheckableEventOnShowCreditsView::StopListeningToView() {
    // The reference reads null once the view is destroyed, and there is then nothing to
    // unsubscribe from.
    if (View* view = view_.Get()) {
        view->OnShow().Remove(onShow_);
    }
    view_ = nullptr;
}

void AchieveCheckableEventOnShowCreditsView::OnDestroy() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartGame().Remove(onStartGame_);
    }
    StopListeningToView();
}

}  // namespace Zundrel::Views
