#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/DelayedCall.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/interaction/interface/IAppearItemSource.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/world/reactions/CheckableEventListener.h"
#include "services/interface/IAdsService.h"

namespace Zundrel::Engine {
class Collider;
}

// Small world components that make items appear, take collectables, throw copies of objects and bind an
// interaction to a reward request or a typed event.
namespace Zundrel::Game::Environment {

// On interaction, after its delay, makes the item of the source on its object appear at its spawn point
// (or just above its object), optionally inside a parent and with its body's kinematic state set.
class SpawnItemOnInteract final : public Engine::Component, public Interaction::IOnInteract {
public:
    Engine::Ref<Engine::SceneObject>
        collisionable;  // kept for the levels that set it; the item's own is used
    bool spawnInProceduralPoint = false;
    Engine::Ref<Engine::SceneObject> spawnPoint;
    Engine::Ref<Engine::SceneObject> spawnInsideTransform;
    float spawnDelay = 0.0f;  // seconds
    bool disableObject = false;
    bool setKinematicOfItemTo = false;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("collisionable", &SpawnItemOnInteract::collisionable);
        f.Field("spawnInProceduralPoint", &SpawnItemOnInteract::spawnInProceduralPoint);
        f.Field("spawnPoint", &SpawnItemOnInteract::spawnPoint);
        f.Field("spawnInsideTransform", &SpawnItemOnInteract::spawnInsideTransform);
        f.Field("spawnDelay", &SpawnItemOnInteract::spawnDelay, Engine::kNotNegative);
        f.Field("disableObject", &SpawnItemOnInteract::disableObject);
        f.Field("setKinematicOfItemTo", &SpawnItemOnInteract::setKinematicOfItemTo);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SpawnItemOnInteract::timeAdapter);
    }

    void Awake() override;
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

private:
    Engine::InterfaceRef<Interaction::IAppearItemSource> appearItemSource_;
};

// Makes the item of the source on its object appear each time its event is achieved.
class SpawnItemOnAchieveEvent final : public Engine::Component {
public:
    bool spawnInProceduralPoint = false;
    Engine::Ref<Engine::SceneObject> spawnPoint;
    bool disableObject = false;
    std::string eventToCheckName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spawnInProceduralPoint", &SpawnItemOnAchieveEvent::spawnInProceduralPoint);
        f.Field("spawnPoint", &SpawnItemOnAchieveEvent::spawnPoint);
        f.Field("disableObject", &SpawnItemOnAchieveEvent::disableObject);
        f.Field("eventToCheckName", &SpawnItemOnAchieveEvent::eventToCheckName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SpawnItemOnAchieveEvent::checkableEventsProvider);
    }

    void Awake() override;
    void OnDestroy() override { subscription_.Remove(); }

private:
    void Spawn();

    Engine::InterfaceRef<Interaction::IAppearItemSource> appearItemSource_;
    CheckableEventSubscription subscription_;
};

// After its delay, puts the item of its source at one of the listed positions, picked at random; the
// picked position's object goes off.
class SpawnItemOnRandomPositionOnStart final : public Engine::Component {
public:
    float spawnDelay = 0.0f;  // seconds
    bool disableObject = false;
    bool setKinematicOfItemTo = false;
    std::vector<Engine::Ref<Engine::SceneObject>> availablePositions;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spawnDelay", &SpawnItemOnRandomPositionOnStart::spawnDelay, Engine::kNotNegative);
        f.Field("disableObject", &SpawnItemOnRandomPositionOnStart::disableObject);
        f.Field("setKinematicOfItemTo", &SpawnItemOnRandomPositionOnStart::setKinematicOfItemTo);
        f.Field("availablePositions", &SpawnItemOnRandomPositionOnStart::availablePositions);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&SpawnItemOnRandomPositionOnStart::timeAdapter);
    }

    void Awake() override;

private:
    Engine::Task<> Spawn();

    Engine::InterfaceRef<Interaction::IAppearItemSource> appearItemSource_;
};

// After its delay, puts the item of its source where the interactable the response manager picked is.
class SpawnItemOnInteractableProvidedAutomatically final : public Engine::Component {
public:
    float spawnDelay = 0.0f;  // seconds
    bool disableObject = false;
    bool setKinematicOfItemTo = false;                 // kept for the levels that set it; not applied here
    Engine::Ref<Engine::SceneObject> responseManager;  // carries the interactable provider

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("spawnDelay", &SpawnItemOnInteractableProvidedAutomatically::spawnDelay,
                Engine::kNotNegative);
        f.Field("disableObject", &SpawnItemOnInteractableProvidedAutomatically::disableObject);
        f.Field("setKinematicOfItemTo", &SpawnItemOnInteractableProvidedAutomatically::setKinematicOfItemTo);
        f.Field("responseManager", &SpawnItemOnInteractableProvidedAutomatically::responseManager);
    }

    void Awake() override;

private:
    void Spawn();

    Engine::InterfaceRef<Interaction::IAppearItemSource> appearItemSource_;
    Engine::DelayedCall spawnCall_;
};

// Takes the collectable on its object into the player's count when the player, free to move, touches it:
// the item glides to the player and is collected as it arrives.
class CollectOnTriggerEnter final : public Engine::Component {
public:
    Engine::Ease takeEaseAnimation = Engine::Ease::Linear;
    std::string audioName;                           // sound group
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("takeEaseAnimation", &CollectOnTriggerEnter::takeEaseAnimation);
        f.Field("audioName", &CollectOnTriggerEnter::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&CollectOnTriggerEnter::audioProvider);
    }

    void OnEnable() override;
    void OnTriggerEnter(Engine::Collider& other) override { Touch(other); }
    void OnTriggerStay(Engine::Collider& other) override { Touch(other); }

private:
    void Touch(Engine::Collider& other);
};

// Throws a loose copy of each listed object that is active, from the object's pose along this component's
// forward, and switches the original off.
class CopyAndThrowActiveObjectOnInteract final : public Engine::Component, public Interaction::IOnInteract {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objetcsToThrow;
    float force = 100.0f;
    bool destroyCopiesOnEndLevel = true;
    Utils::IZundrelFactory* zundrelFactory = nullptr;  // injected
    IGameRestarter* gameRestarter = nullptr;           // injected
    std::vector<Engine::Ref<Engine::SceneObject>> copies;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objetcsToThrow", &CopyAndThrowActiveObjectOnInteract::objetcsToThrow);
        f.Field("force", &CopyAndThrowActiveObjectOnInteract::force);
        f.Field("destroyCopiesOnEndLevel", &CopyAndThrowActiveObjectOnInteract::destroyCopiesOnEndLevel);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CopyAndThrowActiveObjectOnInteract::zundrelFactory);
        f.InjectOptional(&CopyAndThrowActiveObjectOnInteract::gameRestarter);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    void OnDestroy() override;

private:
    void CleanUp();

    Engine::EventHandle endLevelHandle_;
};

// Achieves a typed string event with its value on interaction.
class AchieveStringCheckableEventOnInteract final : public Engine::Component,
                                                    public Interaction::IOnInteract {
public:
    std::string checkableEventName;
    std::string stringToSend;
    CheckableEvents::CheckableStringEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventName", &AchieveStringCheckableEventOnInteract::checkableEventName);
        f.Field("stringToSend", &AchieveStringCheckableEventOnInteract::stringToSend);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveStringCheckableEventOnInteract::checkableEventsProvider);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

}  // namespace Zundrel::Game::Environment

namespace Vorn::Code::Achievers {

// Asks for a rewarded advert on interaction and, once the reward is granted, uses its interactable.
class WatchRewardedAdOnInteract final : public Zundrel::Engine::Component,
                                        public Zundrel::Game::Interaction::IOnInteract {
public:
    std::string adPlacementName;
    Zundrel::Engine::Ref<Zundrel::Engine::SceneObject> interactable;  // carries the interactable
    Zundrel::Services::IAdsService* adsService = nullptr;             // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("adPlacementName", &WatchRewardedAdOnInteract::adPlacementName);
        f.Field("interactable", &WatchRewardedAdOnInteract::interactable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&WatchRewardedAdOnInteract::adsService);
    }

    Zundrel::Engine::Task<> DoOnInteract(Zundrel::Engine::CancellationToken cancellationToken) override;
};

}  // namespace Vorn::Code::Achievers
