#pragma once

#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// Which of two objects (basic or evolved) the enemy shows in its hands.
class EnemyObjectShowerProvider : public Engine::Component,
                                  public Engine::MethodTarget<EnemyObjectShowerProvider> {
public:
    Engine::Ref<Engine::SceneObject> basicObject;
    Engine::Ref<Engine::SceneObject> evolvedObject;
    // The object shown now; none until the provider starts.
    Engine::Ref<Engine::SceneObject> CurrentObject;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("basicObject", &EnemyObjectShowerProvider::basicObject);
        f.Field("evolvedObject", &EnemyObjectShowerProvider::evolvedObject);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("ResetObjectToShow", &EnemyObjectShowerProvider::ResetObjectToShow);
        m.Add("EvolveObjectToShow", &EnemyObjectShowerProvider::EvolveObjectToShow);
    }

    void Start() override { ResetObjectToShow(); }

    void ResetObjectToShow() { CurrentObject = basicObject; }
    void EvolveObjectToShow() { CurrentObject = evolvedObject; }
    // The current object stays until the next reset or evolve.
    void ChangeSet(Engine::SceneObject* newBasic, Engine::SceneObject* newEvolved) {
        basicObject = newBasic;
        evolvedObject = newEvolved;
    }
};

// Switches the provider's current object on and off.
class EnemyObjectShower : public Engine::Component, public Engine::MethodTarget<EnemyObjectShower> {
public:
    Engine::Ref<EnemyObjectShowerProvider> objectsProvider;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsProvider", &EnemyObjectShower::objectsProvider);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("ShowObject", &EnemyObjectShower::ShowObject);
        m.Add("HideObject", &EnemyObjectShower::HideObject);
    }

    void ShowObject() { SetCurrentActive(true); }
    void HideObject() { SetCurrentActive(false); }

private:
    void SetCurrentActive(bool value);
};

// Hands the provider a new pair (an interaction changes what the enemy carries).
class EnemyObjectShowerSetter : public Engine::Component {
public:
    Engine::Ref<EnemyObjectShowerProvider> enemyObjectShowerProvider;
    Engine::Ref<Engine::SceneObject> newBasicObject;
    Engine::Ref<Engine::SceneObject> newEvolvedObject;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyObjectShowerProvider", &EnemyObjectShowerSetter::enemyObjectShowerProvider);
        f.Field("newBasicObject", &EnemyObjectShowerSetter::newBasicObject);
        f.Field("newEvolvedObject", &EnemyObjectShowerSetter::newEvolvedObject);
    }

    void SetObjectShower();
};

// Makes the enemy walk to a spot and play a list of clips there.
class EnemyAnimatorAnimationPlayer : public Engine::Component {
public:
    // The object carrying the enemy's animator facade.
    Engine::Ref<Engine::SceneObject> animator;
    Engine::Ref<Engine::SceneObject> transformWhereDoAnimation;
    std::vector<Engine::AssetRef<Engine::AnimationClip>> clips;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &EnemyAnimatorAnimationPlayer::animator);
        f.Field("transformWhereDoAnimation", &EnemyAnimatorAnimationPlayer::transformWhereDoAnimation);
        f.Field("clips", &EnemyAnimatorAnimationPlayer::clips);
    }

    // Starts the performance and does not wait for it; the facade's rules decide about a second request.
    void PlayAnimation();
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
