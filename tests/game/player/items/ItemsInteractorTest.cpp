/*
 * Checks how ItemsInteractor turns an interact press into an interaction followed by a grab, and a
 * drop press into a drop. The interactor sits beside a fake grabber on one object, and both fakes
 * write to the shared calls log, so a test can compare the order of what was asked. Tests hold a
 * step open, through hold and Release on the interactable or the grabber's completion sources, and
 * look at the state in between. Only the constructor runs a frame, so a press has to advance
 * inside the call that releases it.
 */
#include "game/player/items/ItemsInteractor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/player/items/ItemsFixture.h"

namespace Zundrel::Testing::Items {
namespace {

using Game::Interaction::IGrabbable;
using Game::Player::ItemsInteractor;

// A grabber whose grab and drop end when the test says so; it notes what it was asked.
class FakeGrabber final : public Engine::Component, public Game::Player::IItemsGrabber {
public:
    Log* log = nullptr;
    // Empty until GrabItem or DropItem has run, since each call makes its own source; a test may
    // complete one only after the matching call shows in the log.
    std::optional<Engine::TaskCompletionSource<bool>> grab, drop;

    Engine::Event<IGrabbable*>& OnItemGrabbed() override { return grabbed_; }
    Engine::Event<>& OnItemDropped() override { return dropped_; }
    // The fake hand stays empty and able to grab, so a grab that does not happen is down to the
    // interactable or the interactor.
    bool CarryingItem() const override { return false; }
    IGrabbable* CurrentItem() const override { return nullptr; }
    void SetCurrentItem(IGrabbable*) override {}
    bool CanGrab() const override { return true; }
    void SetCanGrab(bool) override {}
    Engine::Task<> GrabItem(IGrabbable* item, Engine::CancellationToken) override {
        // Logged before the wait, so the entry proves the grab began; "grabbed" follows only once
        // the test completes the source.
        log->push_back("GrabItem " + item->ItemIdentifier());
        grab.emplace();
        co_await grab->GetTask();
        log->push_back("grabbed");
    }
    void FastGrabItem(IGrabbable*, Engine::CancellationToken) override {}
    Engine::Task<> DropItem(Engine::CancellationToken) override {
        log->push_back("DropItem");
        drop.emplace();
        co_await drop->GetTask();
    }
    // Ends at once and logs nothing, so a drop press that took this overload would leave no
    // "DropItem" entry.
    Engine::Task<> DropItem() override { co_return; }
    void OnConsumeItem() override {}

private:
    Engine::Event<IGrabbable*> grabbed_;
    Engine::Event<> dropped_;
};

class ItemsInteractorTest : public ItemsFixture {
protected:
    ItemsInteractorTest() {
        Engine::SceneObject& player = Object("Player");
        grabber = &player.AddComponent<FakeGrabber>();
        grabber->log = &calls;
        interactor = &player.AddComponent<ItemsInteractor>();
        Frames(1);  // Start finds the grabber
    }
    // An item (interactable and grabbable) or a door (interactable only) that the input made current.
    FakeInteractable& Current(const std::string& name, bool grabbable) {
        Engine::SceneObject& o = Object(name);
        auto& interactable = o.AddComponent<FakeInteractable>();
        interactable.log = &calls;
        interactor->SetCurrentInteractable(&interactable);
        if (grabbable) {
            auto& item = o.AddComponent<FakeGrabbable>();
            item.itemName = name;
            interactor->SetCurrentGrabbable(&item);
        } else {
            // Clears what an earlier call set; otherwise a door made current after a key would
            // still offer the key to the grab.
            interactor->SetCurrentGrabbable(nullptr);
        }
        return interactable;
    }

    FakeGrabber* grabber = nullptr;
    ItemsInteractor* interactor = nullptr;
};

TEST_F(ItemsInteractorTest, ADoorIsInteractedWithAndNothingIsGrabbed) {
    Current("Door", false);
    Engine::Task<> press = interactor->DoInteract(tokens.GetToken());
    EXPECT_TRUE(press.IsCompleted());
    EXPECT_EQ(calls, (Log{"Interact Door"}));
    EXPECT_FALSE(interactor->Grabbing());
}

TEST_F(ItemsInteractorTest, AnAcceptedItemIsGrabbedAfterTheInteractionAnswersAndGrabbingCoversOnlyTheGrab) {
    FakeInteractable& key = Current("Key", true);
    // Keeps the interaction unanswered until Release, which opens the gap between the press and
    // the grab.
    key.hold = true;
    Engine::Task<> press = interactor->DoInteract(tokens.GetToken());
    EXPECT_EQ(calls, (Log{"Interact Key"}));
    EXPECT_FALSE(interactor->Grabbing()) << "the wait for the interactable is not a grab";

    key.Release();
    EXPECT_EQ(calls, (Log{"Interact Key", "GrabItem Key"}));
    EXPECT_TRUE(interactor->Grabbing());

    Engine::Task<> second = interactor->DoInteract(tokens.GetToken());
    EXPECT_TRUE(second.IsCompleted()) << "a press during the grab does nothing";
    // The second press must stop before it reaches the interactable; its early completion alone
    // would not show that.
    EXPECT_EQ(key.interactCalls, 1);

    grabber->grab->TrySetResult(true);
    EXPECT_TRUE(press.IsCompleted());
    EXPECT_FALSE(interactor->Grabbing());
}

TEST_F(ItemsInteractorTest, ARefusedOrDisabledInteractionGrabsNothing) {
    struct Case {
        const char* name;
        bool answer;
        bool enabled;
    };
    // One case refuses while enabled, the other accepts while disabled, so each condition is seen
    // to block the grab by itself. A grab begun by mistake would also leave the press pending,
    // because the fake waits for the test.
    for (const Case c : {Case{"locked", false, true}, Case{"disabled", true, false}}) {
        SCOPED_TRACE(c.name);
        calls.clear();
        FakeInteractable& item = Current("Box", true);
        item.answer = c.answer;
        item.enabledItem = c.enabled;
        Engine::Task<> press = interactor->DoInteract(tokens.GetToken());
        EXPECT_TRUE(press.IsCompleted());
        EXPECT_EQ(calls, (Log{"Interact Box"}));
        EXPECT_FALSE(interactor->Grabbing());
    }
}

TEST_F(ItemsInteractorTest, WithoutInteractableThePressEndsAtOnce) {
    interactor->SetCurrentInteractable(nullptr);
    EXPECT_TRUE(interactor->DoInteract(tokens.GetToken()).IsCompleted());
    EXPECT_TRUE(calls.empty());
}

TEST_F(ItemsInteractorTest, LookingAwayDuringTheInteractionStillGrabsTheItemOfThePress) {
    FakeInteractable& key = Current("Key", true);
    key.hold = true;
    Engine::Task<> press = interactor->DoInteract(tokens.GetToken());
    // Replaces both current references while the first press still waits; an interactor that read
    // them again after the answer would log "GrabItem Lamp".
    Current("Lamp", true);  // the look moved on
    key.Release();
    EXPECT_EQ(calls.back(), "GrabItem Key");
}

TEST_F(ItemsInteractorTest, AnItemDestroyedWhileTheInteractableAnswersIsNotGrabbed) {
    FakeInteractable& key = Current("Key", true);
    key.hold = true;
    Engine::Task<> press = interactor->DoInteract(tokens.GetToken());
    // Only the grabbable goes; the interactable on the same object stays alive, so Release can
    // still be called on it.
    world.DestroyImmediate(*key.GetComponent<FakeGrabbable>());
    key.Release();
    EXPECT_TRUE(press.IsCompleted());
    EXPECT_EQ(calls, (Log{"Interact Key"}));
}

TEST_F(ItemsInteractorTest, AnItemDestroyedBeforeThePressIsNeitherInteractedWithNorGrabbed) {
    FakeInteractable& key = Current("Key", true);
    world.DestroyImmediate(key.gameObject());
    // Nobody cleared the references, yet both read as null once the object is gone. The key
    // reference itself must not be used from here on.
    EXPECT_EQ(interactor->CurrentInteractable(), nullptr);
    EXPECT_EQ(interactor->CurrentGrabbable(), nullptr);
    Engine::Task<> press = interactor->DoInteract(tokens.GetToken());
    EXPECT_TRUE(press.IsCompletedSuccessfully());
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(interactor->Grabbing());
}

TEST_F(ItemsInteractorTest, ASecondDropPressWhileADropRunsDoesNothing) {
    Engine::Task<> first = interactor->DoDropItem(tokens.GetToken());
    EXPECT_TRUE(interactor->Dropping());
    Engine::Task<> second = interactor->DoDropItem(tokens.GetToken());
    EXPECT_TRUE(second.IsCompleted());
    // The fake drop is still pending here, so a second press that got through would have added
    // another "DropItem".
    EXPECT_EQ(calls, (Log{"DropItem"}));
    grabber->drop->TrySetResult(true);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(interactor->Dropping());
}

}  // namespace
}  // namespace Zundrel::Testing::Items
