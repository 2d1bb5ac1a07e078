/*
 * Tests the message box, the question popup with its delayed cancel button, and the component that
 * turns an achievement into a popup. Each fixture builds its view by hand on top of ViewFixture,
 * fills in the fields an editor would set, and then drives it with frames, taps or direct button
 * calls. The message box ends its wait only once it has faded out, whereas the question popup ends
 * it at the press, so the tests place their frame steps differently. Four frames are enough for a
 * fade in either direction, and most tests step them at the end to let the popup hide.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/framework/messages/PopupAcceptMessageView.h"
#include "ui/framework/messages/PopupMessageActivator.h"
#include "ui/framework/messages/PopupUIView.h"
#include "ui/framework/popups/PopupAcceptCancelMessageView.h"
#include "ui/framework/views/CanvasRoot.h"

namespace Zundrel::Testing {
namespace {

using Views::PopupAcceptMessageView;
using Views::PopupUIView;
using Keys = std::optional<std::vector<std::string>>;

// Wraps the keys in a filled optional. A bare Keys() stands for no list at all, which the box
// treats differently: it leaves the message untouched.
Keys List(std::vector<std::string> keys) {
    return Keys(std::move(keys));
}

// Builds a box whose title, message and filler can be switched on and off separately, so a test
// can tell an empty text from a hidden one.
class MessageBoxTest : public ViewFixture {
protected:
    MessageBoxTest() {
        // "t.none" is a known key whose translation is empty, so a title can come out empty
        // although a key was given.
        localization.table = {{"k1", "First"}, {"k2", "Second"},  {"k3", "Third"},
                              {"t.none", ""},  {"t.hi", "Hello"}, {"m.hi", "Welcome"}};
        box = &MakeView<PopupAcceptMessageView>("MessageBox");
        Engine::SceneObject& object = box->gameObject();
        box->layout = &object.AddComponent<Engine::VerticalLayoutGroup>();
        box->title = &MakeText("Title", object);
        box->message = &MakeText("Message", object);
        box->emptySpace = &world.CreateObject("EmptySpace", &object);
        box->acceptButton = &MakeButton("Accept", object, 100, 100);
        // Kept where the taps go; the layout arranges the texts.
        box->acceptButton->gameObject().AddComponent<Engine::LayoutElement>().ignoreLayout = true;
        Frames(1);
    }
    bool TitleShown() const { return box->title->gameObject().activeSelf(); }
    bool MessageShown() const { return box->message->gameObject().activeSelf(); }
    bool FillerShown() const { return box->emptySpace->activeSelf(); }
    // Waits out the fade-in, as the button takes no taps before that. On return the fade-out has
    // only begun, so a caller that needs the wait to end has to step four more frames.
    void Accept() {
        Frames(4);
        Tap(*box->acceptButton);
    }

    PopupAcceptMessageView* box = nullptr;
};

TEST_F(MessageBoxTest, AListOfKeysShowsOneTranslationPerLine) {
    // The lines are joined with a break between them and none after the last.
    Engine::Task<> wait = box->ShowAndWaitToAccept(List({"k1", "k2", "k3"}), {});
    EXPECT_EQ(box->message->text, "First\nSecond\nThird");
    Accept();
    Frames(4);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(MessageBoxTest, AnEmptyTitleGivesWayToTheFiller) {
    Engine::Task<> untitled = box->ShowAndWaitToAccept("t.none", "m.hi", {});
    EXPECT_FALSE(TitleShown());
    EXPECT_TRUE(FillerShown());
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(box->message->text, "Welcome");
    Accept();
    // The box has to be fully hidden here, so that the second call starts from a fresh show and
    // has to bring the title back itself.
    Frames(4);
    Engine::Task<> titled = box->ShowAndWaitToAccept("t.hi", "m.hi", {});
    EXPECT_TRUE(TitleShown());
    EXPECT_EQ(box->title->text, "Hello");
    EXPECT_FALSE(FillerShown());
    Accept();
    Frames(4);
    EXPECT_TRUE(titled.IsCompleted());
}

// Follows one box through several calls, since what one call leaves behind is the starting point
// of the next. The texts are emptied when a wait ends, and their objects are switched on again
// even though they are empty.
TEST_F(MessageBoxTest, EachCallLeavesBothTextsEmptyForTheNext) {
    Engine::Task<> first = box->ShowAndWaitToAccept("t.hi", List({"k1"}), {});
    EXPECT_EQ(box->title->text, "Hello");
    EXPECT_EQ(box->message->text, "First");
    Accept();
    Frames(4);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_EQ(box->title->text, "");
    EXPECT_EQ(box->message->text, "");
    EXPECT_TRUE(TitleShown()) << "emptied texts are switched on again";

    // With neither title nor message given, the call itself must switch off both texts, which the
    // previous wait left on, and show the filler instead.
    Engine::Task<> bare = box->ShowAndWaitToAccept(Engine::CancellationToken{});
    EXPECT_FALSE(TitleShown());
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(FillerShown());
    Accept();
    Frames(4);

    Engine::Task<> kept = box->ShowAndWaitToAccept(List({"k2"}), {});
    Frames(4);
    // The first wait is still open here, so its text has not been emptied yet and "Second" is
    // there to be kept.
    Engine::Task<> unchanged = box->ShowAndWaitToAccept(Keys(), {});
    EXPECT_EQ(box->message->text, "Second") << "no list leaves the message as it is";
    Tap(*box->acceptButton);  // before the second wait's layout frame has ended: it hides a frame later
    // One frame more than a fade-out needs, to cover the later hide.
    Frames(5);
    EXPECT_TRUE(kept.IsCompleted());
    EXPECT_TRUE(unchanged.IsCompleted());
}

// Pins the exact frame: after the press the wait is still open for three frames and ends on the
// fourth, together with the object being switched off. Code that awaits the box can therefore
// count on it being gone.
TEST_F(MessageBoxTest, TheWaitEndsOnlyAfterTheFadeOut) {
    Engine::Task<> wait = box->ShowAndWaitToAccept("m.hi", {});
    Accept();
    EXPECT_FALSE(wait.IsCompleted());
    Frames(3);
    EXPECT_FALSE(wait.IsCompleted());
    Frames(1);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_FALSE(box->gameObject().activeSelf());
}

TEST_F(MessageBoxTest, TheLayoutIsSwitchedOffUntilTheEndOfTheFrame) {
    Engine::Task<> wait = box->ShowAndWaitToAccept("m.hi", {});
    // Checked without a frame in between, so the layout must go off inside the call itself. One
    // frame later it is on again.
    EXPECT_FALSE(box->layout->enabled());
    Frames(1);
    EXPECT_TRUE(box->layout->enabled());
    Accept();
    Frames(4);
}

// The second call replaces the text but does not cancel the first wait. One press answers both,
// and the texts are empty once both have ended.
TEST_F(MessageBoxTest, OverlappingWaitsEndTogetherAfterTheFadeOut) {
    Engine::Task<> first = box->ShowAndWaitToAccept("m.hi", {});
    Engine::Task<> second = box->ShowAndWaitToAccept("k1", {});
    Accept();
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    Frames(4);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(box->message->text, "");
}

TEST_F(MessageBoxTest, AWaitBegunDuringTheFadeOutKeepsItsTexts) {
    Engine::Task<> first = box->ShowAndWaitToAccept("m.hi", {});
    Accept();
    // Two frames into a fade-out of four, so the first wait is still open when the next call sets
    // its own texts. If the first wait emptied the texts at its end as usual, the new message
    // would vanish while the player is reading it.
    Frames(2);
    Engine::Task<> next = box->ShowAndWaitToAccept("t.hi", "k3", {});
    Frames(4);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_EQ(box->title->text, "Hello") << "the earlier wait does not empty the new one's texts";
    EXPECT_EQ(box->message->text, "Third");
    EXPECT_TRUE(box->Visible());
    // A plain tap is enough, because the four frames above have already covered the new fade-in.
    Tap(*box->acceptButton);
    Frames(4);
    EXPECT_TRUE(next.IsCompleted());
}

TEST_F(MessageBoxTest, MissingTextComponentsAreSkipped) {
    // Only the box's references are cleared; the objects stay in the scene. The call must get past
    // each missing one and still end normally.
    box->title = nullptr;
    box->message = nullptr;
    box->emptySpace = nullptr;
    Engine::Task<> wait = box->ShowAndWaitToAccept("t.hi", List({"k1"}), {});
    Accept();
    Frames(4);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

// Builds a question popup with its buttons 200 units apart, so that a tap meant for one cannot
// land on the other.
class PopupUIViewTest : public ViewFixture {
protected:
    PopupUIViewTest() {
        localization.table = {{"q", "Buy it?"}, {"yes", "Sure"}, {"no", "Never"}};
        popup = &MakeView<PopupUIView>("Question");
        Engine::SceneObject& object = popup->gameObject();
        popup->acceptButton = &MakeButton("Accept", object, 100, 100);
        popup->cancelButton = &MakeButton("Cancel", object, 300, 100);
        popup->messageText = &MakeText("Message", object);
        popup->acceptText = &MakeText("AcceptLabel", object);
        popup->cancelText = &MakeText("CancelLabel", object);
        // Labels set in advance show whether a call with empty keys leaves them alone or wipes
        // them.
        popup->acceptText->text = "OK";
        popup->cancelText->text = "Back";
        Engine::SceneObject& icon = world.CreateObject("Icon", &object);
        icon.AddComponent<Engine::RectTransform>();
        popup->iconImage = &icon.AddComponent<Engine::Image>();
        Frames(1);
    }
    bool CancelShown() const { return popup->cancelButton->gameObject().activeSelf(); }

    PopupUIView* popup = nullptr;
};

// Counts the delay in frames: 20 before the pause and 19 after it are not enough for 2 seconds,
// two more are. That puts a frame at about 0.05 seconds, 39 of them making 1.95 and 41 making
// 2.05. The 40 paused frames would have been plenty on their own if they counted.
TEST_F(PopupUIViewTest, TheCancelButtonAppearsAfterItsDelayOfGameTime) {
    popup->cancelButtonAppearDelay = 2.0f;
    Engine::Task<bool> wait = popup->ShowAcceptCancelPopUp(List({"q"}), "yes", "no", {});
    EXPECT_EQ(popup->messageText->text, "Buy it?");
    EXPECT_EQ(popup->acceptText->text, "Sure");
    EXPECT_EQ(popup->cancelText->text, "Never");
    EXPECT_FALSE(popup->iconImage->gameObject().activeSelf());
    Frames(20);
    Pause();
    Frames(40);
    EXPECT_FALSE(CancelShown()) << "a paused game holds the delay";
    Resume();
    Frames(19);
    EXPECT_FALSE(CancelShown());
    Frames(2);
    EXPECT_TRUE(CancelShown());
    Tap(*popup->cancelButton);
    ASSERT_TRUE(wait.IsCompleted()) << "the wait ends at the press";
    EXPECT_FALSE(wait.Result());
    EXPECT_TRUE(popup->gameObject().activeSelf());
    Frames(4);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

// The answer comes after 4 frames, well inside the delay of 1 second, and the 30 frames that
// follow run past its end. A delay still running after the answer would switch the button on in
// that time, and the next show would start with it visible.
TEST_F(PopupUIViewTest, AnAcceptBeforeTheDelayMeansTheCancelButtonNeverShows) {
    popup->cancelButtonAppearDelay = 1.0f;
    Engine::Task<bool> wait = popup->ShowAcceptCancelPopUp(Keys(), "", "", {});
    EXPECT_EQ(popup->acceptText->text, "OK") << "empty keys leave the labels";
    EXPECT_EQ(popup->cancelText->text, "Back");
    Frames(4);
    Tap(*popup->acceptButton);
    EXPECT_TRUE(wait.Result());
    Frames(30);
    EXPECT_FALSE(CancelShown());
}

TEST_F(PopupUIViewTest, AnsweringDropsEveryRunTimeListenerButTheEditorsStay) {
    int editor = 0;
    int foreign = 0;
    popup->acceptButton->onClick.AddPersistentListener([&editor] { ++editor; });
    // This listener is not one the popup added, and it sits on the button that is not pressed. It
    // is dropped all the same, so other code cannot keep a run-time listener on these buttons
    // across an answer.
    popup->cancelButton->onClick.AddListener([&foreign] { ++foreign; });
    Engine::Task<bool> wait = popup->ShowAcceptCancelPopUp(List({"q"}), "", "", {});
    // Calling the event directly skips the pointer path, so there is no need to wait for the
    // fade-in.
    popup->acceptButton->onClick.Invoke();
    EXPECT_TRUE(wait.Result());
    EXPECT_EQ(popup->acceptButton->onClick.runtimeListenerCount(), 0u);
    EXPECT_EQ(popup->cancelButton->onClick.runtimeListenerCount(), 0u);
    EXPECT_EQ(popup->acceptButton->onClick.persistentListenerCount(), 1u);
    Frames(4);
}

TEST_F(PopupUIViewTest, TheAcceptOnlyQuestionAlwaysEndsWithTrue) {
    // Switched on beforehand so that the check below proves the call hides it, rather than finding
    // it hidden already.
    popup->cancelButton->gameObject().SetActive(true);
    Engine::Task<bool> wait = popup->ShowAcceptPopUp(List({"q"}), "yes", {});
    EXPECT_FALSE(CancelShown());
    EXPECT_FALSE(popup->iconImage->gameObject().activeSelf());
    EXPECT_EQ(popup->acceptText->text, "Sure");
    Frames(4);
    Tap(*popup->acceptButton);
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_TRUE(wait.Result());
    Frames(4);
}

// The returned task carries no answer and is complete before the player has pressed anything, so
// awaiting it says nothing about the purchase. The popup stays up until a button is pressed, and
// the press still hides it.
TEST_F(PopupUIViewTest, ThePurchaseQuestionEndsAtOnceAndLeavesThePopupAsking) {
    Engine::Task<> started = popup->ShowPuchasePopUp(nullptr, List({"q"}), "yes", "no", {});
    EXPECT_TRUE(started.IsCompletedSuccessfully());
    EXPECT_TRUE(popup->Visible());
    EXPECT_EQ(popup->messageText->text, "Buy it?");
    popup->acceptButton->onClick.Invoke();
    Frames(4);
    EXPECT_FALSE(popup->gameObject().activeSelf());
}

// Sets up a canvas root with an empty view list and binds it as the interface. Whether the message
// popup can be found is then up to each test, through RegisterPopup.
class PopupMessageActivatorTest : public ViewFixture {
protected:
    PopupMessageActivatorTest() {
        Engine::SceneObject& rootObject = world.CreateObject("CanvasRoot");
        canvasRoot = &rootObject.AddComponent<Views::CanvasRoot>();
        container.Bind<Views::ICanvasRoot>().FromInstance(canvasRoot);
        localization.table = {{"title", "Well done"}, {"msg", "A secret door opened"}};
    }
    // Adds the popup to the canvas root's list, which is where the activator finds it. Call it
    // before Achieve, or the achievement has nothing to show.
    Vorn::UI::Views::PopupAcceptCancelMessageView& RegisterPopup() {
        auto& popup = MakeView<Vorn::UI::Views::PopupAcceptCancelMessageView>("MessagePopup");
        popup.acceptButton = &MakeButton("Accept", popup.gameObject(), 100, 100);
        popup.cancelButton = &MakeButton("Cancel", popup.gameObject(), 300, 100);
        popup.titleText = &MakeText("Title", popup.gameObject());
        popup.messageText = &MakeText("Message", popup.gameObject());
        canvasRoot->gameViews.push_back(&popup);
        Frames(1);
        return popup;
    }
    // The object stays inactive until the fields are set and the services injected, so that
    // activation finds the event name and its dependencies in place.
    Vorn::UI::Views::PopupMessageActivator& MakeActivator() {
        Engine::SceneObject& object = world.CreateObject("Activator");
        object.SetActive(false);
        auto& activator = object.AddComponent<Vorn::UI::Views::PopupMessageActivator>();
        activator.eventName = "SecretFound";
        activator.tittleMessage = "title";
        activator.messageToShow = "msg";
        container.Inject(activator);
        object.SetActive(true);
        return activator;
    }
    // The name must match the activator's eventName. The tests check the effects straight after
    // this call, without stepping a frame.
    void Achieve() { checkables.GetCheckableEvent("SecretFound")->Achieve(); }

    Views::CanvasRoot* canvasRoot = nullptr;
};

TEST_F(PopupMessageActivatorTest, AnAchievementPausesTheGameAndTheAnswerResumesIt) {
    auto& popup = RegisterPopup();
    MakeActivator();
    Achieve();
    EXPECT_EQ(pause.pauseCalls, std::vector<bool>{false}) << "paused without the menu";
    EXPECT_TRUE(popup.Visible());
    EXPECT_EQ(popup.titleText->text, "Well done");
    EXPECT_EQ(popup.messageText->text, "A secret door opened");
    // The game is paused during these frames, so a fade that ran on game time would not get to
    // full alpha.
    Frames(4);
    EXPECT_FLOAT_EQ(popup.CanvasGroup()->alpha, 1.0f) << "the popup fades in on unscaled time";
    Tap(*popup.cancelButton);
    // No frame is stepped after the tap: the game resumes at the press and does not wait for the
    // fade-out.
    EXPECT_EQ(pause.unpauseCalls, std::vector<bool>{true}) << "resumed with the music, whatever the answer";
    EXPECT_FLOAT_EQ(world.clock.timeScale, 1.0f);
    Frames(4);
}

TEST_F(PopupMessageActivatorTest, TwoAchievementsShareOnePressAndTheGameResumes) {
    auto& popup = RegisterPopup();
    MakeActivator();
    Achieve();
    Frames(4);
    // The second achievement arrives while the first question is still open. Each of them resumes
    // the game for itself, hence two unpause calls for a single press.
    Achieve();
    Tap(*popup.acceptButton);
    EXPECT_EQ(pause.unpauseCalls.size(), 2u);
    EXPECT_FALSE(pause.paused);
    Frames(4);
    EXPECT_FALSE(popup.gameObject().activeSelf());
}

// The order matters here: the popup has to be found before the game is paused. With no popup there
// is no press, and nothing would resume a game that had been paused first.
TEST_F(PopupMessageActivatorTest, WithoutTheMessagePopupNothingHappens) {
    MakeActivator();
    Achieve();
    EXPECT_TRUE(pause.pauseCalls.empty());
    EXPECT_FALSE(pause.paused);
}

TEST_F(PopupMessageActivatorTest, ADisabledActivatorDoesNotListen) {
    // The popup is registered, so its staying hidden can only come from the disabled activator.
    auto& popup = RegisterPopup();
    auto& activator = MakeActivator();
    activator.SetEnabled(false);
    Achieve();
    EXPECT_FALSE(popup.Visible());
    EXPECT_TRUE(pause.pauseCalls.empty());
}

}  // namespace
}  // namespace Zundrel::Testing
