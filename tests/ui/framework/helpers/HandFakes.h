#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/Task.h"
#include "engine/async/Waits.h"
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/player/FakePlayer.h"

// The player's hand as the conditions and mini-games see it: an items grabber that records what it
// was asked, the items it holds, and a player that only hands the grabber out.
namespace Zundrel::Testing {

// An item lying on its own scene object; its identifier is editor data.
using FakeItem = Game::Interaction::Testing::FakeGrabbableComponent;

// Holds one item. GrabItem takes a frame, as an animated grab would, and stops (as cancelled) when
// its token is cancelled; the quick drop empties the hand at once.
class FakeItemsGrabber final : public Game::Player::IItemsGrabber {
public:
    Game::Interaction::IGrabbable* current = nullptr;
    std::vector<std::string> calls;  // "Drop", "Grab <identifier>", "Grab stopped"

    Engine::Event<Game::Interaction::IGrabbable*>& OnItemGrabbed() override { return onGrabbed_; }
    Engine::Event<>& OnItemDropped() override { return onDropped_; }
    bool CarryingItem() const override { return current != nullptr; }
    Game::Interaction::IGrabbable* CurrentItem() const override { return current; }
    void SetCurrentItem(Game::Interaction::IGrabbable* item) override { current = item; }
    bool CanGrab() const override { return true; }
    void SetCanGrab(bool) override {}
    Engine::Task<> GrabItem(Game::Interaction::IGrabbable* item, Engine::CancellationToken token) override {
        const bool canceled = co_await Engine::NextFrame(token).SuppressCancellationThrow();
        if (canceled) {
            calls.push_back("Grab stopped");
            throw Engine::OperationCanceledException(token);
        }
        calls.push_back("Grab " + item->ItemIdentifier());
        current = item;
        onGrabbed_.Invoke(item);
    }
    void FastGrabItem(Game::Interaction::IGrabbable* item, Engine::CancellationToken) override {
        current = item;
    }
    Engine::Task<> DropItem(Engine::CancellationToken) override { return DropItem(); }
    Engine::Task<> DropItem() override {
        calls.push_back("Drop");
        current = nullptr;
        onDropped_.Invoke();
        co_return;
    }
    void OnConsumeItem() override { current = nullptr; }

private:
    Engine::Event<Game::Interaction::IGrabbable*> onGrabbed_;
    Engine::Event<> onDropped_;
};

// Only the grabber is real; the rest answers with nothing.
class FakePlayer final : public Game::Player::Testing::FakePlayer {
public:
    explicit FakePlayer(Game::Player::IItemsGrabber* grabber) { itemsGrabber = grabber; }
};

}  // namespace Zundrel::Testing
