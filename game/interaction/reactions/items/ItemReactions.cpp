/*
 * Carries out item interactions by passing the work on to the player's grabber or weapon
 * recharger, the items facade, or components found on scene objects. The usual path is to look up
 * the collaborators, return quietly if one is missing, then act. Only the two grabbing reactions
 * await anything; they re-check their references and the cancellation token afterwards, while the
 * others finish within the call and return a completed task. Where an item is both consumed and
 * used further, or bullets are moved, the order of the calls matters.
 */
#include "game/interaction/reactions/items/ItemReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/interaction/interface/IBulletsContainer.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IRechargable.h"
#include "game/interaction/interface/IShootable.h"
#include "game/interaction/reactions/items/ItemObjects.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IWeaponsRecharger.h"

namespace Zundrel::Game::Interaction {

namespace {

Player::IItemsGrabber* GrabberOf(Player::IPlayer* player) {
    return player != nullptr ? player->ItemsGrabber() : nullptr;
}

// Gives null both for an empty reference and for an object without the component, so callers need
// a single check.
template <class I>
I* ComponentOn(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::SceneObject* o = object.Get();
    return o != nullptr ? o->GetComponent<I>() : nullptr;
}

// Copies position and rotation only; the item keeps its parent and scale.
void PlaceAt(Engine::SceneObject& item, const Engine::Transform& place) {
    item.transform().SetPosition(place.position());
    item.transform().SetEulerAngles(place.eulerAngles());
}

}  // namespace

Engine::Task<> GrabGrabbableInsideTriggerOnInteract::DoOnInteract(
    Engine::CancellationToken cancellationToken) {
    Player::IItemsGrabber* grabber = GrabberOf(player);
    if (grabber == nullptr || triggerToCheck.Get() == nullptr) {
        co_return;
    }
    // Copied: a grab may change the list's objects.
    const std::vector<Engine::Ref<Engine::SceneObject>> candidates = grabbablesToCheck;
    for (const Engine::Ref<Engine::SceneObject>& candidate : candidates) {
        // Read again for each candidate, because the trigger may be destroyed while an earlier
        // grab is awaited.
        Engine::Collider* trigger = triggerToCheck.Get();
        IGrabbable* grabbable = ComponentOn<IGrabbable>(candidate);
        // Tests a single point, the position of the carried transform, so an item that merely
        // overlaps the box with its edge is skipped.
        if (trigger == nullptr || grabbable == nullptr || grabbable->ItemTransform() == nullptr ||
            !trigger->bounds().Contains(grabbable->ItemTransform()->position())) {
            continue;
        }
        // Switched on before the grab, so the grabber receives an item whose interactable is
        // already enabled.
        if (IInteractable* interactable = ComponentOn<IInteractable>(candidate)) {
            interactable->SetEnabled(true);
        }
        co_await grabber->GrabItem(grabbable, cancellationToken);
        // Cancelling stops the remaining candidates; items grabbed so far are not given back.
        if (cancellationToken.IsCancellationRequested()) {
            co_return;
        }
    }
}

Engine::Task<> GrabItemOnInteract::DoOnInteract(Engine::CancellationToken cancellationToken) {
    Player::IItemsGrabber* grabber = GrabberOf(player);
    if (grabber == nullptr || itemAsset == nullptr || itemsController == nullptr) {
        co_return;
    }
    Engine::SceneObject* item = itemsController->GetGameplayItem(itemAsset->itemName, true, true);
    IGrabbable* grabbable = item != nullptr ? item->GetComponent<IGrabbable>() : nullptr;
    // Checked before anything is dropped: if the wanted item is missing or inactive, the hand
    // keeps what it holds.
    if (grabbable == nullptr || !item->activeInHierarchy()) {
        co_return;
    }
    // Held by reference rather than by raw pointer, because the item may be destroyed while the
    // drop is awaited; it is tested again after that.
    const Engine::InterfaceRef<IGrabbable> target = grabbable;
    if (grabber->CarryingItem()) {
        co_await grabber->DropItem(cancellationToken);
        if (cancellationToken.IsCancellationRequested() || !target) {
            co_return;
        }
    }
    co_await grabber->GrabItem(target.Get(), cancellationToken);
}

Engine::Task<> FillOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* item = fillableAsset != nullptr && itemsFacade != nullptr
                                    ? itemsFacade->GetGameplayItem(fillableAsset->itemName, false, false)
                                    : nullptr;
    // Overwritten on each interaction, with null when the lookup fails, so Fillable() does not go
    // on returning an earlier item.
    fillable_ = item != nullptr ? item->GetComponent<IFillable>() : nullptr;
    if (IFillable* fillable = fillable_.Get()) {
        Engine::Log::Info("Fill on interact!");
        fillable->Fill(fillEventName);
    } else {
        Engine::Log::Error("No se ha encontrado el fillable...");
    }
    return Engine::CompletedTask();
}

void AppearItemOnInteract::Awake() {
    // Looked up once, so the source must already be on this object when Awake runs.
    appearItemSource_ = GetComponent<IAppearItemSource>();
}

Engine::Task<> AppearItemOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* item = appearItemSource_ ? appearItemSource_->GetItem() : nullptr;
    if (item != nullptr) {
        item->SetActive(true);
        // The procedural flag wins over a set spawnPoint. With this object at (2, 1, 3) the item
        // lands at (2, 1.5, 3) and keeps its own rotation; a spawnPoint sets the rotation too.
        if (spawnPoint.Get() == nullptr || spawnInProceduralPoint) {
            item->transform().SetPosition(transform().position() + Engine::Vector3(0.0f, 0.5f, 0.0f));
        } else {
            PlaceAt(*item, spawnPoint->transform());
        }
    }
    // Applies even when the source gave no item.
    if (disableObject) {
        gameObject().SetActive(false);
    }
    return Engine::CompletedTask();
}

Engine::Task<> AppearItemOnLocationByPasswordInteract::DoOnInteract(Engine::CancellationToken) {
    if (IAppearItemSource* source = ComponentOn<IAppearItemSource>(appearItemSource)) {
        if (Engine::SceneObject* item = source->GetItem()) {
            item->SetActive(true);
        }
    }
    return Engine::CompletedTask();
}

void SpawnItemOnInteractableOnInteract::Start() {
    appearItemSource_ = GetComponent<IAppearItemSource>();
}

IInteractableProvider* SpawnItemOnInteractableOnInteract::InteractableProvider() const {
    return ComponentOn<IInteractableProvider>(interactableProvider);
}

Engine::Task<> SpawnItemOnInteractableOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* item = appearItemSource_ ? appearItemSource_->GetItem() : nullptr;
    if (item == nullptr) {
        return Engine::CompletedTask();
    }
    if (!item->activeSelf()) {
        item->SetActive(true);
    }
    IInteractableProvider* provider = InteractableProvider();
    IInteractable* interactable = provider != nullptr ? provider->GetInteractableFromProvider() : nullptr;
    // Without an interactable that has a transform, the item stays switched on where it was.
    if (Engine::Component* place = Engine::ComponentOf(interactable)) {
        PlaceAt(*item, place->transform());
    }
    return Engine::CompletedTask();
}

Engine::Task<> PlaceGrabableItemAndDisableInteractionOnInteract::DoOnInteract(Engine::CancellationToken) {
    Engine::SceneObject* place = placePosition.Get();
    // Checked first, so that an item is not used up when there is nowhere to put it.
    if (place == nullptr) {
        Engine::Log::Error("No tiene placePosition, no hace nada.");
        return Engine::CompletedTask();
    }
    Player::IItemsGrabber* grabber = GrabberOf(player);
    // Fetched before Consume, after which the grabber may no longer report it as the current item.
    Engine::SceneObject* item = grabber != nullptr ? ItemObjectOf(grabber->CurrentItem()) : nullptr;
    if (item == nullptr) {
        return Engine::CompletedTask();
    }
    // Consuming comes before SetActive and PlaceAt, so those two have the last word on whether the
    // item shows and where it stands.
    if (auto* consumable = item->GetComponent<IConsumable>()) {
        consumable->Consume(true);
    }
    item->SetActive(true);
    PlaceAt(*item, place->transform());
    return Engine::CompletedTask();
}

Engine::Task<> ConsumeGrabbablesContainerOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (GrabbablesContainer* c = container.Get()) {
        // A copy: consuming may take an item out of the container.
        for (IGrabbable* grabbable : c->Objects()) {
            Engine::SceneObject* item = ItemObjectOf(grabbable);
            // Items without an IConsumable are passed over and stay in the container.
            if (auto* consumable = item != nullptr ? item->GetComponent<IConsumable>() : nullptr) {
                consumable->Consume(true);
            }
        }
    }
    return Engine::CompletedTask();
}

Engine::Task<> ConsumeCurrentGrabbableOnInteract::DoOnInteract(Engine::CancellationToken) {
    Player::IItemsGrabber* grabber = GrabberOf(player);
    // An empty hand returns before consumeOnce is looked at, so such an attempt does not spend the
    // single use.
    if (grabber == nullptr || !grabber->CarryingItem()) {
        return Engine::CompletedTask();
    }
    Engine::SceneObject* item = ItemObjectOf(grabber->CurrentItem());
    // The component is only tested for here; the consuming goes through the grabber, which holds
    // the item.
    if (item != nullptr && item->GetComponent<IConsumable>() != nullptr) {
        grabber->OnConsumeItem();
    }
    if (consumeOnce) {
        world().Destroy(*this);
    }
    return Engine::CompletedTask();
}

Engine::Task<> DropAndDeactivateOnInteract::DoOnInteract(Engine::CancellationToken) {
    // Unlike ConsumeCurrentGrabbableOnInteract, this does not ask for an IConsumable, so items
    // without one are handed to OnConsumeItem too.
    if (Player::IItemsGrabber* grabber = GrabberOf(player)) {
        grabber->OnConsumeItem();
    }
    return Engine::CompletedTask();
}

Engine::Task<> RechargeWeaponOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (Player::IWeaponsRecharger* recharger = player != nullptr ? player->WeaponsRecharger() : nullptr) {
        recharger->RechargeCurrentWeapon(bulletPrefab, bulletAmountToRecharge);
    }
    return Engine::CompletedTask();
}

Engine::Task<> RechargeWeaponFromBulletsContainerOnInteract::DoOnInteract(Engine::CancellationToken) {
    auto* store = ComponentOn<IBulletsContainer>(bulletsContainer);
    Player::IWeaponsRecharger* recharger = player != nullptr ? player->WeaponsRecharger() : nullptr;
    // Both are checked before Withdraw, which empties the store: without a recharger the bullets
    // would be taken out and go nowhere.
    if (store == nullptr || recharger == nullptr) {
        return Engine::CompletedTask();
    }
    recharger->RechargeCurrentWeapon(bulletPrefab, store->Withdraw());
    return Engine::CompletedTask();
}

void DepositCurrentWeaponBulletsOnInteract::Inject(Player::IPlayer* player) {
    // The grabber is picked up once, at injection, and kept as a reference that is tested on each
    // interaction.
    itemsGrabber_ = GrabberOf(player);
}

Engine::Task<> DepositCurrentWeaponBulletsOnInteract::DoOnInteract(Engine::CancellationToken) {
    Player::IItemsGrabber* grabber = itemsGrabber_.Get();
    auto* store = ComponentOn<IBulletsContainer>(bulletsContainer);
    if (grabber == nullptr || store == nullptr || !grabber->CarryingItem()) {
        return Engine::CompletedTask();
    }
    Engine::SceneObject* item = ItemObjectOf(grabber->CurrentItem());
    auto* weapon = item != nullptr ? item->GetComponent<Weapons::IShootable>() : nullptr;
    if (weapon == nullptr) {
        return Engine::CompletedTask();
    }
    // Bullets() must be read before Empty(), or the store would receive only what an emptied
    // weapon has left.
    store->Deposit(weapon->Bullets());
    if (auto* rechargable = item->GetComponent<Weapons::IRechargable>()) {
        rechargable->Empty();
    }
    return Engine::CompletedTask();
}

}  // namespace Zundrel::Game::Interaction
