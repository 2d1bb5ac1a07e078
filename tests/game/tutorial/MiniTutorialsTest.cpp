/*
 * Drives the small tutorial steps one at a time against fake controls, views and labels. The
 * control steps share one parameterised test, whose table rows supply the factory, the event to
 * raise and the checks to make, while the interactables and message steps have fixtures of their
 * own. A test plays a step with PlayGameSequence and then acts as the user by raising events on
 * the fakes. The fakes finish their work at once, so the returned task and the marks left on the
 * fakes are read straight afterwards, with no frame stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "TutorialFakes.h"
#include "game/tutorial/ControlTutorials.h"
#include "game/tutorial/InteractablesTutorial.h"
#include "game/tutorial/MessageTutorials.h"

namespace Zundrel::Game::Tutorial::Testing {
namespace {

// Builds a step of type T and returns it as a plain ControlsTutorial, so that one function pointer
// type fits every row of the table.
template <class T>
ControlsTutorial& Make(Engine::SceneObject& object, Input::IGameInputControllerManager* manager,
                       Views::ICanvasRoot* canvas) {
    auto& made = object.AddComponent<T>();
    // Chosen at compile time: the camera step takes the canvas and the manager through Inject,
    // while the other types have just the manager field set and leave the canvas argument unused.
    if constexpr (std::is_same_v<T, CameraControlTutorial>) {
        made.Inject(canvas, manager);
    } else {
        made.gameInputControllerManager = manager;
    }
    return made;
}

// One control step: how it is made, the control it waits for, the manager call that shows that control
// (none: the step shows it), and what is pointed at while it waits and still after it.
struct ControlCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* label;
    ControlsTutorial& (*make)(Engine::SceneObject&, Input::IGameInputControllerManager*, Views::ICanvasRoot*);
    // Returns the event by reference, because the test raises it on the very scheme that the step
    // reaches through the manager.
    Engine::Event<>& (*control)(FakeScheme&);
    // Name passed to manager.Count, which must then report exactly one call. An empty string skips
    // that check; null is not allowed, since the test reads the first character.
    const char* shownBy;
    bool (*pointedAt)(const FakeScheme&, const FakeTouchPanel&);
    // Expected to be false once the step is over, whether the control or a kill ended it.
    bool (*pointedAtAfter)(const FakeScheme&, const FakeTouchPanel&);
};

// Puts one row's step into the world, started and ready to play. gtest sets the parameter before
// it constructs the fixture, so the constructor can already call GetParam, and the player, manager
// and canvas exist by then because TutorialWorld is a base.
class ControlStepTest : public ::testing::TestWithParam<ControlCase>, protected TutorialWorld {
protected:
    ControlStepTest() {
        panel = &Object("Panel").AddComponent<FakeTouchPanel>();
        // The panel joins the canvas views before the step is made and started, so it is there
        // whenever the step looks for it.
        canvas.views.push_back(panel);
        step = &GetParam().make(Object("Step"), &manager, &canvas);
        step->player = player;
        step->Start();
    }

    FakeTouchPanel* panel = nullptr;
    ControlsTutorial* step = nullptr;
};

TEST_P(ControlStepTest, IsDoneAtTheFirstUseOfItsControlAfterItStartsAndEndsFalseOnAKill) {
    const ControlCase& c = GetParam();
    c.control(scheme).Invoke();  // before the step: does not count
    Engine::Task<bool> first = step->PlayGameSequence({});
    // The raise above came after Start, so a step that counted uses from Start on would already be
    // complete here.
    EXPECT_FALSE(first.IsCompleted());
    if (*c.shownBy != '\0') {
        EXPECT_EQ(manager.Count(c.shownBy), 1);
    }
    EXPECT_TRUE(c.pointedAt(scheme, *panel));
    c.control(scheme).Invoke();
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(c.pointedAtAfter(scheme, *panel));

    // A kill ends the step with false and takes down what it pointed at.
    Engine::Task<bool> second = step->PlayGameSequence({});
    // The same step object is being played a second time, so a completed run must not have used it
    // up. The control is left alone now, which makes the kill the one thing that can end it.
    player->onKilledByEnemy.Invoke();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(c.pointedAtAfter(scheme, *panel));
}

// The camera and movement rows use the same predicate twice: true while waiting, false afterwards.
// The bend_down and stand_up rows read the opposite button in the second check, so the pointing
// must not have passed to that button when the step ends.
INSTANTIATE_TEST_SUITE_P(
    Steps, ControlStepTest,
    ::testing::Values(
        ControlCase{"camera", &Make<CameraControlTutorial>,
                    [](FakeScheme& s) -> Engine::Event<>& { return s.look.onAction; }, "ShowMoveCameraInput",
                    [](const FakeScheme&, const FakeTouchPanel& p) { return p.Visible(); },
                    [](const FakeScheme&, const FakeTouchPanel& p) { return p.Visible(); }},
        ControlCase{"movement", &Make<PlayerMovementControlTutorial>,
                    [](FakeScheme& s) -> Engine::Event<>& { return s.movement.onAction; },
                    "ShowMovePlayerInput",
                    [](const FakeScheme& s, const FakeTouchPanel&) { return s.movement.highlight; },
                    [](const FakeScheme& s, const FakeTouchPanel&) { return s.movement.highlight; }},
        ControlCase{"bend_down", &Make<BendDownControlTutorial>,
                    [](FakeScheme& s) -> Engine::Event<>& { return s.bendDown.onAction; }, "",
                    [](const FakeScheme& s, const FakeTouchPanel&) {
                        // The fake button starts hidden, so visible being true means that it was
                        // shown during the test.
                        return s.bendDown.visible && s.bendDown.highlight;
                    },
                    [](const FakeScheme& s, const FakeTouchPanel&) { return s.standUp.highlight; }},
        ControlCase{"stand_up", &Make<StandUpControlTutorial>,
                    [](FakeScheme& s) -> Engine::Event<>& { return s.standUp.onAction; }, "",
                    [](const FakeScheme& s, const FakeTouchPanel&) {
                        return s.standUp.visible && s.standUp.highlight;
                    },
                    [](const FakeScheme& s, const FakeTouchPanel&) { return s.bendDown.highlight; }}),
    [](const ::testing::TestParamInfo<ControlCase>& param) { return std::string(param.param.label); });

// Builds three objects with an interactable, a selectable and a label each. Key and Drawer are the
// entries to be used, in that order; Lamp has just a label entry. The step is filled and started
// here, so a test can play it directly.
class InteractablesTutorialTest : public ::testing::Test, protected TutorialWorld {
protected:
    // The pointers lead to components living in the world, but the label is stored by value and
    // lasts only as long as its Thing.
    struct Thing {
        Engine::SceneObject* object;
        FakeInteractable* interactable;
        FakeSelectable* selectable;
        FakeLabel label;
        Engine::Text* text;
    };

    InteractablesTutorialTest() {
        // Key and Drawer map to themselves. Since localizedName starts empty, finding "Key" there
        // after the run shows that the name was written back and not merely left alone.
        localization.table = {{"key_name", "Take the key"},
                              {"drawer_name", "Open the drawer"},
                              {"Key", "Key"},
                              {"Drawer", "Drawer"},
                              {"key_label", "Here"},
                              {"lamp_label", "Look"}};
        things_.reserve(3);
        for (const char* name : {"Key", "Drawer", "Lamp"}) {
            Thing& thing = things_.emplace_back();
            thing.object = &Object(name);
            thing.interactable = &thing.object->AddComponent<FakeInteractable>();
            // The fake starts enabled, so it is switched off here; finding it enabled later shows
            // that the step did it.
            thing.interactable->enabled = false;
            thing.selectable = &thing.object->AddComponent<FakeSelectable>();
            thing.selectable->itemName = name;
            thing.text = &Object(std::string(name) + "Label").AddComponent<Engine::Text>();
            thing.label.labelled = thing.selectable;
            thing.label.hud.text = thing.text;
        }
        // Label addresses are taken in a second pass, when things_ has its final size, so growth
        // can't move a label and leave a dangling pointer in preview.huds.
        for (Thing& thing : things_) {
            preview.huds.push_back(&thing.label);
        }
        Thing& lamp = things_[2];
        // Starts inactive so that a run can be seen to switch it on and then off again.
        lamp.object->SetActive(false);

        step = &Object("Step").AddComponent<InteractablesTutorial>();
        step->player = player;
        step->Inject(&localization, &preview, &manager);
        step->interactablesTutorial = {{things_[0].object, things_[0].object, "key_name", "", "key_label"},
                                       {things_[1].object, things_[1].object, "drawer_name", "", ""}};
        step->selectableHuds = {{lamp.object, "lamp_label"}};
        step->Start();
    }
    Thing& Key() { return things_[0]; }
    Thing& Drawer() { return things_[1]; }
    Thing& Lamp() { return things_[2]; }

    FakePreview preview;
    InteractablesTutorial* step = nullptr;

private:
    std::vector<Thing> things_;
};

TEST_F(InteractablesTutorialTest, WaitsForEachInteractionInTurnWithItsNameAndLabelThenPutsThemBack) {
    Engine::Task<bool> run = step->PlayGameSequence({});
    EXPECT_TRUE(Lamp().object->activeSelf());
    EXPECT_TRUE(Lamp().interactable->enabled);
    EXPECT_EQ(Lamp().text->text, "Look");
    EXPECT_TRUE(Key().interactable->enabled);
    EXPECT_FALSE(Drawer().interactable->enabled);
    EXPECT_EQ(Key().selectable->localizedName, "Take the key");
    EXPECT_EQ(Key().text->text, "Here");
    // The fake's Show raises onShow but leaves highlight alone, so the true value read next has to
    // come from a handler of that event.
    scheme.interact.Show({}).Forget();
    EXPECT_TRUE(scheme.interact.highlight) << "the interact button is pointed at whenever it shows";

    // Interact raises OnInteract before it returns, so the step has already moved from Key to
    // Drawer on the next line. A disabled fake raises nothing, which is why the two must be used
    // in the order of the entries.
    Key().interactable->Interact({}).Forget();
    EXPECT_FALSE(Key().interactable->enabled);
    EXPECT_EQ(Key().text->text, "");
    EXPECT_TRUE(Drawer().interactable->enabled);
    EXPECT_EQ(Drawer().selectable->localizedName, "Open the drawer");
    EXPECT_FALSE(run.IsCompleted());

    Drawer().interactable->Interact({}).Forget();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_EQ(Key().selectable->itemName, "Key");
    EXPECT_EQ(Key().selectable->localizedName, "Key");
    EXPECT_EQ(Drawer().selectable->localizedName, "Drawer");
    EXPECT_FALSE(Lamp().object->activeSelf());
    EXPECT_EQ(Lamp().text->text, "");
    // Hiding clears the highlight in the fake, so the Show that follows would set it again if a
    // handler of the step were still attached.
    scheme.interact.Hide({}).Forget();
    scheme.interact.Show({}).Forget();
    EXPECT_FALSE(scheme.interact.highlight) << "no longer after the step";
}

// A kill moves the step on from Key exactly as an interaction would: Key goes off and Drawer comes
// on. The run still ends true, because Drawer, the last entry, is really used.
TEST_F(InteractablesTutorialTest, AKillEndsTheEntryBeingWaitedForAndTheStepGoesOnToTheNext) {
    Engine::Task<bool> run = step->PlayGameSequence({});
    player->onKilledByEnemy.Invoke();
    EXPECT_FALSE(Key().interactable->enabled);
    EXPECT_TRUE(Drawer().interactable->enabled);
    EXPECT_FALSE(run.IsCompleted());
    Drawer().interactable->Interact({}).Forget();
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result()) << "the last entry's result";
}

class MessageStepTest : public ::testing::Test, protected TutorialWorld {
protected:
    MessageStepTest() {
        localization.table = {{"hints_text", "Open the hints"}, {"hello", "Hello"}};
        messages = &Object("Messages").AddComponent<FakeMessageView>();
        canvas.views.push_back(messages);
    }
    // Start runs before the step is handed out, so a press of openHints that a test makes ahead of
    // PlayGameSequence reaches a started step.
    HintsButtonTutorial& Hints() {
        auto& step = Object("Hints").AddComponent<HintsButtonTutorial>();
        step.player = player;
        step.text = "hints_text";
        step.Inject(&canvas, &localization, &manager);
        step.Start();
        return step;
    }

    FakeMessageView* messages = nullptr;
};

// The task completes while the button is still pointed at, so the highlight outlives the run and
// goes with the message view. The second run also returns true but adds no message: the count
// stays at 1.
TEST_F(MessageStepTest, TheHintsStepPointsAtTheButtonUntilTheMessageGoesAndRunsOnce) {
    HintsButtonTutorial& step = Hints();
    Engine::Task<bool> first = step.PlayGameSequence({});
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result());
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"Open the hints"}));
    EXPECT_TRUE(scheme.openHints.highlight);
    // This hides the message view, not the button, so the button's highlight has to be cleared by
    // whatever listens to the view's OnHide.
    messages->Hide({}).Forget();
    EXPECT_FALSE(scheme.openHints.highlight);

    Engine::Task<bool> second = step.PlayGameSequence({});
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.Result());
    EXPECT_EQ(messages->messages.size(), 1u);
}

// Skipping counts as success: the result is true although no message was shown and nothing is
// highlighted.
TEST_F(MessageStepTest, OpeningTheHintsBeforeTheStepSkipsIt) {
    HintsButtonTutorial& step = Hints();
    scheme.openHints.onAction.Invoke();
    Engine::Task<bool> run = step.PlayGameSequence({});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_TRUE(messages->messages.empty());
    EXPECT_FALSE(scheme.openHints.highlight);
}

// This step is played without a player or a call to Start; it needs just the canvas to find the
// message view and the table to turn "hello" into "Hello".
TEST_F(MessageStepTest, TheTextStepShowsItsMessage) {
    auto& step = Object("Text").AddComponent<ShowTextTutorial>();
    step.text = "hello";
    step.Inject(&canvas, &localization);
    Engine::Task<bool> run = step.PlayGameSequence({});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_TRUE(run.Result());
    EXPECT_EQ(messages->messages, (std::vector<std::string>{"Hello"}));
}

}  // namespace
}  // namespace Zundrel::Game::Tutorial::Testing
