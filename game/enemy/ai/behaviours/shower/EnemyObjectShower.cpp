/*
 * Shows or hides the object an enemy holds, replaces the pair it is chosen from, and sends an
 * enemy to perform clips at a spot. The shower keeps no object of its own: each call asks the
 * provider for the current one. A hide therefore has to come before a reset or evolve, or it acts
 * on the newly chosen object.
 */
#include "game/enemy/ai/behaviours/shower/EnemyObjectShower.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void EnemyObjectShower::SetCurrentActive(bool value) {
    EnemyObjectShowerProvider* provider = objectsProvider.Get();
    if (provider == nullptr) {
        return;
    }
    if (Engine::SceneObject* current = provider->CurrentObject.Get()) {
        current->SetActive(value);
    }
}

void EnemyObjectShowerSetter::SetObjectShower() {
    if (EnemyObjectShowerProvider* provider = enemyObjectShowerProvider.Get()) {
        // An empty field is passed on as null and overwrites the provider's entry; it does not
        // mean "keep the old one".
        provider->ChangeSet(newBasicObject.Get(), newEvolvedObject.Get());
    }
}

void EnemyAnimatorAnimationPlayer::PlayAnimation() {
    Engine::SceneObject* facadeObject = animator.Get();
    auto* facade =
        facadeObject != nullptr ? facadeObject->GetComponent<Abilities::IEnemyAnimator>() : nullptr;
    if (facade == nullptr) {
        Engine::Log::Error("EnemyAnimatorAnimationPlayer on '" + gameObject().name +
                           "': field 'animator' names no enemy animator");
        return;
    }
    std::vector<const Engine::AnimationClip*> list;
    list.reserve(clips.size());
    for (const auto& clip : clips) {
        list.push_back(clip.get());
    }
    Engine::SceneObject* spot = transformWhereDoAnimation.Get();
    // An unset spot goes to the facade as null and the request is still made, whereas a missing
    // animator ends the call above.
    facade
        ->StopAtTransformAndPlayCustomAnimation(spot != nullptr ? &spot->transform() : nullptr,
                                                std::move(list), false, 0.0f)
        .Forget();
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
