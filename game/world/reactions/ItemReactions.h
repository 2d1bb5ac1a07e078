#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/interaction/interface/IAppearItemSource.h"
#include "game/interaction/interface/IConsumable.h"
#include "game/player/interface/IPlayer.h"
#include "game/world/reactions/CheckableEventListener.h"

// Reactions to a checkable event that make items appear, use them up and rename them.
namespace Zundrel::Game::Environment {

// Makes the item of the item source on its object appear at a spawn point, or just above its object.
class AppearItemOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    bool spawnInProceduralPoint = false;
    Engine::Ref<Engine::SceneObject> spawnPoint;
    // Switches its own object off once the item is out.
    bool disableObject = false;

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("spawnInProceduralPoint", &AppearItemOnAchieveCheckableEvent::spawnInProceduralPoint);
        f.Field("spawnPoint", &AppearItemOnAchieveCheckableEvent::spawnPoint);
        f.Field("disableObject", &AppearItemOnAchieveCheckableEvent::disableObject);
    }

    void Awake() override;
    void EventCheckableOnAchieve() override;

private:
    Engine::InterfaceRef<Interaction::IAppearItemSource> source_;
};

// Uses up the consumable on its object, deleting it.
class ConsumeOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    void Start() override;
    void EventCheckableOnAchieve() override;

private:
    Engine::InterfaceRef<Interaction::IConsumable> consumable_;
};

// Uses up the consumable on its object and puts the item of its item source into the player's hand
// in its place.
class ConsumeAndExchangeGrabbableOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    bool disableObject = false;         // kept for the levels that set it; it changes nothing
    Player::IPlayer* player = nullptr;  // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("disableObject", &ConsumeAndExchangeGrabbableOnAchieveCheckableEvent::disableObject);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&ConsumeAndExchangeGrabbableOnAchieveCheckableEvent::player);
        f.Inject(&ConsumeAndExchangeGrabbableOnAchieveCheckableEvent::ctProvider);
    }

    void Start() override;
    void EventCheckableOnAchieve() override;

private:
    Engine::InterfaceRef<Interaction::IConsumable> consumable_;
    Engine::InterfaceRef<Interaction::IAppearItemSource> source_;
};

// Gives the selectable on its object a new item name (a localisation key) and shows its translation.
class ChangeItemNameOnAchieveCheckableEvent final : public OnAchieveCheckableEventReaction {
public:
    std::string newItemName;
    Localization::ILocalizationService* localizationService = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        CheckableEventReactionBase::DeclareFields(f);
        f.Field("newItemName", &ChangeItemNameOnAchieveCheckableEvent::newItemName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        CheckableEventReactionBase::DeclareInjections(f);
        f.Inject(&ChangeItemNameOnAchieveCheckableEvent::localizationService);
    }

    void EventCheckableOnAchieve() override;
};

}  // namespace Zundrel::Game::Environment
