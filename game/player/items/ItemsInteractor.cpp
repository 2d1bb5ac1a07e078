#include "game/player/items/ItemsInteractor.h"

#include <exception>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::Player {

void ItemsInteractor::Start() {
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
    Interaction::IGrabbable* grabbable = grabbable_;
    Engine::Ref<Engine::Component> grabbableOwner = dynamic_cast<Engine::Component*>(grabbable);
    const bool grabbableIsComponent = grabbableOwner.Get() != nullptr;
    Interaction::IInteractable* interactable = interactable_;
    if (interactable == nullptr) {
        grabbing_ = false;
        co_return;
    }
    const bool interacted = co_await interactable->Interact(cancellationToken);
    const bool grabbableAlive = grabbable != nullptr && (!grabbableIsComponent || grabbableOwner);
    if (interacted && grabbableAlive && itemsGrabber_ != nullptr) {
        grabbing_ = true;
        try {
            co_await itemsGrabber_->GrabItem(grabbable, cancellationToken);
        } catch (...) {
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
