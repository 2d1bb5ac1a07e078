/*
 * Drives a hold-to-interact component through simulated time and checks how its fill image, sound,
 * events and reactions follow. The fixture builds one lever, subscribes to its three events and
 * lets the reaction write to the same list, so comparing that list proves the order between events
 * and reactions. A test starts a hold with Interact, steps frames with Seconds, then looks at the
 * list, the fill and the returned task. Every hold here is started on a selected object, because
 * unselecting it is one way to end the hold early.
 */
#include "game/interaction/interactables/InteractableHoldTime.h"

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/interaction/selection/Selectable.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;
using Testing::SoundLines;

// A lever that needs 5 s of holding, with its sound, a selectable and one reaction; the HUD image is shared.
class InteractableHoldTimeTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    InteractableHoldTimeTest() {
        canvas.holdingImage = &Object("HoldImage").AddComponent<Engine::Image>();
        // A non-zero fill, so that the first test can see the starting lever empty the image.
        canvas.holdingImage->SetFillAmount(0.7f);
        // The object stays dormant until its fields, injected services and sibling components are
        // in place; Awaken and RunStarts then find a complete lever.
        Engine::SceneObject& object = world.CreateDormant("Lever", nullptr, scene);
        lever = &object.AddComponent<InteractableHoldTime>();
        lever->audioName = "Crank";
        lever->Inject(&canvas, &audio);
        object.AddComponent<Engine::BoxCollider>();
        selectable = &object.AddComponent<Selectable>();
        selectable->Inject(&tokens);
        reaction = &Reaction(object, "open");
        world.Awaken(object);
        world.RunStarts();
        lever->OnInteractionBegin().Add([this] { lines.push_back("begin"); });
        lever->OnInteract().Add([this] { lines.push_back("interact"); });
        lever->OnCancelHoldInteraction().Add([this] { lines.push_back("cancel"); });
    }
    float Fill() const { return canvas.holdingImage->fillAmount(); }

    InteractableHoldTime* lever = nullptr;
    Selectable* selectable = nullptr;
    Testing::ScriptedReaction* reaction = nullptr;
};

TEST_F(InteractableHoldTimeTest, AHoldKeptSelectedFillsOverItsTimeThenRespondsOnceAndEmptiesTheImage) {
    EXPECT_EQ(Fill(), 0.0f) << "emptied when the interactable starts";
    selectable->Select();
    Engine::Task<bool> interaction = lever->Interact({});
    EXPECT_EQ(SoundLines(audio), (Lines{"play Crank at Lever"}));
    // 4 of the 5 seconds: the image must be more than half full but not complete, and the response
    // must not have begun.
    Seconds(4.0);
    EXPECT_GT(Fill(), 0.5f);
    EXPECT_LT(Fill(), 1.0f);
    EXPECT_FALSE(interaction.IsCompleted());
    EXPECT_EQ(lines, (Lines{"begin"}));
    // The total becomes 5.1 s, one frame more than the hold needs, so rounding in the summed 0.1 s
    // steps cannot leave it just short.
    Seconds(1.1);
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result());
    EXPECT_EQ(lines, (Lines{"begin", "interact", "open start", "open end"}));
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_TRUE(lever->HoldingFill()) << "a completed hold stays held until the object is unselected";
}

TEST_F(InteractableHoldTimeTest, LookingAwayStopsTheHoldWithoutAResponseAndTheInteractionStillGivesTrue) {
    selectable->Select();
    Engine::Task<bool> interaction = lever->Interact({});
    Seconds(2.0);
    selectable->Unselect();
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result());
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_EQ(SoundLines(audio), (Lines{"play Crank at Lever", "stop Crank at Lever"}));
    // Together with the first 2 s this is longer than the whole hold, so a fill that was still
    // running would have responded by now.
    Seconds(5.0);
    EXPECT_EQ(lines, (Lines{"begin", "cancel"}));
    EXPECT_EQ(reaction->runs, 0);
}

TEST_F(InteractableHoldTimeTest, APauseHaltsTheFillAndTheHoldCompletesAfterTheGameGoesOn) {
    selectable->Select();
    Engine::Task<bool> interaction = lever->Interact({});
    Seconds(2.0);
    const float fill = Fill();
    // Frames go on stepping at time scale 0, but game time stands still; the hold resumes from its
    // 2 s and is over after 3.1 s more.
    world.clock.timeScale = 0.0f;
    Seconds(10.0);
    EXPECT_EQ(Fill(), fill);
    EXPECT_FALSE(interaction.IsCompleted());
    world.clock.timeScale = 1.0f;
    Seconds(3.1);
    EXPECT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_EQ(reaction->runs, 1);
}

TEST_F(InteractableHoldTimeTest,
       AnotherInteractionDuringOrAfterAHoldDoesNothingMoreUntilTheObjectIsUnselected) {
    selectable->Select();
    Engine::Task<bool> first = lever->Interact({});
    Seconds(2.0);
    const float fill = Fill();
    // The second call gives true at once although it starts nothing; the first task still stands
    // for the running hold.
    Engine::Task<bool> during = lever->Interact({});
    ASSERT_TRUE(during.IsCompletedSuccessfully());
    EXPECT_TRUE(during.Result());
    EXPECT_EQ(Fill(), fill) << "the fill is not restarted";
    EXPECT_EQ(SoundLines(audio).size(), 1u) << "nor is the sound played again";
    Seconds(3.1);
    EXPECT_EQ(reaction->runs, 1);

    Engine::Task<bool> after = lever->Interact({});
    EXPECT_TRUE(after.IsCompletedSuccessfully());
    Seconds(6.0);
    EXPECT_EQ(reaction->runs, 1);
    // Three calls raise three begins, but only the one full hold leads to an interact event and a
    // reaction.
    EXPECT_EQ(lines, (Lines{"begin", "begin", "interact", "open start", "open end", "begin"}));

    // The unselect clears the held state that blocked the call before; selecting again alone is
    // not what is tested here.
    selectable->Unselect();
    selectable->Select();
    lever->Interact({}).Forget();
    Seconds(5.1);
    EXPECT_EQ(reaction->runs, 2) << "after one unselect a new hold starts";
}

TEST_F(InteractableHoldTimeTest, InteractWithoutConditionCompletesAtOnceWithoutFillSoundOrBegin) {
    // This path needs neither a selection nor any frames: the reaction has no wait, so the task is
    // done when the call returns.
    Engine::Task<bool> interaction = lever->InteractWithoutCondition({});
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result());
    EXPECT_EQ(lines, (Lines{"interact", "open start", "open end"}));
    EXPECT_TRUE(SoundLines(audio).empty());
    EXPECT_EQ(Fill(), 0.0f);
}

TEST_F(InteractableHoldTimeTest, ACompletedHoldWithADisableFlagDisablesUnselectsAndStopsItself) {
    lever->disableOnInteract = true;
    selectable->Select();
    lever->Interact({}).Forget();
    Seconds(5.1);
    EXPECT_FALSE(lever->Enabled());
    EXPECT_FALSE(selectable->Selected());
    EXPECT_FALSE(lever->HoldingFill());
    // The cancel line comes before interact because disabling unselects the object, and that stops
    // the hold, before the interact event is raised.
    EXPECT_EQ(lines, (Lines{"begin", "cancel", "interact", "open start", "open end"}));
}

// The completion runs unawaited from the fill's end: its failure must reach the log, not vanish.
TEST_F(InteractableHoldTimeTest, AFailingReactionOfACompletedHoldIsLogged) {
    reaction->fails = true;
    selectable->Select();
    Engine::Task<bool> interaction = lever->Interact({});
    Seconds(5.1);
    // The caller's task covers the hold only, so it succeeds even though the reaction threw.
    EXPECT_TRUE(interaction.IsCompletedSuccessfully());
    // The line of the hold itself, not the engine's note on a dropped task, which would appear as well.
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error,
                     "InteractableHoldTime on 'Lever': a reaction to the completed hold failed: open broke"));
    EXPECT_FALSE(lever->RespondingToInteraction());
}

TEST_F(InteractableHoldTimeTest, ACancelledTokenStopsTheFillWhereItIsAndNothingResponds) {
    Engine::CancellationTokenSource caller;
    selectable->Select();
    Engine::Task<bool> interaction = lever->Interact(caller.Token());
    Seconds(2.0);
    caller.Cancel();
    // No frame is stepped after Cancel: the task ends within that call, and as a success rather
    // than as cancelled.
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    const float fill = Fill();
    Seconds(5.0);
    // Unlike an unselect, which empties the image, a cancelled token leaves the fill at the value
    // it had reached.
    EXPECT_EQ(Fill(), fill);
    EXPECT_EQ(reaction->runs, 0);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
