#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/scene/Template.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/IZundrelFactory.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/interface/IEnclosableEnemy.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/enemy/body/interface/IEnemyCurable.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IInteractable.h"

namespace Zundrel::Game::IA::Enemy {

// Lets the player use an interactable (an item the enemy holds) only while the enemy's AI is off, until
// the first interaction or grab: from then on it keeps its last state.
class EnableInteractableOnDisableAI : public Engine::Component {
public:
    // The object carrying the interactable.
    Engine::Ref<Engine::SceneObject> interactable;
    Engine::Ref<Abilities::EnemyDisabler> enemyDisabler;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &EnableInteractableOnDisableAI::interactable);
        f.Field("enemyDisabler", &EnableInteractableOnDisableAI::enemyDisabler);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void EnableInteractable();
    void DisableInteractable();
    void Stop();

    Engine::InterfaceRef<Interaction::IInteractable> interactable_;
    Engine::InterfaceRef<Interaction::IGrabbable> grabbable_;
    Engine::Ref<Abilities::EnemyDisabler> disabler_;
};

// A cure that replaces the enemy by an object made from a template (once).
class EnemyCurableReplace : public Engine::Component, public IEnemyCurable {
public:
    Engine::AssetRef<Engine::Template> replacement;
    std::string cureAudioName;
    bool canCure = true;
    Utils::IZundrelFactory* factory = nullptr;       // injected
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("replacement", &EnemyCurableReplace::replacement);
        f.Field("cureAudioName", &EnemyCurableReplace::cureAudioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyCurableReplace::factory);
        f.InjectOptional(&EnemyCurableReplace::audioProvider);
    }

    void Cure() override;

private:
    Engine::Task<> CureSequence();
};

// Cures any curable enemy whose body enters the trigger volume.
class CureEnemyOnTriggerEnter : public Engine::Component {
public:
    void OnTriggerEnter(Engine::Collider& other) override;
};

// Calls the enclosed enemy on its object to a position when a checkable event is achieved.
class FreeEnemyOnAchieveCheckableEvent : public Engine::Component {
public:
    std::string eventToCheckName;
    Engine::Vector3 OnFreeGoToPosition{0.0f};
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToCheckName", &FreeEnemyOnAchieveCheckableEvent::eventToCheckName);
        f.Field("OnFreeGoToPosition", &FreeEnemyOnAchieveCheckableEvent::OnFreeGoToPosition);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&FreeEnemyOnAchieveCheckableEvent::checkableEventsProvider);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnAchieve();

    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event_;
    Abilities::IEnclosableEnemy* enclosableEnemy_ = nullptr;
};

}  // namespace Zundrel::Game::IA::Enemy
