/*
 * Checks reactions whose result goes to the player or to a service: on-screen messages, review
 * requests and analytics records. The fixture holds recording fakes for those services, and its
 * helper wires them into a component, wakes it and runs one step, so a test can raise events
 * straight away. Most expectations compare the complete record, which reveals extra or repeated
 * calls as well as lost ones.
 */
#include "game/world/reactions/FeedbackReactions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/world/WorldFixture.h"
#include "tests/services/RecordingAnalytics.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "tests/ui/framework/Fakes.h"
#include "tests/ui/hud/FakeGameMessageView.h"

namespace Zundrel::Game::Environment {
namespace {

// Counts review requests and does nothing else. Both event accessors hand out the same event,
// which this class does not raise, so a listener waiting for it would hear nothing.
class CountingReviewManager final : public Services::IInAppReviewManager {
public:
    int shows = 0;
    Engine::Event<>& OnInitialize() override { return none_; }
    Engine::Event<>& OnShowEvent() override { return none_; }
    void Initialize() override {}
    void Show() override { ++shows; }

private:
    Engine::Event<> none_;
};

class FeedbackReactionsTest : public Testing::WorldFixture {
protected:
    template <class T>
    T& Reaction(const std::function<void(T&)>& setUp) {
        Engine::SceneObject& object = Dormant("Reaction");
        T& reaction = object.AddComponent<T>();
        setUp(reaction);
        Live(object);
        // This step lets the component finish starting before the caller raises its event.
        Frames(1);
        return reaction;
    }
    template <class T>
    T& Analytics(const std::string& eventName) {
        // Names and flags specific to one component are set on the returned reference after this
        // step, so they have to be values that are read only when the event arrives.
        return Reaction<T>([&](T& r) {
            r.checkableEventsProvider = &events;
            r.eventToCheckName = eventName;
            r.analyticsService = &analytics;
            r.settings = &settings;
        });
    }

    Services::Testing::RecordingAnalytics analytics;
    Zundrel::Testing::FakeSettings settings;
    CountingReviewManager review;
    Zundrel::Testing::FakeCanvasRoot canvas;
    Localization::Testing::FakeLocalizationService localization;
    Utils::Testing::FakeCancellationTokenProvider tokens;
};

TEST_F(FeedbackReactionsTest, TheTextReactionShowsTheLocalisedLineForItsDurationAtEveryAchieve) {
    auto& view = Object("Message").AddComponent<Views::Testing::FakeGameMessageView>();
    // The reaction is given the canvas and not the view, so the view must be listed here to be
    // found.
    canvas.views.push_back(&view);
    localization.table["drawer.open"] = "The drawer slides open";
    Reaction<ShowTextOnAchieveCheckableEvent>([&](ShowTextOnAchieveCheckableEvent& r) {
        r.checkableEventsProvider = &events;
        r.eventToCheckName = "DrawerOpened";
        r.messageText = "drawer.open";
        r.canvasRoot = &canvas;
        r.localizationService = &localization;
        r.cancellationTokenProvider = &tokens;
    });
    Achieve("DrawerOpened");
    Achieve("DrawerOpened");
    // The round brackets ask for two copies of the text, one for each achievement.
    EXPECT_EQ(view.messages, (std::vector<std::string>(2, "The drawer slides open")));
    EXPECT_EQ(view.durations, (std::vector<float>{10.0f, 10.0f}));
    EXPECT_EQ(view.colors[0].a, 0.0f);
}

TEST_F(FeedbackReactionsTest, TheReviewIsAskedAtEveryAchieveOrOnceForTheFirstOfSeveral) {
    Reaction<ShowInAppReviewOnAchieveCheckableEvent>([&](ShowInAppReviewOnAchieveCheckableEvent& r) {
        r.checkableEventsProvider = &events;
        r.eventToCheckName = "DrawerOpened";
        r.inAppReviewManager = &review;
    });
    Achieve("DrawerOpened");
    Achieve("DrawerOpened");
    EXPECT_EQ(review.shows, 2);

    // The first reaction is still listening to DrawerOpened. Clearing the count and using only A,
    // B and C keeps it out of this part.
    review.shows = 0;
    auto& any = Reaction<ShowInAppReviewOnAchieveAnyCheckableEvent>(
        [&](ShowInAppReviewOnAchieveAnyCheckableEvent& r) {
            r.checkableEventsProvider = &events;
            r.eventsToCheckName = {"A", "B", "C"};
            r.inAppReviewManager = &review;
        });
    for (const char* name : {"A", "B", "C", "A"}) {
        Achieve(name);
    }
    // Four achievements, with A raised twice, give one request because the first of them completes
    // the component.
    EXPECT_EQ(review.shows, 1);
    EXPECT_TRUE(any.showRateCompleted);
    world.Destroy(any.gameObject());
    Frames(1);
    // B was subscribed to but did not cause the request, so its handler has to be gone too.
    EXPECT_EQ(events.GetCheckableEvent("B")->OnAchieve().Count(), 0u);
}

TEST_F(FeedbackReactionsTest, AnalyticsOnAchieveSendOnceOrEveryTimeWithTheLivesOfThatMoment) {
    settings.difficulty = Zundrel::Data::DifficultyMode::Hard;
    settings.currentLifes = 3;
    auto& puzzle = Analytics<SendPuzleAnalyticsEventOnAchieveCheckableEvent>("SafeOpened");
    puzzle.puzzleName = "Safe";
    auto& every = Analytics<SendAnalyticsEventOnAchieveCheckableEvent>("DoorOpened");
    every.analyticsEventName = "Door";
    every.sendOnce = false;
    // No analytics name is given, so achieving this event must add nothing to the record.
    Analytics<SendAnalyticsEventOnAchieveCheckableEvent>("Unnamed");

    Achieve("SafeOpened");
    Achieve("DoorOpened");
    // Lowered between the two rounds. Door goes out with 3 lives and then with 2, so the value is
    // read at sending time. The puzzle keeps its default of sending once, which leaves three
    // records for five achievements.
    settings.currentLifes = 2;
    Achieve("SafeOpened");
    Achieve("DoorOpened");
    Achieve("Unnamed");
    EXPECT_EQ(analytics.events, (std::vector<std::string>{
                                    "PuzzleCompleted {PuzzleName=s:Safe, GameMode=mode:3, Lifes=i:3}",
                                    "Door {GameMode=mode:3, Lifes=i:3}",
                                    "Door {GameMode=mode:3, Lifes=i:2}",
                                }));
}

}  // namespace
}  // namespace Zundrel::Game::Environment
