#pragma once

#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/net/MeshRenderer.h"
#include "engine/scene/Template.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/hints/interface/IHintsManager.h"
#include "game/hints/interface/IOnCheat.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/interface/PlayerSwapper.h"

// The reactions a cheat element runs before its own action, and two companions that react to other
// triggers. A reaction whose target is missing or off does nothing.
namespace Zundrel::Data::Progression::Cheat {

using ItemAsset = Engine::AssetRef<Scriptables::Items::ItemDataAsset>;
using ObjectRef = Engine::Ref<Engine::SceneObject>;

// Achieves its event; with achieveEventJustOnce, not while it is achieved already.
class AchieveCheckableEventOnCheat final : public Engine::Component, public IOnCheat {
public:
    std::string eventToAchieveOnCheatName;
    bool achieveEventJustOnce = true;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnCheatName", &AchieveCheckableEventOnCheat::eventToAchieveOnCheatName);
        f.Field("achieveEventJustOnce", &AchieveCheckableEventOnCheat::achieveEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnCheat::checkableEventsProvider);
    }
};

// Fails its event; with failEventJustOnce, only while it is achieved.
class FailCheckableEventOnCheat final : public Engine::Component, public IOnCheat {
public:
    std::string eventToAchieveOnCheatName;  // the event to fail
    bool failEventJustOnce = true;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToAchieveOnCheatName", &FailCheckableEventOnCheat::eventToAchieveOnCheatName);
        f.Field("failEventJustOnce", &FailCheckableEventOnCheat::failEventJustOnce);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FailCheckableEventOnCheat::checkableEventsProvider);
    }
};

class ActiveObjectOnCheat final : public Engine::Component, public IOnCheat {
public:
    ObjectRef objectToActive;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToActive", &ActiveObjectOnCheat::objectToActive);
    }
};

// Switches an object off; the player drops it first when it is the item in his hand.
class InactiveObjectOnCheat final : public Engine::Component, public IOnCheat {
public:
    ObjectRef objectToInactive;
    Game::Player::IPlayer* player = nullptr;  // injected

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToInactive", &InactiveObjectOnCheat::objectToInactive);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InactiveObjectOnCheat::player);
    }
};

// Takes an item's live instance out of the level; the player drops it first when it is in his hand.
class DeleteGrabbableOnCheat final : public Engine::Component, public IOnCheat {
public:
    ItemAsset itemAsset;
    Game::Scene::Spawn::IItemsFacade* itemsController = nullptr;  // injected
    Game::Player::IPlayer* player = nullptr;                      // injected

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemAsset", &DeleteGrabbableOnCheat::itemAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DeleteGrabbableOnCheat::itemsController);
        f.Inject(&DeleteGrabbableOnCheat::player);
    }
};

// Switches an interactable off (or on) while its object is active.
class DisableInteractableOnCheat final : public Engine::Component, public IOnCheat {
public:
    ObjectRef interactable;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &DisableInteractableOnCheat::interactable);
    }
};

class EnableInteractableOnCheat final : public Engine::Component, public IOnCheat {
public:
    ObjectRef interactable;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &EnableInteractableOnCheat::interactable);
    }
};

// Switches off every interactable of every group of a progressable source.
class CancelProgressableInteractablesOnCheat final : public Engine::Component, public IOnCheat {
public:
    ObjectRef progressable;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("progressable", &CancelProgressableInteractablesOnCheat::progressable);
    }
};

// Snaps an open door closed, without animation and without waiting.
class CloseDoorOnCheat final : public Engine::Component, public IOnCheat {
public:
    ObjectRef doorObject;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("doorObject", &CloseDoorOnCheat::doorObject);
    }
};

// Opens a closed door as the player would, conditions included.
class OpenDoorOnCheat final : public Engine::Component, public IOnCheat {
public:
    ObjectRef doorObject;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("doorObject", &OpenDoorOnCheat::doorObject);
    }
};

// Runs an active, enabled interactable's response without its conditions.
class InteractInteractableOnCheat final : public Engine::Component, public IOnCheat {
public:
    ObjectRef interactable;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &InteractInteractableOnCheat::interactable);
    }
};

// Fills a free instance of a container item with a named content.
class FillOnCheat final : public Engine::Component, public IOnCheat {
public:
    ItemAsset fillableAsset;
    std::string fillEventName;
    Game::Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fillableAsset", &FillOnCheat::fillableAsset);
        f.Field("fillEventName", &FillOnCheat::fillEventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FillOnCheat::itemsFacade);
    }
};

// Gives an active weapon three bullets of the given kind.
class RechargeWeaponOnCheat final : public Engine::Component, public IOnCheat {
public:
    static constexpr int kBullets = 3;

    ItemAsset weaponDataAsset;
    Engine::AssetRef<Engine::Template> bulletPrefab;
    Game::Scene::Spawn::IItemsFacade* itemsFacade = nullptr;  // injected

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("weaponDataAsset", &RechargeWeaponOnCheat::weaponDataAsset);
        f.Field("bulletPrefab", &RechargeWeaponOnCheat::bulletPrefab);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&RechargeWeaponOnCheat::itemsFacade);
    }
};

// Puts the hint text of the cheat item on the same object into the diary.
class AddHintOnCheat final : public Engine::Component, public IOnCheat {
public:
    Vorn::Game::Hints::IHintsManager* hintsManager = nullptr;                 // injected, optional
    Game::Localization::ILocalizationService* localizationService = nullptr;  // injected

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&AddHintOnCheat::hintsManager);
        f.Inject(&AddHintOnCheat::localizationService);
    }
};

// Swaps to the wanted character through the swap interactable, unless he is played already.
class SwapPlayerOnCheat final : public Engine::Component, public IOnCheat {
public:
    int swapToPlayerID = 0;
    Engine::Ref<Game::Puzzles::PlayerSwapper> playerSwapper;
    ObjectRef swapInteractable;
    Game::Player::IPlayer* player = nullptr;  // injected
    // Raised after the swap interaction.
    Engine::Event<> OnCheatSwap;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("swapToPlayerID", &SwapPlayerOnCheat::swapToPlayerID);
        f.Field("playerSwapper", &SwapPlayerOnCheat::playerSwapper);
        f.Field("swapInteractable", &SwapPlayerOnCheat::swapInteractable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SwapPlayerOnCheat::player);
    }
};

// Reads the renderer's material colour and applies nothing: what addColor is for was never settled.
class AddColorToMaterialOnCheat final : public Engine::Component, public IOnCheat {
public:
    Engine::Ref<Engine::MeshRenderer> addColorRenderer;
    Engine::Color addColor;

    Engine::Task<> DoOnCheat(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("addColorRenderer", &AddColorToMaterialOnCheat::addColorRenderer);
        f.Field("addColor", &AddColorToMaterialOnCheat::addColor);
    }
};

// After a cheat swap on its object, uses an active, enabled interactable without its conditions.
class InteractInteractableOnCheatSwap final : public Engine::Component {
public:
    ObjectRef interactable;
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &InteractInteractableOnCheatSwap::interactable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractInteractableOnCheatSwap::ctProvider);
    }

private:
    void OnSwap();

    Engine::Ref<SwapPlayerOnCheat> swap_;
    Engine::EventHandle swapHandle_;
};

// On interact: makes the active live instance of an item grabbable again.
class EnableGrabbableInteractionOnInteract final : public Engine::Component,
                                                   public Game::Interaction::IOnInteract {
public:
    ItemAsset itemAsset;
    Game::Scene::Spawn::IItemsFacade* itemsController = nullptr;  // injected
    Game::Player::IPlayer* player = nullptr;                      // injected

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("itemAsset", &EnableGrabbableInteractionOnInteract::itemAsset);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnableGrabbableInteractionOnInteract::itemsController);
        f.Inject(&EnableGrabbableInteractionOnInteract::player);
    }
};

// Fails one event on every achieve of another.
class FailCheckableEventOnAchieveCheckableEvent final : public Engine::Component {
public:
    std::string eventToCheck;
    std::string eventToFail;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheck", &FailCheckableEventOnAchieveCheckableEvent::eventToCheck);
        f.Field("eventToFail", &FailCheckableEventOnAchieveCheckableEvent::eventToFail);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FailCheckableEventOnAchieveCheckableEvent::checkableEventsProvider);
    }

private:
    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> checked_;
    Engine::EventHandle achieveHandle_;
};

}  // namespace Zundrel::Data::Progression::Cheat
