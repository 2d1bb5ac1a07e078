#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/input/interface/IOnCheatInteraction.h"
#include "game/player/interface/IPlayer.h"

// The actions a granted skip-interaction button runs on its object.
namespace Zundrel::Views::Input {

// Puts the cheat element's item into the hand, then uses it on the interactable (the set one, else the
// one the player looks at).
class DoCheatInteractionUseItem : public Engine::Component, public IOnCheatInteraction {
public:
    // The object carrying the cheat element (ICheatItem) that names the item.
    Engine::Ref<Engine::SceneObject> cheatItem;
    // Optional: the object of the interactable to use.
    Engine::Ref<Engine::SceneObject> useInteractable;
    bool fastGrab = true;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
    Game::Player::IPlayer* player = nullptr;                  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cheatItem", &DoCheatInteractionUseItem::cheatItem);
        f.Field("useInteractable", &DoCheatInteractionUseItem::useInteractable);
        f.Field("fastGrab", &DoCheatInteractionUseItem::fastGrab);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoCheatInteractionUseItem::ctProvider);
        f.Inject(&DoCheatInteractionUseItem::player);
    }

    void DoCheat() override;

private:
    Engine::Task<> UseItem();
};

// Interacts with the interactable (the set one, else the one the player looks at).
class DoCheatInteractionInteract : public Engine::Component, public IOnCheatInteraction {
public:
    Engine::Ref<Engine::SceneObject> useInteractable;         // optional
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected
    Game::Player::IPlayer* player = nullptr;                  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("useInteractable", &DoCheatInteractionInteract::useInteractable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoCheatInteractionInteract::ctProvider);
        f.Inject(&DoCheatInteractionInteract::player);
    }

    void DoCheat() override;
};

// Consumes the cheat element's item, when it is a consumable not yet consumed.
class DoCheatInteractionConsumeItem : public Engine::Component, public IOnCheatInteraction {
public:
    Engine::Ref<Engine::SceneObject> cheatItem;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("cheatItem", &DoCheatInteractionConsumeItem::cheatItem);
    }

    void DoCheat() override;
};

// Makes the item disappear, dropping it from the hand first when the player holds it.
class DoCheatInteractionDeleteItem : public Engine::Component, public IOnCheatInteraction {
public:
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> itemAsset;
    Game::Scene::Spawn::IItemsFacade* itemsController = nullptr;  // injected
    Game::Player::IPlayer* player = nullptr;                      // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;      // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemAsset", &DoCheatInteractionDeleteItem::itemAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DoCheatInteractionDeleteItem::itemsController);
        f.Inject(&DoCheatInteractionDeleteItem::player);
        f.Inject(&DoCheatInteractionDeleteItem::ctProvider);
    }

    void DoCheat() override;

private:
    Engine::Task<> DeleteItem();
};

}  // namespace Zundrel::Views::Input
