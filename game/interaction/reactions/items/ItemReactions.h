#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/containers/GrabbablesContainer.h"
#include "game/interaction/interface/IAppearItemSource.h"
#include "game/interaction/interface/IFillable.h"
#include "game/interaction/interface/IInteractableProvider.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::Game::Player {
class IPlayer;
class IItemsGrabber;
}  // namespace Zundrel::Game::Player
namespace Zundrel::Game::Scene::Spawn {
class IItemsFacade;
}

// Reactions that act on items when their interactable is used: grab, make appear, fill, consume,
// and move bullets between weapons and bullet stores.
namespace Zundrel::Game::Interaction {

using ItemAsset = Engine::AssetRef<Scriptables::Items::ItemDataAsset>;

// Grabs, one after the other, the listed items that lie inside a trigger volume's box.
class GrabGrabbableInsideTriggerOnInteract : public OnInteract {
public:
    // Objects carrying a grabbable.
    std::vector<Engine::Ref<Engine::SceneObject>> grabbablesToCheck;
    Engine::Ref<Engine::Collider> triggerToCheck;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("grabbablesToCheck", &GrabGrabbableInsideTriggerOnInteract::grabbablesToCheck);
        f.Field("triggerToCheck", &GrabGrabbableInsideTriggerOnInteract::triggerToCheck);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GrabGrabbableInsideTriggerOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Makes the player grab the live item named by a data asset, dropping what the hand holds first.
class GrabItemOnInteract : public OnInteract {
public:
    ItemAsset itemAsset;
    Scene::Spawn::IItemsFacade* itemsController = nullptr;  // injected
    Player::IPlayer* player = nullptr;                      // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemAsset", &GrabItemOnInteract::itemAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GrabItemOnInteract::itemsController);
        f.Inject(&GrabItemOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Fills the live fillable item named by a data asset with a named content.
class FillOnInteract : public OnInteract {
public:
    ItemAsset fillableAsset;
    std::string fillEventName;
    Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fillableAsset", &FillOnInteract::fillableAsset);
        f.Field("fillEventName", &FillOnInteract::fillEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FillOnInteract::itemsFacade);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    // The fillable found by the last interaction.
    IFillable* Fillable() const { return fillable_.Get(); }

private:
    Engine::InterfaceRef<IFillable> fillable_;
};

// Switches on the item of the appear-item source on its own object, at spawnPoint or half a unit above
// itself; can switch its own object off afterwards.
class AppearItemOnInteract : public OnInteract {
public:
    bool spawnInProceduralPoint = false;
    Engine::Ref<Engine::SceneObject> spawnPoint;
    bool disableObject = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spawnInProceduralPoint", &AppearItemOnInteract::spawnInProceduralPoint);
        f.Field("spawnPoint", &AppearItemOnInteract::spawnPoint);
        f.Field("disableObject", &AppearItemOnInteract::disableObject);
    }

    void Awake() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    Engine::SceneObject* ItemSpawnTransform() const { return spawnPoint.Get(); }

private:
    Engine::InterfaceRef<IAppearItemSource> appearItemSource_;
};

// Switches on the item of an appear-item source where the source left it.
class AppearItemOnLocationByPasswordInteract : public OnInteract {
public:
    // The object carrying the appear-item source.
    Engine::Ref<Engine::SceneObject> appearItemSource;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("appearItemSource", &AppearItemOnLocationByPasswordInteract::appearItemSource);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Puts the item of the appear-item source on its own object onto the interactable a provider picks.
class SpawnItemOnInteractableOnInteract : public OnInteract {
public:
    // The object carrying the interactable provider.
    Engine::Ref<Engine::SceneObject> interactableProvider;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactableProvider", &SpawnItemOnInteractableOnInteract::interactableProvider);
    }

    void Start() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    IInteractableProvider* InteractableProvider() const;

private:
    Engine::InterfaceRef<IAppearItemSource> appearItemSource_;
};

// Uses up the item in the hand and leaves it, switched on again, at placePosition.
class PlaceGrabableItemAndDisableInteractionOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> placePosition;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("placePosition", &PlaceGrabableItemAndDisableInteractionOnInteract::placePosition);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaceGrabableItemAndDisableInteractionOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Uses up every consumable item lying in a container.
class ConsumeGrabbablesContainerOnInteract : public OnInteract {
public:
    Engine::Ref<GrabbablesContainer> container;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("container", &ConsumeGrabbablesContainerOnInteract::container);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Uses up the item in the hand when it is consumable; with consumeOnce it removes itself after the
// first interaction made with any item in the hand.
class ConsumeCurrentGrabbableOnInteract : public OnInteract {
public:
    bool consumeOnce = false;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("consumeOnce", &ConsumeCurrentGrabbableOnInteract::consumeOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConsumeCurrentGrabbableOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Drops the item in the hand and switches it off.
class DropAndDeactivateOnInteract : public OnInteract {
public:
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DropAndDeactivateOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Refills the weapon in the hand with a set amount of bullets.
class RechargeWeaponOnInteract : public OnInteract {
public:
    int bulletAmountToRecharge = 0;
    Engine::AssetRef<Engine::Template> bulletPrefab;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("bulletAmountToRecharge", &RechargeWeaponOnInteract::bulletAmountToRecharge);
        f.Field("bulletPrefab", &RechargeWeaponOnInteract::bulletPrefab);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RechargeWeaponOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Refills the weapon in the hand with every bullet of a bullet store, which is left empty.
class RechargeWeaponFromBulletsContainerOnInteract : public OnInteract {
public:
    Engine::AssetRef<Engine::Template> bulletPrefab;
    // The object carrying the bullet store.
    Engine::Ref<Engine::SceneObject> bulletsContainer;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("bulletPrefab", &RechargeWeaponFromBulletsContainerOnInteract::bulletPrefab);
        f.Field("bulletsContainer", &RechargeWeaponFromBulletsContainerOnInteract::bulletsContainer);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RechargeWeaponFromBulletsContainerOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// Moves the bullets of the weapon in the hand into a bullet store and empties the weapon.
class DepositCurrentWeaponBulletsOnInteract : public OnInteract {
public:
    Engine::Ref<Engine::SceneObject> bulletsContainer;

    void Inject(Player::IPlayer* player);

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("bulletsContainer", &DepositCurrentWeaponBulletsOnInteract::bulletsContainer);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    Engine::InterfaceRef<Player::IItemsGrabber> itemsGrabber_;
};

}  // namespace Zundrel::Game::Interaction
