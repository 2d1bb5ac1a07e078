#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "foundation/interface/ISettings.h"
#include "game/world/reactions/CheckableEventListener.h"
#include "services/interface/IAnalyticsService.h"
#include "services/interface/IInAppReviewManager.h"
#include "ui/framework/interface/ICanvasRoot.h"

// Milestones of the level told to the player or the makers: a text, the store's review prompt, analytics.
namespace Zundrel::Game::Environment {

// Shows a localised line on the HUD message view at every achievement.
class ShowTextOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    std::string messageText;                                                 // localisation key
    float duration = 10.0f;                                                  // seconds
    Views::ICanvasRoot* canvasRoot = nullptr;                                // injected
    Localization::ILocalizationService* localizationService = nullptr;       // injected
    Utils::ICancellationTokenProvider* cancellationTokenProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("messageText", &ShowTextOnAchieveCheckableEvent::messageText);
        f.Field("duration", &ShowTextOnAchieveCheckableEvent::duration, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&ShowTextOnAchieveCheckableEvent::canvasRoot);
        f.Inject(&ShowTextOnAchieveCheckableEvent::localizationService);
        f.Inject(&ShowTextOnAchieveCheckableEvent::cancellationTokenProvider);
    }

    void EventCheckableOnAchieve() override;
};

// Asks for the store's review prompt at every achievement.
class ShowInAppReviewOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    Services::IInAppReviewManager* inAppReviewManager = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&ShowInAppReviewOnAchieveCheckableEvent::inAppReviewManager);
    }

    void EventCheckableOnAchieve() override;
};

// Asks for the review prompt once, at the first achievement of any of its events.
class ShowInAppReviewOnAchieveAnyCheckableEvent final : public Engine::Component {
public:
    std::vector<std::string> eventsToCheckName;
    bool showRateCompleted = false;
    Services::IInAppReviewManager* inAppReviewManager = nullptr;                   // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventsToCheckName", &ShowInAppReviewOnAchieveAnyCheckableEvent::eventsToCheckName);
        f.Field("showRateCompleted", &ShowInAppReviewOnAchieveAnyCheckableEvent::showRateCompleted);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowInAppReviewOnAchieveAnyCheckableEvent::inAppReviewManager);
        f.Inject(&ShowInAppReviewOnAchieveAnyCheckableEvent::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override { subscriptions_.clear(); }

private:
    void OnAchieved();

    std::vector<std::unique_ptr<CheckableEventSubscription>> subscriptions_;
};

// Sends a custom analytics event with the difficulty and the lives left, once unless sendOnce is off.
class SendAnalyticsEventOnAchieveCheckableEvent : public OnAchieveCheckableEventReaction {
public:
    std::string analyticsEventName;
    bool sendOnce = true;
    bool sent = false;
    Services::IAnalyticsService* analyticsService = nullptr;  // injected
    Data::ISettings* settings = nullptr;                      // injected

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("analyticsEventName", &SendAnalyticsEventOnAchieveCheckableEvent::analyticsEventName);
        f.Field("sendOnce", &SendAnalyticsEventOnAchieveCheckableEvent::sendOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&SendAnalyticsEventOnAchieveCheckableEvent::analyticsService);
        f.Inject(&SendAnalyticsEventOnAchieveCheckableEvent::settings);
    }

    void EventCheckableOnAchieve() override;

protected:
    // What goes before "GameMode" and "Lifes".
    virtual void AddLeadingParameters(Services::AnalyticsData& /*data*/) const {}
};

// The same for a solved puzzle, with "PuzzleName" first.
class SendPuzleAnalyticsEventOnAchieveCheckableEvent final
    : public SendAnalyticsEventOnAchieveCheckableEvent {
public:
    std::string puzzleName;

    SendPuzleAnalyticsEventOnAchieveCheckableEvent() { analyticsEventName = "PuzzleCompleted"; }

    template <class F>
    static void DeclareFields(F& f) {
        SendAnalyticsEventOnAchieveCheckableEvent::DeclareFields(f);
        f.Field("puzzleName", &SendPuzleAnalyticsEventOnAchieveCheckableEvent::puzzleName);
    }

protected:
    void AddLeadingParameters(Services::AnalyticsData& data) const override {
        data.emplace_back("PuzzleName", puzzleName);
    }
};

}  // namespace Zundrel::Game::Environment
