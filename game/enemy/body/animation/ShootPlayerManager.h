#pragma once

#include <optional>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/enemy/ai/interface/FaceToTargetRotationModifier.h"
#include "game/enemy/ai/interface/IEnemySeeTarget.h"
#include "game/enemy/body/animation/VrnAnimator.h"
#include "game/enemy/body/life/KillableEnemy.h"
#include "game/enemy/body/weapons/EnemyWeapon.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::IA::Enemy::Abilities {

// The shooter's answer to seeing the player: it raises its gun, turns toward him and holds the shooting
// pose until its clip fires once, it loses him, or he or it dies; then it lowers the gun. An empty gun only
// stands a moment.
class ShootPlayerManager : public SeePlayerManager {
public:
    Engine::Ref<Game::Interaction::Weapons::EnemyWeapon> enemyWeapon;
    Engine::Ref<Engine::Animator> animator;
    Engine::AssetRef<Engine::AnimationClip> prepareToShootClip;
    Engine::AssetRef<Engine::AnimationClip> stopShootingClip;
    // The animator bool that holds the shooting pose.
    std::string animParameterToShoot;
    // The object carrying the enemy's sight.
    Engine::Ref<Engine::SceneObject> seeTargetAbility;
    Engine::Ref<FaceToTargetRotationModifier> faceToTarget;
    Engine::Ref<KillableEnemy> killableEnemy;
    Utils::ITimeAdapter* timeAdapter = nullptr;  // injected
    Player::IPlayer* player = nullptr;           // injected

    static constexpr int kEmptyGunMilliseconds = 700;
    static constexpr double kAfterLoweringSeconds = 0.5;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("enemyWeapon", &ShootPlayerManager::enemyWeapon);
        f.Field("animator", &ShootPlayerManager::animator);
        f.Field("prepareToShootClip", &ShootPlayerManager::prepareToShootClip);
        f.Field("stopShootingClip", &ShootPlayerManager::stopShootingClip);
        f.Field("animParameterToShoot", &ShootPlayerManager::animParameterToShoot);
        f.Field("seeTargetAbility", &ShootPlayerManager::seeTargetAbility);
        f.Field("faceToTarget", &ShootPlayerManager::faceToTarget);
        f.Field("killableEnemy", &ShootPlayerManager::killableEnemy);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShootPlayerManager::timeAdapter);
        f.Inject(&ShootPlayerManager::player);
    }

    Engine::Task<> ManageSeePlayer(Engine::CancellationToken ct) override;
    bool Shooting() const { return shooting_; }

private:
    Engine::Task<> ShootingSequence(Engine::CancellationToken ct);
    bool BothAlive() const;
    IEnemySeeTarget* Sight() const;
    void Subscribe();
    void SubscribeToPlayerKill();
    void Unsubscribe();
    // The lost-target and shot handlers: the first of them ends the hold.
    void EndHold();
    void CrossFade(const Engine::AnimationClip* clip);
    void SetShootBool(bool value);

    bool shooting_ = false;
    std::optional<Engine::TaskCompletionSource<bool>> hold_;
    Engine::InterfaceRef<IEnemySeeTarget> sight_;                  // subscribed while holding
    Engine::Ref<KillableEnemy> killable_;                          // subscribed while holding
    Engine::Ref<Game::Interaction::Weapons::EnemyWeapon> weapon_;  // subscribed while holding
    bool playerSubscribed_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
