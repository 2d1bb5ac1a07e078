/*
 * Wraps a challenge so that the item in the player's hand is out of the way while it runs.
 * PlayGameSequence puts the item aside, awaits the subclass's challenge and then gives the item
 * back, on a path that depends on whether the challenge threw. itemGrabbable and itemObject_ carry
 * the item between these steps. A separate component listens for the event raised when an item is
 * put aside and shows a localized message.
 */
#include "game/flow/minigames/MiniGame.h"

#include <exception>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "game/player/interface/IItemsGrabber.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game {

Engine::Task<bool> MiniGame::PlayGameSequence(Engine::CancellationToken token) {
    SaveObjectInHand();
    bool result = false;
    std::exception_ptr failure;
    try {
        result = co_await PlayMinigameSequence(token);
    } catch (...) {
        // A catch handler may not contain co_await, so the exception is kept here and the recovery
        // runs after the block.
        failure = std::current_exception();
    }
    if (failure) {
        // The item must not stay hidden and lost in the level because the challenge went wrong.
        co_await RecoverObjectAfterFailure(token);
        // The recovery above handles its own exceptions, so what reaches the caller is the
        // challenge's failure and not a later one from the grab.
        std::rethrow_exception(failure);
    }
    co_await RecoverObjectInHand(token);
    co_return result;
}

void MiniGame::SaveObjectInHand() {
    Player::IItemsGrabber* grabber = Grabber();
    if (grabber == nullptr || !grabber->CarryingItem()) {
        return;
    }
    Interaction::IGrabbable* item = grabber->CurrentItem();
    if (item == nullptr) {
        return;
    }
    // Raised before the drop, so listeners are called while the item is still in the hand.
    onSaveObjectInHand_.Invoke();
    itemGrabbable = item;
    Engine::Transform* itemTransform = item->ItemTransform();
    itemObject_ = itemTransform != nullptr ? &itemTransform->Owner() : nullptr;
    grabber->DropItem().Forget();
    if (Engine::SceneObject* object = itemObject_.Get()) {
        object->SetActive(false);
    }
}

Engine::Task<> MiniGame::RecoverObjectInHand(Engine::CancellationToken token) {
    Interaction::IGrabbable* item = ItemAside();
    if (item == nullptr) {
        itemGrabbable = nullptr;
        co_return;
    }
    // Shown before the grab, so that the item is visible in the level even when there is no
    // grabber or the grab fails.
    itemObject_->SetActive(true);
    Player::IItemsGrabber* grabber = Grabber();
    if (grabber != nullptr) {
        try {
            co_await grabber->GrabItem(item, std::move(token));
        } catch (...) {
            // The fields are cleared on failure too; otherwise ItemAside() would go on reporting
            // an item that is back in the level.
            itemGrabbable = nullptr;
            itemObject_ = nullptr;
            throw;
        }
    }
    itemGrabbable = nullptr;
    itemObject_ = nullptr;
}

Engine::Task<> MiniGame::RecoverObjectAfterFailure(Engine::CancellationToken token) {
    try {
        co_await RecoverObjectInHand(std::move(token));
    } catch (const Engine::OperationCanceledException&) {
        // The cancellation stopped the grab: the item stays in the level, visible.
    } catch (const std::exception& e) {
        Engine::Log::Error("MiniGame on '" + gameObject().name +
                           "': the item put aside could not be taken back: " + e.what());
    } catch (...) {
        Engine::Log::Error("MiniGame on '" + gameObject().name +
                           "': the item put aside could not be taken back");
    }
}

Player::IItemsGrabber* MiniGame::Grabber() const {
    if (player == nullptr) {
        Engine::Log::Error("MiniGame on '" + gameObject().name + "': field 'player' was not injected");
        return nullptr;
    }
    return player->ItemsGrabber();
}

Interaction::IGrabbable* MiniGame::ItemAside() const {
    // itemGrabbable is a raw pointer and can't tell that its object was destroyed; itemObject_
    // can, so it is checked before the pointer is handed out.
    return itemGrabbable != nullptr && itemObject_ ? itemGrabbable : nullptr;
}

void ShowTextOnMinigameSaveObjectInHand::Start() {
    miniGame = GetComponent<IMiniGame>();
    if (miniGame == nullptr) {
        Engine::Log::Error("ShowTextOnMinigameSaveObjectInHand on '" + gameObject().name +
                           "': the object has no mini-game");
        return;
    }
    miniGameOwner_ = Engine::ComponentOf(miniGame);
    miniGame->OnSaveObjectInHand().Add(this, &ShowTextOnMinigameSaveObjectInHand::OnSaveObjectInHand);
}

void ShowTextOnMinigameSaveObjectInHand::OnDestroy() {
    // This reference is empty when Start found no mini-game or when that component died first;
    // miniGame is a raw pointer and must not be followed then.
    if (miniGameOwner_) {
        miniGame->OnSaveObjectInHand().Remove(this, &ShowTextOnMinigameSaveObjectInHand::OnSaveObjectInHand);
    }
}

void ShowTextOnMinigameSaveObjectInHand::OnSaveObjectInHand() {
    if (canvasRoot == nullptr || localizationService == nullptr || ctProvider == nullptr) {
        Engine::Log::Error("ShowTextOnMinigameSaveObjectInHand on '" + gameObject().name +
                           "': its services were not injected");
        return;
    }
    auto* view =
        UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(canvasRoot->GameViews());
    if (view == nullptr) {
        return;
    }
    view->ShowMessage(localizationService->GetLocalizedText(text), ctProvider->GetToken(),
                      Engine::Color{0.0f, 0.0f, 0.0f, 0.0f})
        .Forget();
}

}  // namespace Zundrel::Game
