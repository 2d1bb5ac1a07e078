/*
 * Drives the buttons that appear on an input control when an item is held, selected or interacted
 * with, and checks what each shows, whom it tells of a tap and when it lets go of the control. The
 * controls are fakes of one scheme shared by the buttons of a test, so listener counts show
 * whether a button took back its own registration. Most tests call the reaction methods directly,
 * as grab, update, drop or select, unselect; one goes through a real Selectable. Views and button
 * events write to the same lines, which gives their order relative to each other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/checkable_events/CheckableEventsProvider.h"
#include "game/interaction/reactions/buttons/ActionButtons.h"
#include "game/interaction/reactions/buttons/ButtonReactions.h"
#include "game/interaction/reactions/buttons/RewardedVideoButtons.h"
#include "game/interaction/selection/Selectable.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/input/FakePlayer.h"
#include "tests/game/interaction/FakeInputViews.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/services/FakeAdsService.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::FakeInputView;
using Testing::FakeShowCondition;
using Testing::Lines;

// The action and rewarded-video controls of one scheme, a player whose selector and grabber a test
// drives, and the services the buttons are given.
class ContextualButtonsTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    ContextualButtonsTest() {
        action = &View("Action");
        reward = &View("Reward");
        trap = &View("Trap");
        scheme.action = action;
        scheme.reward = reward;
        scheme.trap = trap;
        inputs.currentController = &scheme;
        localization.table = {{"SHOOT", "Disparar"}, {"WATCH", "Ver video"}};
        sprite->name = "gun-icon";
    }

    FakeInputView& View(const char* name) {
        auto& view = Object(name).AddComponent<FakeInputView>();
        view.calls = &lines;
        return view;
    }
    // Gives the button an empty condition list, which counts as met; left missing, the select and
    // grab-drop buttons would refuse to show. The noting listeners cover click, show and hide, so
    // tests clear the lines before the step they check.
    template <class Button>
    Button& Add(Engine::SceneObject& object) {
        auto& button = object.AddComponent<Button>();
        button.Inject(&inputs, &localization);
        button.ctProvider = &tokens;
        button.conditions.emplace();
        button.OnClickView().Add([this] { lines.push_back("click"); });
        button.OnShowView().Add([this] { lines.push_back("shown"); });
        button.OnHideView().Add([this] { lines.push_back("hidden"); });
        return button;
    }
    // Returned by reference so that a test can flip met while a button holds the condition, and
    // read how often it was asked.
    FakeShowCondition& Condition(bool met) {
        auto& condition = Object("Condition").AddComponent<FakeShowCondition>();
        condition.met = met;
        return condition;
    }

    Input::Testing::FakeGameInputControllerManager inputs;
    Testing::FakeScheme scheme;
    Localization::Testing::FakeLocalizationService localization;
    Services::Testing::FakeAdsService ads;
    Zundrel::Testing::FakePlayer player;
    std::shared_ptr<Engine::Sprite> sprite = std::make_shared<Engine::Sprite>();
    FakeInputView* action = nullptr;
    FakeInputView* reward = nullptr;
    FakeInputView* trap = nullptr;
};

TEST_F(ContextualButtonsTest, ConditionListsAreAskedInOrderUpToTheFirstUnmetOne) {
    // A missing list is not met for the select and grab-drop buttons but met for the player's grab-drop one.
    auto& onSelect = Object("Select").AddComponent<ShowActionButtonOnSelect>();
    auto& onGrab = Object("Grab").AddComponent<ShowActionButtonOnGrabDrop>();
    auto& onPlayerGrab = Object("PlayerGrab").AddComponent<ShowUIButtonOnPlayerGrabDrop>();
    const Views::IShowUIButton* buttons[] = {&onSelect, &onGrab, &onPlayerGrab};
    const bool missingMet[] = {false, false, true};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(buttons[i]->MetAllConditions(), missingMet[i]) << "missing list, button " << i;
    }
    onGrab.conditions.emplace();
    EXPECT_TRUE(onGrab.MetAllConditions()) << "an empty list is met";

    FakeShowCondition& a = Condition(true);
    FakeShowCondition& b = Condition(false);
    FakeShowCondition& c = Condition(true);
    // The walk asks a, then b, and stops at b: counts 1, 1 and 0. Once b is met below, it goes on
    // to c, which is met as well.
    onGrab.conditions = std::vector<Engine::Ref<Views::ShowViewCondition>>{&a, &b, &c};
    EXPECT_FALSE(onGrab.MetAllConditions());
    EXPECT_EQ(a.asked, 1);
    EXPECT_EQ(b.asked, 1);
    EXPECT_EQ(c.asked, 0) << "nothing is asked after the first unmet condition";
    b.met = true;
    EXPECT_TRUE(onGrab.MetAllConditions());
}

TEST_F(ContextualButtonsTest, GrabbedItemShowsTheActionButtonOnceRegisteredAndAClickLeavesItOnScreen) {
    auto& button = Add<ShowActionButtonOnGrabDrop>(Object("Gun"));
    button.actionName = "SHOOT";
    button.icon = sprite;
    int clicked = 0;
    button.OnActionButtonClicked.Add([&] { ++clicked; });

    button.DoOnGrab();
    EXPECT_TRUE(action->visible);
    EXPECT_EQ(action->text, "Disparar");
    EXPECT_EQ(action->icon, sprite);
    button.UpdateText("7");
    EXPECT_EQ(action->text, "7") << "the label as given, not localised";

    button.DoOnUpdate();  // an ammunition change that keeps the conditions met
    EXPECT_EQ(action->Listeners(), 1u) << "shown twice, registered once";
    lines.clear();
    // The tap tells the click listeners and raises the hide event, yet no "hide Action" line
    // appears: the control itself is not told to hide, unlike with the button shown on selection.
    action->Tap();
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(lines, (Lines{"click", "hidden"}));
    EXPECT_TRUE(action->visible) << "the click does not hide it; the next update or drop decides";

    button.DoOnDrop();
    EXPECT_FALSE(action->visible);
    EXPECT_EQ(action->Listeners(), 0u);
    action->Tap();
    EXPECT_EQ(clicked, 1);
}

TEST_F(ContextualButtonsTest, AmmunitionUpdateHidesTheActionButtonWhenItsConditionsNoLongerHold) {
    auto& button = Add<ShowActionButtonOnGrabDrop>(Object("Gun"));
    FakeShowCondition& loaded = Condition(false);
    // Replaces the empty list from Add. The one condition then goes unmet, met, unmet, and an
    // update alone must show the button and later take it away with its registration, without
    // another grab.
    button.conditions = std::vector<Engine::Ref<Views::ShowViewCondition>>{&loaded};
    button.DoOnGrab();
    EXPECT_FALSE(action->visible) << "unmet conditions: nothing shown";
    loaded.met = true;
    button.DoOnUpdate();
    EXPECT_TRUE(action->visible);
    loaded.met = false;
    button.DoOnUpdate();
    EXPECT_FALSE(action->visible);
    EXPECT_EQ(action->Listeners(), 0u);
}

TEST_F(ContextualButtonsTest, SelectedObjectOffersTheActionButtonUntilTappedOrUnselected) {
    auto& button = Add<ShowActionButtonOnSelect>(Object("Lever"));
    button.actionName = "SHOOT";
    button.DoOnSelect({}).Forget();
    EXPECT_TRUE(action->visible);
    EXPECT_EQ(action->text, "Disparar");
    lines.clear();
    // Here the control is hidden between the click and the hide event, and the listener goes with
    // it: a second tap would find nobody.
    action->Tap();
    EXPECT_EQ(lines, (Lines{"click", "hide Action", "hidden"})) << "one tap and it is gone";
    EXPECT_EQ(action->Listeners(), 0u);

    // The first button's tap already hid the control, so it stays hidden just if the refused
    // button leaves it alone.
    auto& refused = Add<ShowActionButtonOnSelect>(Object("Locked"));
    refused.conditions = std::vector<Engine::Ref<Views::ShowViewCondition>>{&Condition(false)};
    refused.DoOnSelect({}).Forget();
    EXPECT_FALSE(action->visible);
}

TEST_F(ContextualButtonsTest, ButtonsSharingAControlTakeBackOnlyTheirOwnClickAndNothingWhenGone) {
    auto& first = Add<ShowActionButtonOnSelect>(Object("First"));
    auto& second = Add<ShowActionButtonOnSelect>(Object("Second"));
    int secondClicks = 0;
    second.OnClickView().Add([&] { ++secondClicks; });
    first.DoOnSelect({}).Forget();
    second.DoOnSelect({}).Forget();
    EXPECT_EQ(action->Listeners(), 2u);
    // Two registrations less one leaves the second button's. The tap then counts 1 and uses that
    // registration up, which is why the second button is selected again before it is destroyed.
    first.DoOnUnselect({}).Forget();
    EXPECT_EQ(action->Listeners(), 1u);
    action->Tap();
    EXPECT_EQ(secondClicks, 1) << "the second button's listener stayed";

    second.DoOnSelect({}).Forget();
    world.DestroyImmediate(second.gameObject());
    EXPECT_EQ(action->Listeners(), 0u) << "a destroyed button leaves nothing on the shared control";
    // With a listener left behind, this tap would call into a destroyed button.
    action->Tap();
}

TEST_F(ContextualButtonsTest, AButtonThatGaveUpTheControlLeavesItToTheItemTakenIntoTheHand) {
    // The gun's "take" button on selection, its shooting button once in the hand: the selection ends only
    // after the gun reached the hand.
    Engine::SceneObject& gun = Object("Gun");
    auto& take = Add<ShowActionButtonOnSelect>(gun);
    auto& shoot = Add<ShowActionButtonOnGrabDrop>(gun);
    take.DoOnSelect({}).Forget();
    action->Tap();
    // By now the tap has made the take button let go, and the grab registers the shooting button.
    // The late unselect must not hide the control, or the item in the hand would lose its button.
    shoot.DoOnGrab();
    lines.clear();
    take.DoOnUnselect({}).Forget();
    EXPECT_TRUE(lines.empty()) << "the take button no longer holds the control";
    EXPECT_TRUE(action->visible);
    EXPECT_EQ(action->Listeners(), 1u);
}

TEST_F(ContextualButtonsTest, ForcedUnselectRunsAfterTheClickListeners) {
    Engine::SceneObject& lever = Object("Lever");
    auto& selectable = lever.AddComponent<Selectable>();
    selectable.Inject(&tokens);
    auto& button = Add<ShowActionButtonOnSelect>(lever);
    button.forceUnSelectAfterClickButton = true;
    Frames(1);
    // Goes through the Selectable rather than DoOnSelect, so the button reacts as part of a real
    // selection that the forced unselect can end.
    selectable.Select();
    Frames(1);
    ASSERT_TRUE(action->visible);
    lines.clear();
    action->Tap();
    Frames(1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "click") << "listeners hear the click before the object is unselected";
    EXPECT_FALSE(action->visible);
}

TEST_F(ContextualButtonsTest, RewardedVideoOnSelectAnnouncesAGrantedRewardThenUnselects) {
    Zundrel::Testing::FakeSelectable looked;
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "granted" : "refused");
        auto& button = Add<ShowRewardedVideoButtonOnSelect>(Object("Safe"));
        button.adsService = &ads;
        button.player = &player;
        button.actionName = "WATCH";
        button.OnRewardedVideoShown.Add([this] { lines.push_back("reward"); });
        // Holds the answer back so that the lines written before it can be checked; the test
        // settles the request itself through heldRewards.
        ads.holdRewardRequests = true;
        ads.rewardedReady = false;
        player.selector.Look(&looked);
        button.DoOnSelect({}).Forget();
        EXPECT_TRUE(reward->visible);
        EXPECT_EQ(reward->text, "Ver video");
        EXPECT_FALSE(reward->interactable) << "greyed while no reward can be served";

        lines.clear();
        reward->Tap();
        EXPECT_EQ(lines, (Lines{"click", "hidden"})) << "both events come before the request";
        ASSERT_EQ(ads.heldRewards.size(), 1u);
        EXPECT_EQ(ads.rewardRequests.back(), "ActionButton");
        ads.heldRewards.front().TrySetResult(granted);
        // Emptied for the second pass, whose size check would otherwise count this request too.
        ads.heldRewards.clear();
        Frames(1);
        // On refusal the last line is still the "hidden" of the tap, so nothing was announced, and
        // the selector keeps its object; a grant gives "reward" and an empty selection.
        EXPECT_EQ(lines.back(), granted ? "reward" : "hidden");
        EXPECT_EQ(player.selector.selected == nullptr, granted) << "a granted reward unselects";
        button.DoOnUnselect({}).Forget();
    }
}

TEST_F(ContextualButtonsTest, RewardedVideoOnGrabDropAsksAtItsPlacementAndKeepsOneRegistrationPerShow) {
    auto& button = Add<ShowRewardedVideoButtonOnGrabDrop>(Object("Gun"));
    button.adsService = &ads;
    button.adPlacementName = "RefillGun";
    int rewards = 0;
    button.OnRewardedVideoShown.Add([&] { ++rewards; });
    button.DoOnGrab();
    button.DoOnUpdate();
    EXPECT_EQ(reward->Listeners(), 1u) << "an update replaces the registration of the show before it";
    // One registration means one request: a second, left over from the grab after the update,
    // would ask for the reward twice.
    reward->Tap();
    Frames(1);
    EXPECT_EQ(ads.rewardRequests, (std::vector<std::string>{"RefillGun"}));
    EXPECT_EQ(rewards, 1);
    button.DoOnDrop();
    EXPECT_EQ(reward->Listeners(), 0u);
    EXPECT_FALSE(reward->visible);
}

TEST_F(ContextualButtonsTest, AchieveOnSelectOnceOrOnEverySelect) {
    CheckableEvents::CheckableEventsProvider events;
    for (const bool justOnce : {true, false}) {
        SCOPED_TRACE(justOnce ? "just once" : "every select");
        auto& reaction = Object("Clue").AddComponent<AchieveCheckableEventOnSelect>();
        reaction.checkableEventsProvider = &events;
        // A name for each pass, since the provider is shared and an event achieved in the first
        // pass would start the second one achieved.
        reaction.eventToAchieveOnSelectName = justOnce ? "ClueSeen" : "ClueSeenAgain";
        reaction.achieveEventJustOnce = justOnce;
        int heard = 0;
        events.GetCheckableEvent(reaction.eventToAchieveOnSelectName)->OnAchieve().Add([&] { ++heard; });
        reaction.DoOnSelect({}).Forget();
        reaction.DoOnSelect({}).Forget();
        // Just once: the first select achieves the event and the second finds it achieved, so 1.
        // Every select: 2. After Fail, one more select adds one to either, giving 2 and 3.
        EXPECT_EQ(heard, justOnce ? 1 : 2);
        events.GetCheckableEvent(reaction.eventToAchieveOnSelectName)->Fail();
        reaction.DoOnSelect({}).Forget();
        EXPECT_EQ(heard, justOnce ? 2 : 3) << "a failed event is achieved again";
    }
}

TEST_F(ContextualButtonsTest, InteractionShowsTheTrapButton) {
    auto& reaction = Object("TrapBox").AddComponent<ShowTrapInteractableButtonOnInteract>();
    reaction.gameInputControllerManager = &inputs;
    Engine::Task<> run = reaction.DoOnInteract({});
    // The task is complete on return, so the interaction does not wait for the trap button to be
    // tapped.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(trap->visible);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
