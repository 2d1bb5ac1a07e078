/*
 * Checks what each action button response does when its button is pressed: use an object, craft,
 * explode or achieve an event after a reward. Response puts a fake button and the response on a
 * switched-off object, the test fills the fields, and Wake switches the objects on and runs a
 * frame. From then on the tests raise the button's show, click, hide and reward events by hand and
 * count the effects on fake game objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/interaction/interface/ICrafteable.h"
#include "game/interaction/interface/IExplodable.h"
#include "game/interaction/interface/IRewardedVideoShown.h"
#include "game/player/interface/IItemsCrafter.h"
#include "tests/game/hints/HintsFixture.h"
#include "tests/game/input/FakePlayer.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "ui/hud/actions/ActionButtonResponses.h"

namespace Zundrel::Views::Testing {
namespace {

using Game::Interaction::Testing::FakeGrabbableComponent;
using Zundrel::Testing::Items::FakeSelectable;

// The contextual button of an object: a test shows, hides and presses it; a press of the rewarded kind
// grants its reward at once.
class FakeButton final : public Engine::Component,
                         public IShowUIButton,
                         public Game::Interaction::IRewardedVideoShown {
public:
    Engine::Event<> onClick, onShow, onHide, onReward;
    // Const and without a value, so Conditions reports that there is no list at all.
    const std::optional<std::vector<Engine::Ref<ShowViewCondition>>> conditions;

    Engine::Event<>& OnClickView() override { return onClick; }
    Engine::Event<>& OnShowView() override { return onShow; }
    Engine::Event<>& OnHideView() override { return onHide; }
    void OnShowButton() override { onShow.Invoke(); }
    void OnHideButton() override { onHide.Invoke(); }
    bool MetAllConditions() const override { return true; }
    const std::optional<std::vector<Engine::Ref<ShowViewCondition>>>& Conditions() const override {
        return conditions;
    }
    Engine::Event<>& RewardedVideoShown() override { return onReward; }
    // The rewarded button's press: the click, the hide, then the granted reward.
    void RewardedPress() {
        // The reward arrives after the hide, so a response that forgot the click when the button
        // hid would miss it.
        onClick.Invoke();
        onHide.Invoke();
        onReward.Invoke();
    }
};

class CountingInteractable final : public Engine::Component, public Game::Interaction::IInteractable {
public:
    // Raised by either way of interacting, because InteractWithoutCondition forwards to Interact.
    int uses = 0;
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return event_; }
    Engine::Event<>& OnInteractionBegin() override { return event_; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override {
        // There is no wait in here, so once the task runs it counts and finishes in one go.
        ++uses;
        co_return true;
    }
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken t) override { return Interact(t); }
    void StopInteraction() override {}

private:
    Engine::Event<> event_;
};

class Crafter final : public Game::Player::IItemsCrafter {
public:
    // The crafting outcome, chosen by the test whatever two items are passed in; null is the
    // default.
    Game::Interaction::IGrabbable* result = nullptr;
    Game::Interaction::IGrabbable* OnCraft(Game::Interaction::IGrabbable*,
                                           Game::Interaction::IGrabbable*) override {
        return result;
    }
};

class Crafted final : public Engine::Component, public Game::Interaction::ICrafteable {
public:
    int crafts = 0;
    Engine::Event<>& OnCraft() override { return event_; }
    void Craft() override { ++crafts; }

private:
    Engine::Event<> event_;
};

class Bomb final : public Engine::Component, public Game::Interaction::IExplodable {
public:
    int explosions = 0;
    void Explode() override { ++explosions; }
};

class ActionButtonResponsesTest : public ::testing::Test,
                                  protected Data::Progression::Cheat::Testing::HintsWorld {
protected:
    // Added to an object switched off, so its fields are set before it wakes, as when a scene loads; the
    // test's first frame switches the objects on.
    template <class T>
    T& Response(Engine::SceneObject& object) {
        // Switching the object off first keeps the new components from waking before the caller
        // has set their fields.
        object.SetActive(false);
        waking.push_back(&object);
        // The member keeps only the newest button. A test with several responses has to save the
        // earlier pointer or fetch the button from its object.
        button = &object.AddComponent<FakeButton>();
        auto& response = object.AddComponent<T>();
        // The response is given the object that carries the button, not the button component.
        response.button = &object;
        return response;
    }

    // Call it after all fields are set; the frame it runs lets the switched-on objects start
    // before the first event is raised.
    void Wake() {
        for (Engine::SceneObject* object : waking) {
            object->SetActive(true);
        }
        Frames(1);
    }

    FakeButton* button = nullptr;
    std::vector<Engine::SceneObject*> waking;
};

TEST_F(ActionButtonResponsesTest, APressActsOnceAndOnlyWhileTheButtonIsShown) {
    auto& door = Object("Door");
    auto& use = door.AddComponent<CountingInteractable>();
    auto& response = Response<ActionButtonInteractResponse>(door);
    response.interactable = &door;
    response.ctProvider = &tokens;
    Wake();

    button->onClick.Invoke();
    EXPECT_EQ(use.uses, 0) << "not shown yet";
    button->onShow.Invoke();
    // A second show without a hide must not subscribe twice, or the next click would count 2 uses.
    button->onShow.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(use.uses, 1);
    // Hiding ends the subscription, so the click that follows leaves the count at 1; the next show
    // brings it back.
    button->onHide.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(use.uses, 1);
    button->onShow.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(use.uses, 2);
}

TEST_F(ActionButtonResponsesTest, ACraftMovesActivatesAndGrabsTheResultUnlessItIsTheButtonsOwnItem) {
    Zundrel::Testing::FakeSelector selector;
    Crafter crafter;
    player.itemsSelector = &selector;
    player.itemsCrafter = &crafter;
    auto& bench = Object("Rope");
    auto& own = bench.AddComponent<FakeGrabbableComponent>();
    auto& selectable = bench.AddComponent<FakeSelectable>();
    // The place where the crafted item is expected to turn up later.
    bench.transform().SetPosition({2, 1, 3});
    selector.selected = &selectable;
    auto& response = Response<ActionButtonCraftResponse>(bench);
    response.player = &player;
    response.ctProvider = &tokens;
    auto& resultObject = Object("Hook");
    auto& result = resultObject.AddComponent<FakeGrabbableComponent>();
    auto& crafted = resultObject.AddComponent<Crafted>();
    // The result starts switched off, so finding it active at the end proves that the craft
    // switched it on.
    resultObject.SetActive(false);
    Wake();
    button->onShow.Invoke();

    // The crafter hands back the grabbable on the button's own object, the one result that must
    // not be grabbed.
    crafter.result = &own;
    button->onClick.Invoke();
    EXPECT_EQ(grabber.currentItem, nullptr) << "its own item stays where it is";

    crafter.result = &result;
    // No new show is raised here: the response still answers a second click while the button stays
    // shown.
    button->onClick.Invoke();
    EXPECT_TRUE(resultObject.activeSelf());
    EXPECT_EQ(resultObject.transform().position(), (Engine::Vector3{2, 1, 3}));
    EXPECT_EQ(grabber.currentItem, &result);
    // Only the craft that produced the hook reaches this component; the earlier one returned the
    // bench's own item.
    EXPECT_EQ(crafted.crafts, 1);
}

TEST_F(ActionButtonResponsesTest, TheExplodeAndRewardedResponsesActOncePerPress) {
    auto& bombObject = Object("Bomb");
    bombObject.AddComponent<FakeGrabbableComponent>();
    auto& bomb = bombObject.AddComponent<Bomb>();
    auto& explode = Response<ActionButtonExplodeResponse>(bombObject);
    explode.player = &player;
    auto& shoeObject = Object("Shoe");
    // The shoe can be grabbed but has no explodable component, so its press has nothing to set
    // off.
    shoeObject.AddComponent<FakeGrabbableComponent>();
    Response<ActionButtonExplodeResponse>(shoeObject);
    // Saved now because the next Response call points button at the Tv's button.
    FakeButton* shoeButton = button;

    auto& tvObject = Object("Tv");
    auto& rewarded = Response<ActionButtonRewardedVideoResponse>(tvObject);
    rewarded.achieveEventOnRewardedVideoShown = "TvOn";
    rewarded.checkableEventsProvider = &checkables;
    int achieved = 0;
    // Counts every achieve, including a repeated one, so two rewarded presses have to give 2.
    checkables.GetCheckableEvent("TvOn")->OnAchieve().Add([&achieved] { ++achieved; });
    Wake();

    shoeButton->onShow.Invoke();
    shoeButton->onClick.Invoke();  // no explosive: nothing
    bombObject.GetComponent<FakeButton>()->onShow.Invoke();
    bombObject.GetComponent<FakeButton>()->onClick.Invoke();
    EXPECT_EQ(bomb.explosions, 1);

    // From here on button is the Tv's, the last one made.
    button->onShow.Invoke();
    button->RewardedPress();
    EXPECT_EQ(achieved, 1);
    // The click before it was used up by the first reward, so this one finds no press waiting.
    button->onReward.Invoke();
    EXPECT_EQ(achieved, 1) << "a reward without a press achieves nothing";
    // After another show a full press works again, so the response is not limited to a single
    // reward.
    button->onShow.Invoke();
    button->RewardedPress();
    EXPECT_EQ(achieved, 2);
}

}  // namespace
}  // namespace Zundrel::Views::Testing
