#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"
#include "game/enemy/body/interface/EnemyDisabler.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA {

// Lets trigger volumes on a body part find the facade of the enemy.
class EnemyAnimatorProvider : public Engine::Component {
public:
    Engine::Ref<Enemy::Abilities::EnemyAnimatorAbility> enemyAnimator;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyAnimator", &EnemyAnimatorProvider::enemyAnimator);
    }

    Enemy::Abilities::IEnemyAnimator* EnemyAnimator() const { return enemyAnimator.Get(); }
};

// Clips played between two spots: the enemy stops at the first and, during the first clip, slides to the
// second (unless each clip is held a set time).
class AnimationWithTranslation {
public:
    Engine::Ref<Engine::SceneObject> beginInTransform;
    std::vector<Engine::AssetRef<Engine::AnimationClip>> animationClips;
    Engine::Ref<Engine::SceneObject> endInTransform;
    float timeIfLoop = 0.0f;  // seconds per clip; 0: each clip's own length
    bool walkAfter = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("beginInTransform", &AnimationWithTranslation::beginInTransform);
        f.Field("animationClips", &AnimationWithTranslation::animationClips);
        f.Field("endInTransform", &AnimationWithTranslation::endInTransform);
        f.Field("timeIfLoop", &AnimationWithTranslation::timeIfLoop);
        f.Field("walkAfter", &AnimationWithTranslation::walkAfter);
    }

    // False when the sequence was cut short.
    Engine::Task<bool> DoAnimation(Enemy::Abilities::IEnemyAnimator& animator, IEnemyWalker& walker) const;
};

}  // namespace Zundrel::Game::IA

namespace Zundrel::Game::IA::Enemy {

// Mirrors the enemy's disabled state into an animator bool.
class DisabledValueAnimatorManager : public Engine::Component {
public:
    std::string disabledParameter = "disabled";
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("disabledParameter", &DisabledValueAnimatorManager::disabledParameter);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&DisabledValueAnimatorManager::player);
    }

    void Start() override;
    void OnDestroy() override;
    void SetDisableTrue() { SetDisabled(true); }
    void SetDisableFalse() { SetDisabled(false); }

private:
    void SetDisabled(bool value);

    Abilities::EnemyDisabler* enemyDisabler_ = nullptr;  // on the same object
    bool subscribed_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy
