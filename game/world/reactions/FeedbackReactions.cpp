/*
 * Turns achievements into things shown or reported outside the level: a HUD message, the review
 * prompt, an analytics record. The base class's subscription calls the handlers, except for the
 * reaction to several events, which holds one subscription per name and shares a single flag among
 * them. A missing service, view or canvas makes a handler do less or nothing; no error is logged
 * here.
 */
#include "game/world/reactions/FeedbackReactions.h"

#include <memory>

#include "engine/core/Math.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Environment {

void ShowTextOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (canvasRoot == nullptr) {
        return;
    }
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        return;
    }
    const std::string text =
        localizationService != nullptr ? localizationService->GetLocalizedText(messageText) : messageText;
    Engine::CancellationToken token = cancellationTokenProvider != nullptr
                                          ? cancellationTokenProvider->GetToken()
                                          : Engine::CancellationToken();
    // Forget lets the handler return without waiting for the message to end.
    view->ShowMessage(text, duration, std::move(token), Engine::Color{0.0f, 0.0f, 0.0f, 0.0f}).Forget();
}

void ShowInAppReviewOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    if (inAppReviewManager != nullptr) {
        inAppReviewManager->Show();
    }
}

void ShowInAppReviewOnAchieveAnyCheckableEvent::Start() {
    if (checkableEventsProvider == nullptr) {
        return;
    }
    for (const std::string& name : eventsToCheckName) {
        // A shared subscription would drop the previous event at each Add. The pointer is needed
        // because the type can be neither copied nor moved, which a growing vector requires.
        auto subscription = std::make_unique<CheckableEventSubscription>();
        subscription->Add(checkableEventsProvider->GetCheckableEvent(name), [this] { OnAchieved(); });
        subscriptions_.push_back(std::move(subscription));
    }
}

void ShowInAppReviewOnAchieveAnyCheckableEvent::OnAchieved() {
    if (showRateCompleted) {
        return;
    }
    // Set before Show, so an achievement raised from within that call stops at the check above.
    showRateCompleted = true;
    if (inAppReviewManager != nullptr) {
        inAppReviewManager->Show();
    }
}

void SendAnalyticsEventOnAchieveCheckableEvent::EventCheckableOnAchieve() {
    // An empty name leaves sent untouched.
    if (analyticsEventName.empty() || (sent && sendOnce)) {
        return;
    }
    sent = true;
    Services::AnalyticsData data;
    // For a puzzle the order becomes PuzzleName, GameMode, Lifes; without settings only PuzzleName
    // is sent.
    AddLeadingParameters(data);
    if (settings != nullptr) {
        data.emplace_back("GameMode", settings->DifficultyMode());
        data.emplace_back("Lifes", settings->CurrentGameLifes());
    }
    if (analyticsService != nullptr) {
        analyticsService->CustomEvent(analyticsEventName, data);
    }
}

}  // namespace Zundrel::Game::Environment
