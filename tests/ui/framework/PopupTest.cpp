/*
 * Tests how the basic popups wait for an answer: which press counts, when the wait ends and when
 * the popup hides. A show starts the fade-in, a press completes the open waits at once, and the
 * fade-out runs on after that for four frames. Most cases therefore look at the popup twice, right
 * after the press and again after Frames(4). Taps go through the pointer path and need the
 * finished fade-in, while onClick.Invoke reaches the listeners at any moment. The later tests
 * cover the presenter, translated messages and the canvas root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "ui/framework/popups/PopupAcceptCancelMessageView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"
#include "ui/framework/popups/PopupAcceptView.h"
#include "ui/framework/popups/PopupPresenter.h"
#include "ui/framework/views/CanvasRoot.h"

namespace Zundrel::Testing {
namespace {

using Views::PopupAcceptCancelView;
using Views::PopupAcceptView;

class PopupTest : public ViewFixture {
protected:
    // A popup past its first frame, with accept at (100, 100) and cancel at (300, 100).
    template <class T>
    T& MakePopup(const std::string& name = "Popup") {
        T& popup = MakeView<T>(name);
        popup.acceptButton = &MakeButton("Accept", popup.gameObject(), 100, 100);
        // Decided at compile time, so popups with only an accept button can use the same helper.
        if constexpr (requires { &T::cancelButton; }) {
            popup.cancelButton = &MakeButton("Cancel", popup.gameObject(), 300, 100);
        }
        Frames(1);
        return popup;
    }
    // Call it once per popup: a second call would record every answer and every hide twice.
    void Watch(PopupAcceptCancelView& popup) {
        popup.OnAcceptOrCancelEvent().Add([this](bool answer) { answers.push_back(answer); });
        popup.OnHide().Add([this] { ++hides; });
    }
    // The fade-in has ended, so the buttons take taps.
    void FadeIn() { Frames(4); }

    // Answers in the order the event was raised, one entry for each wait rather than for each
    // press.
    std::vector<bool> answers;
    int hides = 0;
};

// Answers twice in a row: the second wait begins as soon as the first has its answer.
Engine::Task<> AskTwice(PopupAcceptCancelView& popup, std::vector<bool>& results) {
    // The first result is stored and the second wait begun in one go when the press resumes this
    // coroutine. The popup and the vector are held by reference and must outlive the task.
    results.push_back(co_await popup.ShowAndWaitForAcceptOrCancel({}));
    results.push_back(co_await popup.ShowAndWaitForAcceptOrCancel({}));
}

TEST_F(PopupTest, TheButtonPressedIsTheAnswer) {
    struct Case {
        const char* button;
        bool answer;
    };
    for (const Case c : {Case{"Accept", true}, Case{"Cancel", false}}) {
        // A new popup for each case keeps the listeners of the last round out of the recorded
        // answers.
        auto& popup = MakePopup<PopupAcceptCancelView>(c.button);
        answers.clear();
        Watch(popup);
        Engine::Task<bool> wait = popup.ShowAndWaitForAcceptOrCancel({});
        FadeIn();
        EXPECT_FALSE(wait.IsCompleted());
        Tap(c.answer ? *popup.acceptButton : *popup.cancelButton);
        ASSERT_TRUE(wait.IsCompletedSuccessfully()) << c.button;
        EXPECT_EQ(wait.Result(), c.answer);
        EXPECT_EQ(answers, std::vector<bool>{c.answer});
        // The next popup puts its buttons at the same positions, so this one has to be gone before
        // the next tap.
        Frames(4);
    }
}

TEST_F(PopupTest, TheFirstPressWinsAndLaterPressesReachNoListenerOfTheCall) {
    auto& popup = MakePopup<PopupAcceptCancelView>();
    int editorCalls = 0;
    popup.acceptButton->onClick.AddPersistentListener([&editorCalls] { ++editorCalls; });
    Watch(popup);
    Engine::Task<bool> wait = popup.ShowAndWaitForAcceptOrCancel({});
    FadeIn();
    Tap(*popup.acceptButton);
    // The cancel button was never pressed before, yet its listener must be gone too: the accept
    // press clears both buttons. Otherwise this call would add a second, contrary answer.
    popup.cancelButton->onClick.Invoke();  // before the fade-out has ended
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(popup.acceptButton->onClick.runtimeListenerCount(), 0u);
    EXPECT_EQ(popup.cancelButton->onClick.runtimeListenerCount(), 0u);
    Frames(4);
    popup.acceptButton->onClick.Invoke();
    EXPECT_EQ(answers.size(), 1u) << "presses after the answer do nothing";
    // The two calls are the tap and the later Invoke.
    EXPECT_EQ(editorCalls, 2) << "the editor's listener stays";
}

TEST_F(PopupTest, APressDuringTheFadeInCounts) {
    auto& popup = MakePopup<PopupAcceptCancelView>();
    Engine::Task<bool> wait = popup.ShowAndWaitForAcceptOrCancel({});
    Frames(1);
    ASSERT_LT(popup.CanvasGroup()->alpha, 1.0f);
    // The button is called directly, because a tap would not reach it during the fade-in.
    popup.cancelButton->onClick.Invoke();
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.Result());
    Frames(4);
}

// The token governs the fade and not the question. After the cancel the alpha stays where it was,
// the popup still counts as visible and the tap gets through. A caller that cancels must not
// expect its wait to return by itself.
TEST_F(PopupTest, CancellingTheTokenStopsTheFadeButOnlyAPressEndsTheWait) {
    auto& popup = MakePopup<PopupAcceptCancelView>();
    Engine::CancellationTokenSource source;
    Engine::Task<bool> wait = popup.ShowAndWaitForAcceptOrCancel(source.Token());
    Frames(2);
    source.Cancel();
    const float stopped = popup.CanvasGroup()->alpha;
    Frames(10);
    EXPECT_FLOAT_EQ(popup.CanvasGroup()->alpha, stopped);
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_TRUE(popup.Visible());
    Tap(*popup.acceptButton);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.Result());
}

// Separates two moments that are easy to mix up. Visible() turns false at the press, while the
// alpha is still 1; OnHide is raised and the object switched off only when the fade-out has ended.
TEST_F(PopupTest, TheWaitEndsAtThePressWhileThePopupStillFadesOut) {
    auto& popup = MakePopup<PopupAcceptCancelView>();
    Watch(popup);
    Engine::Task<bool> wait = popup.ShowAndWaitForAcceptOrCancel({});
    FadeIn();
    Tap(*popup.acceptButton);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(popup.Visible());
    EXPECT_FLOAT_EQ(popup.CanvasGroup()->alpha, 1.0f);
    EXPECT_EQ(hides, 0);
    Frames(4);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

// Two calls on one popup give one show, one press and one hide, but two answers, as each call
// raises the event for itself. A listener that counts events must not take them for presses.
TEST_F(PopupTest, OverlappingWaitsShareOnePressAndThePopupHidesOnce) {
    auto& popup = MakePopup<PopupAcceptCancelView>();
    Watch(popup);
    int shows = 0;
    popup.OnShow().Add([&shows] { ++shows; });
    Engine::Task<bool> first = popup.ShowAndWaitForAcceptOrCancel({});
    Engine::Task<bool> second = popup.ShowAndWaitForAcceptOrCancel({});
    EXPECT_EQ(shows, 1) << "the second show finds the popup shown";
    FadeIn();
    Tap(*popup.cancelButton);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.Result());
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(answers, (std::vector<bool>{false, false})) << "each call raises the event once";
    Frames(4);
    EXPECT_EQ(hides, 1);
}

TEST_F(PopupTest, ACallerWhoAsksAgainAtOnceIsNotLeftWithAHiddenPopup) {
    auto& popup = MakePopup<PopupAcceptCancelView>();
    std::vector<bool> results;
    // The asker has to start before the other wait. Its first wait is then answered first, and its
    // second one is already open when the other wait ends, which is the moment the popup could
    // wrongly be hidden.
    Engine::Task<> asker = AskTwice(popup, results);
    Engine::Task<bool> other = popup.ShowAndWaitForAcceptOrCancel({});
    FadeIn();
    // Answers the asker's first wait and the other wait; the asker's second wait begins in between.
    Tap(*popup.acceptButton);
    EXPECT_TRUE(other.IsCompleted());
    EXPECT_EQ(results, std::vector<bool>{true});
    Frames(4);
    EXPECT_TRUE(popup.Visible()) << "the asker's second wait keeps the popup up";
    EXPECT_TRUE(popup.gameObject().activeSelf());
    EXPECT_TRUE(popup.CanvasGroup()->interactable);
    // The question is still open four frames after the first press, so a real tap shows that the
    // buttons work and not just that the popup is drawn.
    Tap(*popup.cancelButton);
    EXPECT_TRUE(asker.IsCompletedSuccessfully());
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    Frames(4);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

// With a single button there is no result to hand back; the end of the wait is the answer.
TEST_F(PopupTest, TheAcceptPopupEndsAtTheAcceptPress) {
    auto& popup = MakePopup<PopupAcceptView>();
    int accepts = 0;
    popup.OnAcceptEvent().Add([&accepts] { ++accepts; });
    Engine::Task<> wait = popup.ShowAndWaitToAccept({});
    FadeIn();
    EXPECT_FALSE(wait.IsCompleted());
    Tap(*popup.acceptButton);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(popup.Visible());
    EXPECT_EQ(accepts, 0) << "nothing raises OnAcceptEvent";
    EXPECT_EQ(popup.acceptButton->onClick.runtimeListenerCount(), 0u);
    Frames(4);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

// Counts the refreshes in place of filling in a popup.
class CountingPresenter final : public Views::PopupAcceptCancelPresenter {
public:
    void UpdatePopup() override { ++updates; }
    int updates = 0;
};

TEST_F(PopupTest, APresenterRefreshesItsPopupOnEveryShowUntilItIsDestroyed) {
    auto& popup = MakePopup<PopupAcceptCancelView>();
    Engine::SceneObject& holder = world.CreateObject("Presenter");
    // The component is added to an inactive object so that its view is set before activation.
    holder.SetActive(false);
    auto& presenter = holder.AddComponent<CountingPresenter>();
    presenter.view = &popup;
    holder.SetActive(true);
    for (int round = 1; round <= 2; ++round) {
        Engine::Task<bool> wait = popup.ShowAndWaitForAcceptOrCancel({});
        // Checked straight after the call, so the refresh has to happen during the show and not a
        // frame later.
        EXPECT_EQ(presenter.updates, round);
        popup.acceptButton->onClick.Invoke();
        Frames(5);
    }
    world.Destroy(holder);
    Frames(1);
    popup.ShowAndWaitForAcceptOrCancel({}).Forget();
    // The test adds no OnShow listener of its own, so a count of zero means the presenter's has
    // been removed. The presenter went with its holder and is not touched again.
    EXPECT_EQ(popup.OnShow().Count(), 0u) << "the presenter let go of the popup";
    popup.acceptButton->onClick.Invoke();
    Frames(5);
}

TEST_F(PopupTest, TheMessagePopupShowsTheTranslationsOfItsKeys) {
    localization.table = {{"title.quit", "Leave?"}, {"msg.quit", "Your progress is lost."}};
    auto& popup = MakePopup<Vorn::UI::Views::PopupAcceptCancelMessageView>();
    popup.titleText = &MakeText("Title", popup.gameObject());
    popup.messageText = &MakeText("Message", popup.gameObject());
    Engine::Task<bool> wait = popup.ShowMessageAndWaitForAcceptOrCancel("title.quit", "msg.quit", {});
    EXPECT_EQ(popup.titleText->text, "Leave?");
    EXPECT_EQ(popup.messageText->text, "Your progress is lost.");
    FadeIn();
    Tap(*popup.acceptButton);
    EXPECT_TRUE(wait.Result());
    Frames(4);

    Engine::Task<bool> untranslated = popup.ShowMessageAndWaitForAcceptOrCancel("", "msg.none", {});
    EXPECT_EQ(popup.titleText->text, "");
    // A key without a translation is shown with a marker behind it, while an empty key gives an
    // empty text. Both replace what the previous message left.
    EXPECT_EQ(popup.messageText->text, "msg.none - NT -");
    popup.cancelButton->onClick.Invoke();
    EXPECT_FALSE(untranslated.Result());
    Frames(4);
}

TEST_F(PopupTest, TheCanvasRootHidesTheCrosshairWhenCreatedAndListsItsViews) {
    auto& popup = MakePopup<PopupAcceptView>();
    Engine::SceneObject& holder = world.CreateObject("CanvasRoot");
    holder.SetActive(false);
    auto& canvasRoot = holder.AddComponent<Views::CanvasRoot>();
    Engine::SceneObject& crosshair = world.CreateObject("CenterPoint", &holder);
    canvasRoot.centerPoint = &crosshair.AddComponent<Engine::RectTransform>();
    auto& image = crosshair.AddComponent<Engine::Image>();
    canvasRoot.gameViews = {&popup};
    // The centre point and the views are set before this line, because activation is what hides
    // the crosshair.
    holder.SetActive(true);
    EXPECT_FALSE(image.enabled());
    EXPECT_TRUE(crosshair.activeSelf()) << "only the image goes off";
    canvasRoot.ShowCenterPoint();
    EXPECT_TRUE(image.enabled());
    canvasRoot.HideCenterPoint();
    EXPECT_FALSE(image.enabled());
    ASSERT_EQ(canvasRoot.GameViews().size(), 1u);
    EXPECT_EQ(canvasRoot.GameViews()[0].Get(), &popup);
    EXPECT_EQ(canvasRoot.CenterPoint(), crosshair.GetComponent<Engine::RectTransform>());
}

}  // namespace
}  // namespace Zundrel::Testing
