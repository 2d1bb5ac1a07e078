/*
 * Checks how views show and hide, by reading alpha, activity, events, tasks and log lines at
 * chosen frames. Most tests take a view from HiddenView, start a show or hide and then step the
 * fixture's loop. A fade is linear and lasts four frames, so two frames bring a full one to alpha
 * 0.5 and four end it. Tasks are kept where their completion is checked and forgotten elsewhere.
 * Checks placed straight after a call, with no Frames between, prove that the effect came within
 * that call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/log/Log.h"
#include "ui/framework/interface/GameView.h"
#include "ui/framework/interface/ITransparentable.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Testing {
namespace {

using Views::GameView;
using Views::View;

// Writes what a view raises, with the alpha and activity it had then.
struct ViewTrace {
    // One entry for each event, in the order raised.
    std::vector<std::string> lines;
    void Watch(View& view) {
        // The handlers keep pointers to this trace and to the view and are not removed, so the
        // view must not raise these events after the trace has gone out of scope.
        view.OnShow().Add([this, &view] { Note("show", view); });
        view.OnHide().Add([this, &view] { Note("hide", view); });
    }
    void Note(const char* what, View& view) {
        // The text is built while the event is being raised, so it holds the state at that moment.
        // std::to_string writes six decimals, hence "alpha=0.000000" in the expected lines.
        lines.push_back(std::string(what) + " alpha=" + std::to_string(view.CanvasGroup()->alpha) +
                        (view.gameObject().activeSelf() ? " active" : " inactive"));
    }
};

// Does nothing itself; having it on a view's object is what changes the alpha the fade ends at.
class Transparentable final : public Engine::Component, public Views::ITransparentable {
public:
    void UpdateTransparency() override {}
};

class ViewTest : public ViewFixture {
protected:
    // A view that has passed its first frame: transparent and inactive.
    GameView& HiddenView(const std::string& name = "Panel") {
        GameView& view = MakeView<GameView>(name);
        // The first frame is what switches off a view that has not been shown.
        Frames(1);
        return view;
    }
    // Needs a view that has a canvas group, as the pointer is used unchecked.
    static float Alpha(const View& view) { return view.CanvasGroup()->alpha; }
};

TEST_F(ViewTest, ViewsBeginTransparentAndInactiveUnlessShownBeforeTheirFirstFrame) {
    GameView& hidden = MakeView<GameView>("Hidden");
    GameView& early = MakeView<GameView>("Early");
    // Shown before any frame has run, so the first frame must leave this view on while it switches
    // the other one off.
    early.Show({}).Forget();
    Frames(1);
    EXPECT_FALSE(hidden.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(hidden), 0.0f);
    EXPECT_FALSE(hidden.Visible());
    EXPECT_TRUE(early.gameObject().activeSelf());
    EXPECT_TRUE(early.Visible());
    Frames(4);
    EXPECT_FLOAT_EQ(Alpha(early), 1.0f);
}

TEST_F(ViewTest, ShowRaisesOnShowAsTheFadeStartsAndEnablesInputOnlyOnceItEnds) {
    GameView& view = HiddenView();
    view.Show({}).Forget();
    // The show is turned round at once and given four frames to settle, so the show under test
    // starts on a view that has been used before. The trace is attached afterwards and misses
    // these events.
    view.Hide({}).Forget();
    Frames(4);
    ViewTrace trace;
    trace.Watch(view);
    Engine::Task<> shown = view.Show({});
    EXPECT_TRUE(view.Visible());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"show alpha=0.000000 active"}));
    // From the start of the fade the view catches pointer events, but its controls do not react
    // until the fade ends.
    EXPECT_TRUE(view.CanvasGroup()->blocksRaycasts);
    EXPECT_FALSE(view.CanvasGroup()->interactable);
    Frames(2);
    EXPECT_NEAR(Alpha(view), 0.5f, 1e-4f);
    EXPECT_FALSE(shown.IsCompleted());
    Frames(2);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
    EXPECT_TRUE(view.CanvasGroup()->interactable);

    Engine::Task<> again = view.Show({});
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "an already shown view ends at once";
    EXPECT_EQ(trace.lines.size(), 1u) << "and raises no second OnShow";
}

TEST_F(ViewTest, HideRaisesOnHideAfterTheFadeAndBeforeTheObjectGoesOff) {
    GameView& view = HiddenView();
    view.Show({}).Forget();
    Frames(4);
    ViewTrace trace;
    trace.Watch(view);
    Engine::Task<> hidden = view.Hide({});
    // Visible turns false as soon as the hide is asked for, four frames before the object goes
    // off.
    EXPECT_FALSE(view.Visible());
    EXPECT_FALSE(view.CanvasGroup()->interactable);
    EXPECT_FALSE(view.CanvasGroup()->blocksRaycasts);
    // Three of the four frames leave the fade unfinished. The fourth ends it, raises OnHide and
    // then switches the object off, which is why the trace still says active.
    Frames(3);
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_TRUE(view.gameObject().activeSelf());
    Frames(1);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"hide alpha=0.000000 active"}));
    EXPECT_FALSE(view.gameObject().activeSelf());

    Engine::Task<> again = view.Hide({});
    EXPECT_TRUE(again.IsCompletedSuccessfully()) << "a hidden view ends at once";
    EXPECT_EQ(trace.lines.size(), 1u) << "and raises no second OnHide";
}

TEST_F(ViewTest, AHideDuringTheFadeInFadesOutFromWhereTheFadeInStopped) {
    GameView& view = HiddenView();
    ViewTrace trace;
    trace.Watch(view);
    Engine::Task<> shown = view.Show({});
    Frames(2);
    const float reached = Alpha(view);
    ASSERT_NEAR(reached, 0.5f, 1e-4f);
    Engine::Task<> hidden = view.Hide({});
    // No frame has run since the Hide, so the show's task ended inside that call.
    EXPECT_TRUE(shown.IsCompletedSuccessfully()) << "the show ends as its fade is killed";
    EXPECT_FALSE(view.CanvasGroup()->interactable) << "and does not make the group interactable";
    EXPECT_FLOAT_EQ(Alpha(view), reached);
    Frames(1);
    // The fade-out takes the full four frames whatever alpha it starts from: one frame takes a
    // quarter of 0.5, giving 0.375.
    EXPECT_NEAR(Alpha(view), reached - 0.25f * reached, 1e-4f) << "the fade-out starts at the reached alpha";
    Frames(3);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Alpha(view), 0.0f);
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_EQ(trace.lines,
              (std::vector<std::string>{"show alpha=0.000000 active", "hide alpha=0.000000 active"}));
}

TEST_F(ViewTest, AShowDuringTheFadeOutSkipsTheHidesClosingSteps) {
    GameView& previous = HiddenView("Previous");
    GameView& view = HiddenView();
    // Names the window that is to come back once this view has been hidden.
    view.Show(&previous, {}).Forget();
    Frames(4);
    // The previous window is hidden first, so that it would be noticed if the interrupted hide
    // showed it.
    previous.Hide({}).Forget();
    Frames(4);
    ASSERT_FALSE(previous.Visible());
    ViewTrace trace;
    trace.Watch(view);
    Engine::Task<> hidden = view.Hide({});
    Frames(2);
    const float reached = Alpha(view);
    ASSERT_NEAR(reached, 0.5f, 1e-4f);
    Engine::Task<> shown = view.Show({});
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_FALSE(previous.Visible()) << "the previous window is not shown by an interrupted hide";
    Frames(1);
    // The new fade covers the remaining way in four frames: from 0.5, one frame adds a quarter of
    // 0.5, giving 0.625.
    EXPECT_NEAR(Alpha(view), reached + 0.25f * (1.0f - reached), 1e-4f);
    Frames(3);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(view.CanvasGroup()->interactable);
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"show alpha=0.500000 active"})) << "no OnHide";
}

TEST_F(ViewTest, HandlersThatTurnTheViewAroundAtOnceLeaveItInTheirState) {
    GameView& view = HiddenView();
    // Hidden again by an OnShow handler: the show must not await the hide's fade as its own.
    const Engine::EventHandle hideAtOnce = view.OnShow().Add([&view] { view.Hide({}).Forget(); });
    Engine::Task<> shown = view.Show({});
    // Removed before the next part, where the same handler would hide the view again.
    view.OnShow().Remove(hideAtOnce);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    Frames(4);
    EXPECT_FALSE(view.Visible());
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_FALSE(view.CanvasGroup()->interactable);

    // Shown again by an OnHide handler: the hide must not switch it off under the new show.
    view.Show({}).Forget();
    Frames(4);
    const Engine::EventHandle showAgain = view.OnHide().Add([&view] { view.Show({}).Forget(); });
    view.Hide({}).Forget();
    // The hide ends in the fourth of these frames and its OnHide handler starts the new show
    // there. The four frames after the removal let that show finish.
    Frames(4);
    view.OnHide().Remove(showAgain);
    Frames(4);
    EXPECT_TRUE(view.Visible());
    EXPECT_TRUE(view.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(view), 1.0f);
    EXPECT_TRUE(view.CanvasGroup()->interactable);
}

TEST_F(ViewTest, AFadeStartedDuringAPauseRunsOnUnscaledTimeAndOneStartedBeforeStopsWithTheGame) {
    GameView& early = HiddenView("Early");
    GameView& paused = HiddenView("Paused");
    Engine::Task<> earlyShow = early.Show({});
    // One frame takes the early fade to a quarter before the pause, so three more are enough after
    // Resume.
    Frames(1);
    Pause();
    // The time a fade runs on is chosen when it starts, so this one moves during the pause while
    // the early one stands still.
    Engine::Task<> pausedShow = paused.Show({});
    const float frozen = Alpha(early);
    Frames(4);
    EXPECT_TRUE(pausedShow.IsCompletedSuccessfully()) << "ends although game time stands still";
    EXPECT_FLOAT_EQ(Alpha(paused), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(early), frozen);
    EXPECT_FALSE(earlyShow.IsCompleted());
    Resume();
    Frames(3);
    EXPECT_TRUE(earlyShow.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(Alpha(early), 1.0f);
}

TEST_F(ViewTest, ATransparentableViewFadesInToOneMinusTheTransparency) {
    struct Case {
        float transparency;
        float alpha;
    };
    for (const Case c : {Case{0.3f, 0.7f}, Case{0.0f, 1.0f}}) {
        settings.transparency = c.transparency;
        GameView& view = HiddenView("Control");
        // Added after the view's first frame, so the view has to notice it later than that, in
        // time for the fade. A transparency of 0.3 then ends at 1 - 0.3 = 0.7.
        view.gameObject().AddComponent<Transparentable>();
        view.Show({}).Forget();
        Frames(4);
        EXPECT_NEAR(Alpha(view), c.alpha, 1e-5f) << "transparency " << c.transparency;
    }
    GameView& plain = HiddenView("Plain");
    // The loop above left the transparency at 0, which would end at alpha 1 for any view. With 0.3
    // the check can tell a plain view from a transparentable one.
    settings.transparency = 0.3f;
    plain.Show({}).Forget();
    Frames(4);
    EXPECT_FLOAT_EQ(Alpha(plain), 1.0f) << "without a transparentable the fade ends opaque";
}

TEST_F(ViewTest, CancellingTheTokenStopsTheFadeButNotTheClosingSteps) {
    GameView& previous = HiddenView("Previous");
    GameView& view = HiddenView();
    Engine::CancellationTokenSource showToken;
    Engine::Task<> shown = view.Show(&previous, showToken.Token());
    Frames(2);
    // Cancelling ends the task within this call, and the alpha stays where the fade had got to.
    showToken.Cancel();
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(view.Visible());
    EXPECT_TRUE(view.CanvasGroup()->interactable) << "a cancelled show still makes the view usable";
    const float stopped = Alpha(view);
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(view), stopped);

    Engine::CancellationTokenSource hideToken;
    ViewTrace trace;
    trace.Watch(view);
    Engine::Task<> hidden = view.Hide(hideToken.Token());
    Frames(1);
    // OnHide, switching the object off and showing the previous window all happen inside this
    // call, after only one frame of the fade.
    hideToken.Cancel();
    EXPECT_EQ(trace.lines.size(), 1u) << "OnHide is still raised";
    EXPECT_FALSE(view.gameObject().activeSelf());
    EXPECT_TRUE(previous.Visible()) << "and the previous window shown";
    Frames(4);
    EXPECT_TRUE(hidden.IsCompleted());
}

TEST_F(ViewTest, ThePreviousWindowIsShownAfterEveryCompletedHideUntilItIsDestroyed) {
    GameView& previous = HiddenView("Previous");
    GameView& view = HiddenView();
    view.Show(&previous, {}).Forget();
    Frames(4);
    // The second round shows the view without naming a previous window, so it passes only if the
    // view still remembers the one from the first show.
    for (int round = 0; round < 2; ++round) {
        view.Hide({}).Forget();
        Frames(4);
        EXPECT_TRUE(previous.Visible()) << "hide " << round;
        // Hidden again so that the next round can see it come back. Ten frames are more than
        // enough for both fades.
        previous.Hide({}).Forget();
        view.Show({}).Forget();
        Frames(10);
    }
    world.Destroy(previous.gameObject());
    // The view still holds the window it was given when the hide below comes to its closing steps.
    Frames(1);
    view.Hide({}).Forget();
    Frames(4);
    EXPECT_FALSE(view.gameObject().activeSelf()) << "a destroyed previous window is skipped, not used";
}

TEST_F(ViewTest, TheHighlightPulsesTheRectAndSwitchingItOffResetsTheScale) {
    GameView& view = HiddenView();
    Engine::SceneObject& badge = world.CreateObject("Badge", &view.gameObject());
    auto& rect = badge.AddComponent<Engine::RectTransform>();
    view.highLightRectTransform = &rect;
    view.Show({}).Forget();
    // Lets the fade finish first, so that the count below covers the pulse alone.
    Frames(4);
    view.SetHighLight(true);
    view.SetHighLight(true);
    EXPECT_EQ(tweens.ActiveCount(), 1) << "one pulse at a time";
    Frames(10);
    EXPECT_GT(rect.transform().localScale().x, 1.0f);
    view.SetHighLight(false);
    EXPECT_EQ(rect.transform().localScale(), Engine::Vector3(1.0f));
    // A pulse that was still running would move the scale away from 1 within these frames.
    Frames(3);
    EXPECT_EQ(rect.transform().localScale(), Engine::Vector3(1.0f)) << "the pulse is gone";

    view.SetHighLight(true);
    Frames(3);
    // The scale is checked before the next frame, so the reset belongs to the start of the hide
    // and not to its end.
    view.Hide({}).Forget();
    EXPECT_EQ(rect.transform().localScale(), Engine::Vector3(1.0f)) << "hiding switches the highlight off";
    Frames(4);

    // The badge still exists and its scale is 1, so any pulse on it would show up.
    view.highLightRectTransform = nullptr;
    view.Show({}).Forget();
    view.SetHighLight(true);
    Frames(6);
    EXPECT_EQ(rect.transform().localScale(), Engine::Vector3(1.0f)) << "without a rect nothing pulses";
}

TEST_F(ViewTest, TraceLinesFollowTheLogSwitchExceptTheMissingCanvasGroup) {
    Engine::CaptureSink log;
    GameView& quiet = HiddenView("Quiet");
    quiet.Show({}).Forget();
    Frames(4);
    EXPECT_TRUE(log.records.empty());

    // Made without HiddenView because the log switch has to be on before the first frame, which
    // writes the first of the expected lines.
    GameView& loud = MakeView<GameView>("Loud");
    loud.logEnabled = true;
    Frames(1);
    loud.Show({}).Forget();
    Frames(4);
    loud.Hide({}).Forget();
    Frames(4);
    std::vector<std::string> lines;
    for (const auto& r : log.records) {
        lines.push_back(r.message);
    }
    // The whole list is compared, so wording and order both count. Activation is logged between
    // the two tween lines of the show, and deactivation comes last in the hide.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "DESACTIVAR Loud", "Show View Loud", "Show View before Tween Loud, Paused = False",
                         "ACTIVAR Loud", "Show View after Tween Loud, Paused = False", "Hide View Loud",
                         "Hide View before Tween Loud, Paused = False",
                         "Hide View after Tween Loud, Paused = False", "DESACTIVAR Loud, Paused = False"}));

    log.Clear();
    GameView& bare = HiddenView("Bare");
    // The log switch is off for this view, yet the message must appear. The show then finds the
    // group on the object and puts it back.
    bare.SetCanvasGroup(nullptr);
    bare.Show({}).Forget();
    EXPECT_TRUE(log.Contains("Canvas null en Bare"));
    EXPECT_EQ(bare.CanvasGroup(), bare.GetComponent<Engine::CanvasGroup>()) << "taken from the object";
    Frames(4);
}

TEST_F(ViewTest, AViewWithoutACanvasGroupShowsAndHidesWithoutFading) {
    Engine::CaptureSink log;
    // Put together by hand because MakeView adds a canvas group to each view.
    Engine::SceneObject& object = world.CreateObject("NoGroup", root);
    object.AddComponent<Engine::RectTransform>();
    auto& view = object.AddComponent<GameView>();
    container.Inject(view);
    Frames(1);
    Engine::Task<> shown = view.Show({});
    // With no group there is nothing to fade, so show and hide both end within their calls and
    // still switch the object on and off.
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(object.activeSelf());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "'NoGroup' has no CanvasGroup"));
    Engine::Task<> hidden = view.Hide({});
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(object.activeSelf());
}

// Adds nothing to GameView; it gives the lookup a second type to tell apart.
class PausePanel final : public GameView {};

TEST_F(ViewTest, GetFirstViewOfTypeReturnsTheEarliestMatchInListOrder) {
    GameView& first = HiddenView("First");
    PausePanel& second = MakeView<PausePanel>("Second");
    PausePanel& third = MakeView<PausePanel>("Third");
    std::vector<Engine::Ref<View>> views{&first, &second, &third};
    using UI::Utilities::ViewExtensions;
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<PausePanel>(views), &second);
    // A PausePanel is a GameView too, so all three entries match and the list order decides.
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<GameView>(views), &first);
    // No entry has this type, so the result is null.
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<Views::ITransparentable>(views), nullptr);
    // The list itself is not changed: the entry for the destroyed view stays in it and the search
    // has to pass over it.
    world.Destroy(second.gameObject());
    Frames(1);
    EXPECT_EQ(ViewExtensions::GetFirstViewOfType<PausePanel>(views), &third)
        << "destroyed entries are skipped";
}

}  // namespace
}  // namespace Zundrel::Testing
