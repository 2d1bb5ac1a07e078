/*
 * Components that follow the controlled character. The shared listener subscribes to the swapper
 * in Start and passes the ID of the character now in control to OnSwapPlayer, which each component
 * answers in its own way: by exchanging the carried item, switching the trap spawner or changing
 * the icon. The item exchange is a coroutine, so it can go on after the swap event has returned.
 */
#include "game/puzzles/swap/PlayerSwapperComponents.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerTrapMaker.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/ICurrentCharacterView.h"

namespace Zundrel::Game::Puzzles {

void SwapPlayerListener::Start() {
    PlayerSwapper* swapper = playerSwapper.Get();
    if (swapper == nullptr) {
        Engine::Log::Error(std::string(name()) + " on '" + gameObject().name +
                           "': field 'playerSwapper' is not set; it does not follow the character");
        return;
    }
    handle_ = swapper->OnSwapPlayer.Add([this](int playerID) { OnSwapPlayer(playerID); });
    // Remembered separately so that OnDestroy removes the handle from the swapper it was added to,
    // even if the field has been changed since.
    subscribed_ = swapper;
}

void SwapPlayerListener::OnDestroy() {
    if (PlayerSwapper* swapper = subscribed_.Get()) {
        swapper->OnSwapPlayer.Remove(handle_);
    }
    subscribed_ = nullptr;
}

Interaction::IGrabbable* PlayerSwapperItemsManager::StoredItem(int playerID) const {
    // An ID other than 0 or 1 has no slot and yields null, which HandOver treats as nothing
    // stored.
    return playerID == 0 || playerID == 1 ? itemsGrabbable_[static_cast<size_t>(playerID)].Get() : nullptr;
}

void PlayerSwapperItemsManager::OnSwapPlayer(int playerID) {
    HandOver(playerID).Forget();
}

// Swapping from 0 to 1 with an item in hand puts that item into slot 0 and hides it, then hands
// out whatever slot 1 holds. Swapping back shows the item from slot 0, grabs it and empties the
// slot.
Engine::Task<> PlayerSwapperItemsManager::HandOver(int newId) {
    Player::IItemsGrabber* grabber = player->ItemsGrabber();
    if (grabber == nullptr) {
        co_return;
    }
    if (grabber->CarryingItem()) {
        const size_t previous = newId == 0 ? 1 : 0;
        // Recorded before the drop, while the grabber still reports the item as its current one.
        itemsGrabbable_[previous] = grabber->CurrentItem();
        co_await grabber->DropItem();
        // Read again from the slot because the item may have gone while the drop was awaited.
        if (Interaction::IGrabbable* kept = itemsGrabbable_[previous].Get()) {
            if (Engine::Transform* item = kept->ItemTransform()) {
                item->Owner().SetActive(false);
            }
        }
    }
    Interaction::IGrabbable* stored = StoredItem(newId);
    if (stored == nullptr) {
        co_return;
    }
    // Storing the item switched its object off, so it is switched on again before the grab.
    if (Engine::Transform* item = stored->ItemTransform()) {
        item->Owner().SetActive(true);
    }
    // Fetched again because the earlier pointer was read before the drop was awaited.
    grabber = player->ItemsGrabber();
    if (grabber != nullptr) {
        co_await grabber->GrabItem(stored, ctProvider->GetToken());
    }
    // Emptied so that a later swap to this character does not hand out the same item again.
    itemsGrabbable_[static_cast<size_t>(newId)] = nullptr;
}

void PlayerSwapperTrapSpawner::OnSwapPlayer(int playerID) {
    Engine::SceneObject& playerObject = player->PlayerTransform().Owner();
    // Searched for on every swap, so nothing is cached between swaps; a player without a trap
    // maker is left alone.
    if (auto* trapMaker = playerObject.GetComponentInChildren<Player::IPlayerTrapMaker>()) {
        trapMaker->SwapTrapSpawner(playerID);
    }
}

void ChangeCharacterIconOnSwapPlayer::Start() {
    // The base call subscribes to later swaps. The current character is then applied by hand,
    // since the icon would otherwise wait for the first swap.
    SwapPlayerListener::Start();
    if (PlayerSwapper* swapper = playerSwapper.Get()) {
        OnSwapPlayer(swapper->CurrentPlayerID());
    }
}

void ChangeCharacterIconOnSwapPlayer::OnSwapPlayer(int playerID) {
    auto* view = UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::ICurrentCharacterView>(
        gameInputControllerManager->GameInputViews());
    // With two sprites, IDs 0 and 1 change the icon; any other ID, or a missing view, leaves the
    // picture as it is.
    if (view == nullptr || playerID < 0 || playerID >= static_cast<int>(characterIconsSprites.size())) {
        return;
    }
    view->SwapImageSprite(characterIconsSprites[static_cast<size_t>(playerID)]);
}

}  // namespace Zundrel::Game::Puzzles
