/*
 * Tests the buttons that offer to skip an interaction for a rewarded ad, and the cheat actions
 * such a skip sets off. Selecting an object shows and arms the scheme's cheat button, a press asks
 * for the reward, and a grant reports to analytics, hides the button and runs the cheats on that
 * object. The button, the analytics and the noted cheats write into one shared list, so their
 * order can be compared as a single sequence. The last two tests call the cheat actions directly,
 * without a button.
 */
#include "game/input/cheat/DoCheatInteractableButtonOnSelect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/TaskScheduler.h"
#include "engine/core/World.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/hints/interface/ICheatItem.h"
#include "game/input/cheat/CheatInteractions.h"
#include "game/input/interface/IGameInputController.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IInteractable.h"
#include "tests/foundation/FakeCancellationTokenProvider.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/input/FakePlayer.h"
#include "tests/services/FakeAdsService.h"

namespace Zundrel::Views::Input {
namespace {

using Lines = std::vector<std::string>;

// The cheat button of a scheme: shows, hides and its text are noted; Tap presses it.
class CheatButton final : public View, public virtual IGameInputView, public virtual IGameInputCheatButton {
public:
    // Borrowed from the fixture, and must be set before the first Show or Hide, which write
    // through it unchecked.
    Lines* lines = nullptr;
    // A starting value that differs from the empty string, so a text that was emptied can be told
    // from one that was never set.
    std::string text = "untouched";
    bool shown = false;

    void Tap() { onActionBegin_.Invoke(); }
    // The number of handlers on the press event is how the tests measure arming: one when armed,
    // none when disarmed.
    size_t Listeners() const { return onActionBegin_.Count(); }

    using View::Hide;
    using View::Show;
    // Completes at once instead of fading, so a test needs no frames to see the result. A repeated
    // show is noted again, which is why selecting twice leaves two "show" lines.
    Engine::Task<> Show(Engine::CancellationToken) override {
        shown = true;
        lines->push_back("show");
        return Engine::CompletedTask();
    }
    Engine::Task<> Hide(Engine::CancellationToken) override {
        shown = false;
        lines->push_back("hide");
        return Engine::CompletedTask();
    }
    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    Engine::Transform& Transform() const override { return transform(); }
    bool Visible() const override { return shown; }
    Game::Data::BidimensionalInput Input() const override { return {}; }
    void SetInput(Game::Data::BidimensionalInput) override {}
    void ChangeIcon(Engine::AssetRef<Engine::Sprite>) override {}
    void ChangeText(const std::string& value) override { text = value; }
    void ForceAction() override { Tap(); }
    void CanInteract(bool) override {}

private:
    Engine::Event<> onActionBegin_;
};

// Offers nothing through its named accessors, not even a cheat button. The button can be reached
// only through InputViews, so an empty list stands for a scheme that has none.
class Scheme final : public Game::Input::IGameInputController {
public:
    std::vector<Engine::Ref<View>> views;

    IWindow* ControllerView() const override { return nullptr; }
    IGameMovementInputView* MovementInput() const override { return nullptr; }
    IGameLookInputView* LookInput() const override { return nullptr; }
    IGameInputView* InteractInputView() const override { return nullptr; }
    IGameInputView* DropItemInputView() const override { return nullptr; }
    IGameInputView* ShootWeaponInputView() const override { return nullptr; }
    IGameInputView* RewardedVideoAdView() const override { return nullptr; }
    IGameInputView* ActionButtonInputView() const override { return nullptr; }
    IGameInputView* HintInputView() const override { return nullptr; }
    IGameInputView* StandUpInputView() const override { return nullptr; }
    IGameInputView* BendDownInputView() const override { return nullptr; }
    IGameInputView* HidingPlaceInputView() const override { return nullptr; }
    IGameInputView* ExitHidingPlaceInputView() const override { return nullptr; }
    IGameInputView* PauseGameInputView() const override { return nullptr; }
    IGameInputView* OpenHintsInputButton() const override { return nullptr; }
    IGameInputView* TrapInputView() const override { return nullptr; }
    IGameInputView* CheaterInputView() const override { return nullptr; }
    IItemInfoView* ItemInfoView() const override { return nullptr; }
    const std::vector<Engine::Ref<View>>& InputViews() const override { return views; }
};

// Only simple events are noted; a custom event would leave no trace in the list.
class Analytics final : public Services::IAnalyticsService {
public:
    Lines* lines = nullptr;
    void Initialize() override {}
    void CustomEvent(const std::string&, const Services::AnalyticsData&) override {}
    void SimpleEvent(const std::string& name) override { lines->push_back("analytics " + name); }
};

// Placed on the same object as the button component, and labelled so that the list shows which
// cheat ran and in what order.
class NotedCheat final : public Engine::Component, public IOnCheatInteraction {
public:
    Lines* lines = nullptr;
    std::string label;
    void DoCheat() override { lines->push_back("cheat " + label); }
};

// Counts both ways of interacting in one number, since the unconditional one forwards to Interact.
// A test that expects a count therefore does not care which of the two the action used.
class Door final : public Engine::Component, public Game::Interaction::IInteractable {
public:
    int interactions = 0;
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return event_; }
    Engine::Event<>& OnInteractionBegin() override { return event_; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override {
        ++interactions;
        return Engine::FromResult(true);
    }
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken token) override {
        return Interact(token);
    }
    void StopInteraction() override {}

private:
    Engine::Event<> event_;
};

// Its consumed state is derived from the number of Consume calls, and SetConsumed has no effect. A
// second Consume would raise the count to 2, so a repeat cannot go unnoticed.
class Pill final : public Game::Interaction::Testing::FakeGrabbableComponent,
                   public Game::Interaction::IConsumable {
public:
    int consumed = 0;
    bool deleted = false;
    bool Consumed() const override { return consumed > 0; }
    void SetConsumed(bool) override {}
    Engine::Event<>& OnConsume() override { return onConsume_; }
    void Consume(bool deleteObject) override {
        ++consumed;
        deleted = deleteObject;
    }

private:
    Engine::Event<> onConsume_;
};

// The item may be null, which stands for a cheat element that currently has nothing to give.
class CheatElement final : public Engine::Component, public Data::Progression::Cheat::ICheatItem {
public:
    Game::Interaction::IGrabbable* item = nullptr;
    Game::Interaction::IGrabbable* GrabbableItem() override { return item; }
};

class Items final : public Game::Scene::Spawn::IItemsFacade {
public:
    Engine::SceneObject* live = nullptr;
    void OnStartGame() override {}
    Scriptables::Items::IItemData* GetItem(const std::string&) override { return nullptr; }
    // Hands out the live object only for the name "Key" with both flags true. A lookup of "Key"
    // with includeActive false gets null, so the deleting cheat must ask for active items too.
    Engine::SceneObject* GetGameplayItem(const std::string& itemName, bool activated,
                                         bool includeActive) override {
        return itemName == "Key" && activated && includeActive ? live : nullptr;
    }
};

class SkipInteractionButtonsTest : public ::testing::Test {
protected:
    SkipInteractionButtonsTest() {
        button = &world.CreateObject("CheatButton", nullptr, &scene).AddComponent<CheatButton>();
        button->lines = &lines;
        // The scheme is put in place before a test calls Make, because the skip component looks
        // for its button while it is being woken.
        scheme.views = {button};
        inputs.currentController = &scheme;
        analytics.lines = &lines;
    }

    template <class Button>
    Button& Make(const char* placement) {
        // The object starts dormant so that the services, the placement and both cheats are in
        // place before Awaken runs the component's start code. Waking it earlier would let that
        // code meet unset pointers.
        Engine::SceneObject& object = world.CreateDormant("Drawer", nullptr, scene);
        auto& skip = object.AddComponent<Button>();
        skip.adPlacementName = placement;
        skip.gameInput = &inputs;
        skip.ctProvider = &tokens;
        skip.adsService = &ads;
        skip.analyticsService = &analytics;
        // Two cheats, to show that a grant runs more than the first one found and keeps the order
        // in which they were added.
        for (const char* label : {"a", "b"}) {
            auto& cheat = object.AddComponent<NotedCheat>();
            cheat.lines = &lines;
            cheat.label = label;
        }
        world.Awaken(object);
        return skip;
    }

    // The services outlive the world, whose components reach them when destroyed.
    Lines lines;
    Game::Input::Testing::FakeGameInputControllerManager inputs;
    Scheme scheme;
    Utils::Testing::FakeCancellationTokenProvider tokens;
    Services::Testing::FakeAdsService ads;
    Analytics analytics;
    Zundrel::Testing::FakePlayer player;
    Engine::World world;
    // Members are built in the order they are declared, so the world must come before the loop,
    // scheduler and phases that refer to it. They are destroyed in reverse, before the world.
    Engine::FrameLoop loop{world};
    Engine::TaskScheduler scheduler{world.clock};
    Engine::SchedulerPhases phases{scheduler, loop};
    Engine::Scene& scene = world.CreateScene("Level");
    // Belongs to the world's object; the fixture only points at it.
    CheatButton* button = nullptr;
};

TEST_F(SkipInteractionButtonsTest, AGrantedPressCheatsOnceAndDisarmsTheButton) {
    auto& skip = Make<DoCheatInteractableButtonOnSelect>("Drawer");
    EXPECT_EQ(button->text, "") << "the text is emptied when the button is created";
    // The second selection shows the button again but must not add a second handler, or one tap
    // would ask for two rewards.
    skip.DoOnSelect({}).Forget();
    skip.DoOnSelect({}).Forget();
    EXPECT_EQ(button->Listeners(), 1u) << "armed once however often selected";
    button->Tap();
    // The request name is the fixed prefix followed by the placement given to Make.
    EXPECT_EQ(ads.rewardRequests, (Lines{"CheatInteraction_Drawer"}));
    // The fake service answers at once here, so the whole sequence is complete when Tap returns:
    // report first, then the hide, then the cheats.
    EXPECT_EQ(lines,
              (Lines{"show", "show", "analytics FreeCheatInteraction_Drawer", "hide", "cheat a", "cheat b"}));
    lines.clear();
    // With its handler gone the tap reaches nobody, so neither the list nor the number of requests
    // grows.
    button->Tap();
    EXPECT_TRUE(lines.empty()) << "disarmed";
    EXPECT_EQ(ads.rewardRequests.size(), 1u);
}

TEST_F(SkipInteractionButtonsTest, ARefusedRewardLeavesTheButtonShownAndArmed) {
    auto& skip = Make<DoCheatInteractableButtonOnSelect>("Drawer");
    skip.DoOnSelect({}).Forget();
    ads.grantRewards = false;
    button->Tap();
    EXPECT_TRUE(button->shown);
    EXPECT_EQ(button->Listeners(), 1u);
    // The refusal adds no report, no hide and no cheat; the line from the selection is still the
    // only one.
    EXPECT_EQ(lines, (Lines{"show"}));
    // Looking away is the other way to disarm the button, here without any cheat having run.
    skip.DoOnUnselect({}).Forget();
    EXPECT_EQ(button->Listeners(), 0u);
    EXPECT_FALSE(button->shown);
}

TEST_F(SkipInteractionButtonsTest, PressesWhileTheRewardRequestIsPendingAreIgnored) {
    auto& skip = Make<DoCheatInteractableButtonOnSelect>("Drawer");
    skip.DoOnSelect({}).Forget();
    // From here on the requests stay open until the test answers them, which makes room for a
    // second tap in between.
    ads.holdRewardRequests = true;
    button->Tap();
    button->Tap();
    EXPECT_EQ(ads.rewardRequests.size(), 1u) << "one request at a time";
    ads.heldRewards.front().TrySetResult(false);
    // The step gives the waiting press a turn to take the refusal before the next tap.
    loop.Step(0.1f);
    button->Tap();
    EXPECT_EQ(ads.rewardRequests.size(), 2u) << "a press after the answer asks again";
    // The last held entry is the second request. Only this one is granted, so cheat "a" appears
    // once although three taps were made.
    ads.heldRewards.back().TrySetResult(true);
    loop.Step(0.1f);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "cheat a"), 1);
}

TEST_F(SkipInteractionButtonsTest, TheCounterVariantCheatsOnTheSecondGrantAndKeepsItsCount) {
    auto& skip = Make<DoCheatInteractableButtonWithCounterOnSelect>("Safe");
    skip.DoOnSelect({}).Forget();
    EXPECT_EQ(button->text, "0/2");
    // This grant is only counted. The text moves to "1/2", while the list still holds nothing but
    // the show.
    button->Tap();
    EXPECT_EQ(button->text, "1/2");
    EXPECT_TRUE(button->shown);
    EXPECT_EQ(button->Listeners(), 1u) << "still armed for the next press";
    EXPECT_EQ(lines, (Lines{"show"}));
    // The second grant reaches the amount of 2, and the sequence known from the plain variant
    // follows.
    button->Tap();
    EXPECT_EQ(button->text, "2/2");
    EXPECT_FALSE(button->shown);
    EXPECT_EQ(lines, (Lines{"show", "analytics FreeCheatInteraction_Safe", "hide", "cheat a", "cheat b"}));
    // Unselecting empties the text but leaves the count in the component.
    skip.DoOnUnselect({}).Forget();
    EXPECT_EQ(button->text, "");

    lines.clear();
    skip.DoOnSelect({}).Forget();
    EXPECT_EQ(button->text, "2/2") << "the count is never reset";
    // The count goes from 2 to 3, which already meets the amount of 2, so this single grant runs
    // the cheats again.
    button->Tap();
    EXPECT_EQ(button->text, "3/2");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "cheat a"), 1) << "past the amount every grant cheats";
}

TEST_F(SkipInteractionButtonsTest, WithoutACheatButtonSelectionDoesNothing) {
    // Must happen before Make, since the component looks for its button when it wakes. The text
    // then stays "untouched", as there is no button to empty.
    scheme.views.clear();
    auto& skip = Make<DoCheatInteractableButtonOnSelect>("Drawer");
    skip.DoOnSelect({}).Forget();
    skip.DoOnUnselect({}).Forget();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(button->text, "untouched");
}

TEST_F(SkipInteractionButtonsTest, CheatActionsStopQuietlyWithoutTheirTarget) {
    Engine::SceneObject& host = world.CreateObject("Host", nullptr, &scene);
    auto& element = world.CreateObject("CheatKey", nullptr, &scene).AddComponent<CheatElement>();
    Zundrel::Testing::FakeGrabbable key;
    element.item = &key;

    auto& use = host.AddComponent<DoCheatInteractionUseItem>();
    // The action is given the object and finds the element on it at each call, so changing the
    // element's item below changes what the action sees.
    use.cheatItem = &element.gameObject();
    use.ctProvider = &tokens;
    use.player = &player;
    use.DoCheat();
    EXPECT_TRUE(player.grabber.fastGrabbed.empty()) << "the player looks at nothing";

    Door& door = world.CreateObject("Door", nullptr, &scene).AddComponent<Door>();
    player.interactor.interactable = &door;
    // With a target present the key is put in the hand first and the door is used after it.
    use.DoCheat();
    EXPECT_EQ(player.grabber.fastGrabbed, (std::vector<Game::Interaction::IGrabbable*>{&key}));
    EXPECT_EQ(door.interactions, 1) << "the interactable the player looks at, with the item in hand";
    element.item = nullptr;
    use.DoCheat();
    EXPECT_EQ(door.interactions, 1) << "no item, no use";

    auto& interact = host.AddComponent<DoCheatInteractionInteract>();
    interact.player = &player;
    // This action has a fixed target of its own, so it works even though the player is looking at
    // nothing.
    interact.useInteractable = &door.gameObject();
    player.interactor.interactable = nullptr;
    interact.DoCheat();
    EXPECT_EQ(door.interactions, 2);

    Pill& pill = world.CreateObject("Pill", nullptr, &scene).AddComponent<Pill>();
    auto& consume = host.AddComponent<DoCheatInteractionConsumeItem>();
    consume.cheatItem = &element.gameObject();
    consume.DoCheat();
    EXPECT_EQ(pill.consumed, 0) << "no item";
    element.item = &pill;
    consume.DoCheat();
    // The first call makes Consumed true, and the second stops on that.
    consume.DoCheat();
    EXPECT_EQ(pill.consumed, 1) << "an item already consumed is left alone";
    EXPECT_TRUE(pill.deleted);
}

TEST_F(SkipInteractionButtonsTest, TheDeleteCheatDropsTheHeldItemFirstAndSkipsAnInactiveOne) {
    Engine::SceneObject& keyObject = world.CreateObject("Key", nullptr, &scene);
    auto& key = keyObject.AddComponent<Game::Interaction::Testing::FakeGrabbableComponent>();
    Items items;
    items.live = &keyObject;
    auto asset = std::make_shared<Scriptables::Items::ItemDataAsset>();
    // The name in the asset is what the item lookup is given, so it must match the one that Items
    // answers to.
    asset->itemName = "Key";
    auto& erase = world.CreateObject("Host", nullptr, &scene).AddComponent<DoCheatInteractionDeleteItem>();
    erase.itemAsset = asset;
    erase.itemsController = &items;
    erase.player = &player;
    erase.ctProvider = &tokens;

    // Makes the key the held item, so that deleting it has to pass through a drop.
    player.grabber.current = &key;
    erase.DoCheat();
    EXPECT_EQ(player.grabber.dropItemsWithToken, 1) << "dropped from the hand first";
    EXPECT_FALSE(keyObject.activeSelf());

    // Items answers by name and flags alone and still hands back the key, so it is the inactive
    // object that ends this call early.
    erase.DoCheat();
    EXPECT_EQ(player.grabber.dropItemsWithToken, 1) << "an inactive item is left alone";
}

}  // namespace
}  // namespace Zundrel::Views::Input
