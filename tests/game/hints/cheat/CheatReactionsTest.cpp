/*
 * Runs single cheat reactions directly, without the manager that normally calls them, and checks
 * what they change. Each test puts a reaction on an object, hands it the fakes it needs, calls
 * DoOnCheat and reads the result from events, the player's hand or use counters. The companions
 * are different: they are not called but follow something else, a swap or an achieved event. They
 * therefore need a frame after creation before the thing they follow happens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/hints/cheat/CheatReactions.h"
#include "tests/game/hints/HintsFixture.h"
#include "tests/game/interaction/FakeGrabbable.h"

namespace Zundrel::Data::Progression::Cheat::Testing {
namespace {

using Game::Interaction::Testing::FakeGrabbableComponent;

// An interactable that counts its uses, with or without conditions.
class CountingInteractable final : public Engine::Component, public Game::Interaction::IInteractable {
public:
    bool enabledItem = true;
    int interactCalls = 0;

    bool Enabled() const override { return enabledItem; }
    void SetEnabled(bool value) override { enabledItem = value; }
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return onInteract_; }
    Engine::Event<>& OnInteractionBegin() override { return onInteract_; }
    // The count goes up when the use runs, whether or not the caller waits for the result.
    Engine::Task<bool> Interact(Engine::CancellationToken) override {
        ++interactCalls;
        co_return true;
    }
    // Delegates, so a use that skips the conditions is counted in the same place and a test need
    // not know which way was taken.
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken token) override {
        return Interact(token);
    }
    void StopInteraction() override {}

private:
    // Shared by both event getters and not raised here, so listeners can subscribe but will hear
    // nothing.
    Engine::Event<> onInteract_;
};

class CheatReactionsTest : public ::testing::Test, protected HintsWorld {
protected:
    // Notes both outcomes of one named event. The name is captured by value because the handlers
    // live on after this call, when the caller's string may be gone.
    void Count(const std::string& name) {
        auto event = checkables.GetCheckableEvent(name);
        event->OnAchieve().Add([this, name] { lines.push_back("achieve " + name); });
        event->OnFail().Add([this, name] { lines.push_back("fail " + name); });
    }
};

TEST_F(CheatReactionsTest, TheEventReactionsAreGuardedByTheEventsStateOnlyWhenJustOnce) {
    struct Case {
        bool fail;
        bool justOnce;
        bool achievedBefore;
        Lines expected;
    };
    // With justOnce, an achieve is skipped when the event is already achieved and a fail is
    // skipped when it is not. Without it the state is not asked. So an achieved door with justOnce
    // gives no line for an achieve, but "fail Door" for a fail.
    const Case cases[] = {
        {false, true, true, {}},
        {false, false, true, {"achieve Door"}},
        {false, true, false, {"achieve Door"}},
        {true, true, false, {}},
        {true, false, false, {"fail Door"}},
        {true, true, true, {"fail Door"}},
    };
    for (const Case& c : cases) {
        // A new provider for each case, since an achieved event would otherwise carry its state
        // into the next one.
        Zundrel::Testing::FakeCheckableEvents events;
        lines.clear();
        auto event = events.GetCheckableEvent("Door");
        // Done before the handlers are added, so this first achieve leaves no line and the list
        // shows just the reaction's own effect.
        if (c.achievedBefore) {
            event->Achieve();
        }
        event->OnAchieve().Add([this] { lines.push_back("achieve Door"); });
        event->OnFail().Add([this] { lines.push_back("fail Door"); });
        auto& object = Object("Element");
        if (c.fail) {
            auto& reaction = object.AddComponent<FailCheckableEventOnCheat>();
            reaction.eventToAchieveOnCheatName = "Door";
            reaction.failEventJustOnce = c.justOnce;
            reaction.checkableEventsProvider = &events;
            // The task must already be finished when the call returns: no frame is run before the
            // lines are compared.
            EXPECT_TRUE(reaction.DoOnCheat({}).IsCompletedSuccessfully());
        } else {
            auto& reaction = object.AddComponent<AchieveCheckableEventOnCheat>();
            reaction.eventToAchieveOnCheatName = "Door";
            reaction.achieveEventJustOnce = c.justOnce;
            reaction.checkableEventsProvider = &events;
            EXPECT_TRUE(reaction.DoOnCheat({}).IsCompletedSuccessfully());
        }
        EXPECT_EQ(lines, c.expected) << "fail " << c.fail << " justOnce " << c.justOnce << " achieved "
                                     << c.achievedBefore;
    }
}

TEST_F(CheatReactionsTest, AnItemInTheHandIsDroppedBeforeItIsTakenAway) {
    auto& item = Object("Hammer");
    auto& hammer = item.AddComponent<FakeGrabbableComponent>();
    // The facade finds the instance by the asset's item name, so this key has to match itemName
    // below.
    items.instances["Hammer"] = &item;
    grabber.currentItem = &hammer;
    auto& remove = Object("Cheat").AddComponent<DeleteGrabbableOnCheat>();
    auto asset = std::make_shared<Scriptables::Items::ItemDataAsset>();
    asset->itemName = "Hammer";
    remove.itemAsset = asset;
    remove.itemsController = &items;
    remove.player = &player;
    // No frame follows, so both the drop and the switching off have to happen within the call.
    remove.DoOnCheat({}).Forget();
    EXPECT_EQ(grabber.currentItem, nullptr);
    EXPECT_FALSE(item.activeSelf());

    // Switching off an object that is not the item in the hand leaves the hand alone.
    auto& other = Object("Shoe");
    auto& shoe = other.AddComponent<FakeGrabbableComponent>();
    grabber.currentItem = &shoe;
    auto& inactive = Object("Cheat2").AddComponent<InactiveObjectOnCheat>();
    inactive.objectToInactive = &item;
    inactive.player = &player;
    // Switched on again so that the final check proves the second reaction turned it off, not the
    // first.
    item.SetActive(true);
    inactive.DoOnCheat({}).Forget();
    EXPECT_EQ(grabber.currentItem, &shoe);
    EXPECT_FALSE(item.activeSelf());
}

TEST_F(CheatReactionsTest, TheSwapHappensOnlyWhenAnotherCharacterIsWantedAndItsInteractableIsUsable) {
    struct Case {
        int current;
        bool interactableActive;
        bool interactableEnabled;
        bool swaps;
    };
    // Character 0 is the one wanted. The first case starts from 1 with a usable interactable and
    // swaps; the others each break one condition: already 0, object inactive, interactable
    // disabled.
    for (const Case& c : {Case{1, true, true, true}, Case{0, true, true, false}, Case{1, false, true, false},
                          Case{1, true, false, false}}) {
        auto& swapper = Object("Swapper").AddComponent<Game::Puzzles::PlayerSwapper>();
        swapper.currentPlayerID = c.current;
        auto& door = Object("SwapDoor");
        auto& swapUse = door.AddComponent<CountingInteractable>();
        swapUse.enabledItem = c.interactableEnabled;
        door.SetActive(c.interactableActive);
        auto& after = Object("After");
        auto& afterUse = after.AddComponent<CountingInteractable>();
        auto& element = Object("Element");
        auto& swap = element.AddComponent<SwapPlayerOnCheat>();
        swap.swapToPlayerID = 0;
        swap.playerSwapper = &swapper;
        swap.swapInteractable = &door;
        swap.player = &player;
        // Sits on the same object as the swap reaction and is given no reference to it, so it has
        // to find the swap by itself.
        auto& companion = element.AddComponent<InteractInteractableOnCheatSwap>();
        companion.interactable = &after;
        companion.ctProvider = &tokens;
        // Gives the companion a frame to start before the swap; without it there might be nobody
        // listening.
        Frames(1);
        int swaps = 0;
        swap.OnCheatSwap.Add([&swaps] { ++swaps; });
        swap.DoOnCheat({}).Forget();
        Frames(1);
        EXPECT_EQ(swaps, c.swaps ? 1 : 0) << c.current << c.interactableActive << c.interactableEnabled;
        EXPECT_EQ(swapUse.interactCalls, c.swaps ? 1 : 0);
        // The companion's use is counted on a separate object, so it cannot be mistaken for the
        // use that performs the swap.
        EXPECT_EQ(afterUse.interactCalls, c.swaps ? 1 : 0) << "the companion follows the swap";
    }
}

TEST_F(CheatReactionsTest, TheFailCompanionFailsItsEventOnEveryAchieveUntilDestroyed) {
    // Only the alarm is noted, so achieving the door leaves no line of its own in the list.
    Count("Alarm");
    auto& companion = Object("Companion").AddComponent<FailCheckableEventOnAchieveCheckableEvent>();
    companion.eventToCheck = "Door";
    companion.eventToFail = "Alarm";
    companion.checkableEventsProvider = &checkables;
    Frames(1);
    checkables.GetCheckableEvent("Door")->Achieve();
    // Achieving an event that is already achieved must reach the companion again: two calls, two
    // fails.
    checkables.GetCheckableEvent("Door")->Achieve();
    world.Destroy(companion.gameObject());
    // Destroy takes effect with the frame. Without this step the companion could still be
    // listening at the third achieve.
    Frames(1);
    checkables.GetCheckableEvent("Door")->Achieve();
    EXPECT_EQ(lines, (Lines{"fail Alarm", "fail Alarm"}));
}

}  // namespace
}  // namespace Zundrel::Data::Progression::Cheat::Testing
