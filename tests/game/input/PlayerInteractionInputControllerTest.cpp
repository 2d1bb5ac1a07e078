/*
 * Checks how the thing the player looks at or holds decides which name and buttons are on screen.
 * The fixture initialises the interaction controller with the fake player; the tests then drive
 * that player's selector and grabber, step frames for the fades, and read both the visible views
 * and the targets left in the interactor. A selection brings up the name first and the interact
 * button after it, while a grab or a drop moves the drop button.
 */
#include "game/input/player/PlayerInteractionInputController.h"

#include <gtest/gtest.h>

#include <memory>

#include "InputFixture.h"
#include "engine/ui/Image.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Testing {
namespace {

// Always enabled with its conditions met, and both ways of interacting finish at once with true.
// These tests only compare its address with the target held by the interactor.
class FakeInteractable final : public Game::Interaction::IInteractable {
public:
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool MetConditions() const override { return true; }
    Engine::Event<>& OnInteract() override { return onInteract_; }
    Engine::Event<>& OnInteractionBegin() override { return onBegin_; }
    Engine::Task<bool> Interact(Engine::CancellationToken) override { return Engine::FromResult(true); }
    Engine::Task<bool> InteractWithoutCondition(Engine::CancellationToken) override {
        return Engine::FromResult(true);
    }
    void StopInteraction() override {}

private:
    Engine::Event<> onInteract_, onBegin_;
};

class PlayerInteractionInputControllerTest : public InputFixture {
protected:
    void SetUp() override {
        Load();
        ShowControls();
        interaction = &Get<Game::Input::PlayerInteractionInputController>("InteractionInput");
        // Used for a selection without an icon of its own, such as the key below.
        interaction->interactionDefaultIcon = defaultIcon;
        interaction->Init(player, {});
        interaction->Init(player, {});  // a second day: still one handler per event
        // The three selectables differ in what they offer: the drawer can be used and has an icon,
        // the key can be used and grabbed but has no icon, and the poster has only a name.
        drawer.name = "Cajon";
        drawer.interactable = &door;
        drawer.icon = drawerIcon;
        key.name = "Llave";
        key.interactable = &door;
        key.grabbable = &keyItem;
        poster.name = "Poster";
    }
    Engine::Image& InteractImage() { return Get<Engine::Image>("InteractButton"); }
    const std::string& ItemName() { return Get<TestItemInfoView>("TouchItemInfo").ItemName(); }

    Game::Input::PlayerInteractionInputController* interaction = nullptr;
    std::shared_ptr<Engine::Sprite> defaultIcon = std::make_shared<Engine::Sprite>();
    std::shared_ptr<Engine::Sprite> drawerIcon = std::make_shared<Engine::Sprite>();
    FakeInteractable door;
    FakeGrabbable keyItem;
    FakeSelectable drawer, key, poster;
};

TEST_F(PlayerInteractionInputControllerTest,
       LookingAtADrawerShowsItsNameThenItsButtonAndLookingAwayHidesBoth) {
    player->selector.Look(&drawer);
    Frames(1);
    EXPECT_EQ(ItemName(), "Cajon");
    EXPECT_TRUE(Visible("TouchItemInfo"));
    EXPECT_FALSE(Visible("InteractButton")) << "the button waits for the name's fade";
    Frames(5);
    EXPECT_TRUE(Visible("InteractButton"));
    EXPECT_EQ(InteractImage().sprite(), drawerIcon);
    EXPECT_EQ(player->interactor.interactable, &door);

    player->selector.UnselectItem();
    // Cleared before any frame runs, so a press right after looking away has no old target to act
    // on.
    EXPECT_EQ(player->interactor.interactable, nullptr);
    Frames(1);
    EXPECT_FALSE(Object("InteractButton").activeSelf()) << "without a fade";
    EXPECT_TRUE(Object("TouchItemInfo").activeSelf()) << "the name fades out";
    Frames(5);
    EXPECT_FALSE(Object("TouchItemInfo").activeSelf());
}

TEST_F(PlayerInteractionInputControllerTest, SomethingNotInteractableShowsOnlyItsName) {
    player->selector.Look(&poster);
    Frames(6);
    EXPECT_EQ(ItemName(), "Poster");
    EXPECT_TRUE(Visible("TouchItemInfo"));
    EXPECT_FALSE(Visible("InteractButton"));
}

TEST_F(PlayerInteractionInputControllerTest,
       HoldingAnItemThatCannotBeDroppedHidesOtherItemsButNotInteractables) {
    // The false makes it an item that cannot be dropped.
    FakeGrabbable stuck(false);
    player->grabber.Grab(&stuck);
    Frames(6);
    EXPECT_FALSE(Visible("DropButton")) << "no drop button for an item that cannot be dropped";
    // The key is grabbable, so it is not offered while the hands are stuck with another item. The
    // drawer further down is not grabbable and is still offered.
    player->selector.Look(&key);
    Frames(6);
    EXPECT_FALSE(Visible("TouchItemInfo"));
    EXPECT_FALSE(Visible("InteractButton"));

    player->selector.Look(&drawer);
    Frames(6);
    EXPECT_EQ(ItemName(), "Cajon");
    EXPECT_TRUE(Visible("InteractButton"));
    EXPECT_EQ(player->interactor.grabbable, nullptr);
}

TEST_F(PlayerInteractionInputControllerTest, GrabbingShowsTheDropButtonAndDroppingClearsTheSelection) {
    player->selector.Look(&key);
    Frames(6);
    EXPECT_EQ(player->interactor.grabbable, &keyItem);
    EXPECT_EQ(InteractImage().sprite(), defaultIcon) << "the key has no icon of its own";
    player->grabber.Grab(&keyItem);
    Frames(6);
    EXPECT_TRUE(Visible("DropButton"));

    // No unselection is made here. The drop itself clears the selector, and the name and interact
    // button go with it.
    player->grabber.Drop();
    Frames(6);
    EXPECT_FALSE(Visible("DropButton"));
    EXPECT_EQ(player->selector.selected, nullptr);
    EXPECT_FALSE(Visible("InteractButton"));
    EXPECT_FALSE(Visible("TouchItemInfo"));
}

TEST_F(PlayerInteractionInputControllerTest,
       ASelectionDuringAGrabOffersNothingAndAFadeInterruptedKeepsOnlyTheName) {
    // This flag belongs to the interactor and marks a grab under way; nothing is held by the
    // grabber in this test.
    player->interactor.grabbing = true;
    player->selector.Look(&drawer);
    Frames(6);
    EXPECT_FALSE(Visible("TouchItemInfo"));
    EXPECT_EQ(player->interactor.interactable, nullptr);

    player->interactor.grabbing = false;
    player->selector.Look(&drawer);
    // Two frames stop inside the name's fade, before the button has been shown.
    Frames(2);
    // When the fade ends the drawer is no longer the selected item, so the button step is dropped.
    // The name stays because only an unselection hides it.
    player->selector.selected = nullptr;  // the look moved on without an unselection yet
    Frames(6);
    EXPECT_TRUE(Visible("TouchItemInfo"));
    EXPECT_FALSE(Visible("InteractButton"));
}

TEST_F(PlayerInteractionInputControllerTest, BeingCaughtStopsThePlayerAndHidesTheControls) {
    player->OnCatched().Invoke();
    // The stop is immediate, while the controls need the following frames to fade out.
    EXPECT_EQ(player->movement.stops, 1);
    Frames(6);
    for (const char* hidden : {"TouchControls", "BendDownButton", "HintsButton", "TrapButton"}) {
        EXPECT_FALSE(Visible(hidden)) << hidden;
    }
    EXPECT_TRUE(Visible("PauseButton"));
}

}  // namespace
}  // namespace Zundrel::Testing
