/*
 * Stands in for the hand that carries an item, with one pointer as its whole carrying state.
 * Grabs, drops and consumption write currentItem, and CarryingItem and CurrentItem read it back,
 * so a change shows in the next query. The two events are not raised by any method here: code that
 * listens for one hears nothing until the test raises it.
 */
#pragma once

#include "engine/async/TaskCompletionSource.h"
#include "engine/events/Event.h"
#include "game/player/interface/IItemsGrabber.h"

namespace Zundrel::Game::Player::Testing {

// A hand for tests: it holds whatever currentItem says; grabs and drops take effect at once.
class FakeItemsGrabber final : public IItemsGrabber {
public:
    Interaction::IGrabbable* currentItem = nullptr;
    // Only the answer CanGrab gives: a grab goes ahead even while this is false.
    bool canGrab = true;
    Engine::Event<Interaction::IGrabbable*> onItemGrabbed;
    Engine::Event<> onItemDropped;

    Engine::Event<Interaction::IGrabbable*>& OnItemGrabbed() override { return onItemGrabbed; }
    Engine::Event<>& OnItemDropped() override { return onItemDropped; }
    bool CarryingItem() const override { return currentItem != nullptr; }
    Interaction::IGrabbable* CurrentItem() const override { return currentItem; }
    void SetCurrentItem(Interaction::IGrabbable* item) override { currentItem = item; }
    bool CanGrab() const override { return canGrab; }
    void SetCanGrab(bool value) override { canGrab = value; }
    // Replaces an item already held without a drop in between; a null item leaves the hand empty.
    Engine::Task<> GrabItem(Interaction::IGrabbable* item, Engine::CancellationToken) override {
        currentItem = item;
        return Engine::CompletedTask();
    }
    void FastGrabItem(Interaction::IGrabbable* item, Engine::CancellationToken) override {
        currentItem = item;
    }
    Engine::Task<> DropItem(Engine::CancellationToken) override { return DropItem(); }
    Engine::Task<> DropItem() override {
        currentItem = nullptr;
        return Engine::CompletedTask();
    }
    void OnConsumeItem() override { currentItem = nullptr; }
};

}  // namespace Zundrel::Game::Player::Testing
