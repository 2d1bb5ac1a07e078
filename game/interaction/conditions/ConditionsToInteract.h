#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/flow/interface/IItemsFacade.h"
#include "game/flow/interface/ItemDataAsset.h"
#include "game/interaction/conditions/ConditionToInteractBasic.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/player/interface/IPlayer.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Interaction {

// Met once the named checkable event is achieved (through the latch).
class ConditionToInteract : public LatchedConditionToInteract {
public:
    std::string mandatoryPreviousEventName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mandatoryPreviousEventName", &ConditionToInteract::mandatoryPreviousEventName);
        LatchedConditionToInteract::DeclareFields(f);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteract::checkableEventsProvider);
    }

protected:
    bool Test() override;
};

// Met once every named event is achieved, tested in list order up to the first that is not; an empty
// list is met.
class ConditionToInteractMultiple : public LatchedConditionToInteract {
public:
    std::vector<std::string> mandatoryPreviousEventNames;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("mandatoryPreviousEventNames", &ConditionToInteractMultiple::mandatoryPreviousEventNames);
        LatchedConditionToInteract::DeclareFields(f);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ConditionToInteractMultiple::checkableEventsProvider);
    }

protected:
    bool Test() override;
};

// Met while the door (an open-close interactable on the referenced object) is not open.
class ConditionToInteractDoorIsClosed : public LatchedConditionToInteract {
public:
    Engine::Ref<Engine::SceneObject> door;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("door", &ConditionToInteractDoorIsClosed::door);
        LatchedConditionToInteract::DeclareFields(f);
    }

protected:
    bool Test() override;
};

// Refuses while a living enemy chases the player. A misconfigured enemy is logged and lets the
// interaction happen.
class ConditionToInteractEnemyIsNotFollowing : public ConditionToInteract {
public:
    Engine::Ref<Engine::SceneObject> enemy;

    template <class F>
    static void DeclareFields(F& f) {
        ConditionToInteract::DeclareFields(f);
        f.Field("enemy", &ConditionToInteractEnemyIsNotFollowing::enemy);
    }

    bool ConditionIsMet() override;
};

// Its refusal is another interaction: it awaits that interactable's Interact (with its own conditions)
// instead of playing the effects of its object.
class ConditionToInteractInteractionFeedback : public ConditionToInteract {
public:
    Engine::Ref<Interactable> interactable;

    template <class F>
    static void DeclareFields(F& f) {
        ConditionToInteract::DeclareFields(f);
        f.Field("interactable", &ConditionToInteractInteractionFeedback::interactable);
    }

    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Its refusal is a text on the HUD message line; it ends when the message does.
class ConditionToInteractTextFeedback : public ConditionToInteract {
public:
    std::string responseText;                                           // localisation key
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        ConditionToInteract::DeclareFields(f);
        f.Field("responseText", &ConditionToInteractTextFeedback::responseText);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        ConditionToInteract::DeclareInjections(f);
        f.Inject(&ConditionToInteractTextFeedback::canvasRoot);
        f.Inject(&ConditionToInteractTextFeedback::localizationService);
    }

    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
};

// Its refusal names what the player lacks: one text with empty hands, another while the hand holds
// anything but the live instance of the wanted item.
class ItemConditionToInteractTextFeedback : public ConditionToInteract {
public:
    Engine::AssetRef<Scriptables::Items::ItemDataAsset> conditionItem;
    std::string responseTextWithoutItem;                                // localisation key
    std::string responseTextWithWrongItem;                              // localisation key
    Scene::Spawn::IItemsFacade* itemsFacade = nullptr;                  // injected
    Player::IPlayer* player = nullptr;                                  // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected

    template <class F>
    static void DeclareFields(F& f) {
        ConditionToInteract::DeclareFields(f);
        f.Field("conditionItem", &ItemConditionToInteractTextFeedback::conditionItem);
        f.Field("responseTextWithoutItem", &ItemConditionToInteractTextFeedback::responseTextWithoutItem);
        f.Field("responseTextWithWrongItem", &ItemConditionToInteractTextFeedback::responseTextWithWrongItem);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        ConditionToInteract::DeclareInjections(f);
        f.Inject(&ItemConditionToInteractTextFeedback::itemsFacade);
        f.Inject(&ItemConditionToInteractTextFeedback::player);
        f.Inject(&ItemConditionToInteractTextFeedback::localizationService);
        f.Inject(&ItemConditionToInteractTextFeedback::canvasRoot);
    }

    Engine::Task<> ShowConditionFeedback(Engine::CancellationToken cancellationToken) override;
    // The key of the text the refusal shows now.
    std::string ResponseText() const;
};

}  // namespace Zundrel::Game::Interaction
