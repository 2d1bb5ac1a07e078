/*
 * Runs an interact press as two awaited steps, the interaction and then the grab, and a drop press
 * as one. The flags grabbing_ and dropping_ are set while the grabber works and make a further
 * press of the same kind return at once.
 */
#include "game/player/items/ItemsInteractor.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Player {

void ItemsInteractor::Start() {
    // A grabber set beforehand through SetItemsGrabber is kept.
    if (itemsGrabber_ == nullptr) {
        itemsGrabber_ = GetComponent<IItemsGrabber>();
    }
    if (itemsGrabber_ == nullptr) {
        Engine::Log::Error("ItemsInteractor on '" + gameObject().name +
                           "': no IItemsGrabber on the same object; items will not be grabbed");
    }
}

Engine::Task<> ItemsInteractor::DoInteract(Engine::CancellationToken cancellationToken) {
    if (grabbing_) {
        co_return;
    }
    // The press acts on the item current now, even when the look moves on during the interaction.
    const Engine::InterfaceRef<Interaction::IGrabbable> grabbable = grabbable_;
    Interaction::IInteractable* interactable = interactable_.Get();
    if (interactable == nullptr) {
        grabbing_ = false;
        co_return;
    }
    const bool interacted = co_await interactable->Interact(cancellationToken);
    // The reference is tested after the interaction, so an item destroyed during it reads null and
    // is not grabbed.
    if (interacted && grabbable && itemsGrabber_ != nullptr) {
        grabbing_ = true;
        try {
            co_await itemsGrabber_->GrabItem(grabbable.Get(), cancellationToken);
        } catch (...) {
            // Cleared on an exception too; otherwise later interact presses would return at the
            // top.
            grabbing_ = false;
            throw;
        }
    }
    grabbing_ = false;
}

Engine::Task<> ItemsInteractor::DoDropItem(Engine::CancellationToken cancellationToken) {
    if (dropping_) {
        co_return;
    }
    dropping_ = true;
    if (itemsGrabber_ != nullptr) {
        try {
            co_await itemsGrabber_->DropItem(cancellationToken);
        } catch (...) {
            dropping_ = false;
            throw;
        }
    }
    dropping_ = false;
}

}  // namespace Zundrel::Game::Player
