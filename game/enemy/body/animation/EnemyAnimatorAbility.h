#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/ai/interface/IEnemyWalker.h"
#include "game/enemy/body/interface/IDeactivatable.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Engine {
class NavMeshAgent;
}

namespace Zundrel::Game::IA::Enemy::Abilities {

// The one place where an enemy's animator states and its walker are switched together: walking and
// running, stops, the reaction on seeing the player, sleeping and getting up, climbing and crouching poses,
// the attack states and custom clips played at a spot. A walking request made during a see-player reaction
// is carried out, once, when the reaction ends.
class EnemyAnimatorAbility : public Engine::Component,
                             public IEnemyAnimator,
                             public IDeactivatable,
                             public Engine::MethodTarget<EnemyAnimatorAbility> {
public:
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::SceneObject> killPosition;
    std::string hitSoundName = "Slap";
    Engine::Ref<Engine::CapsuleCollider> enemyCapsuleCollider;
    Engine::AssetRef<Engine::AnimationClip> getUpClip;
    float dampTimeForAnimator = 0.0f;
    float dampDeltaTimeForAnimator = 0.0f;
    std::string dieSoundName;
    Player::IPlayer* player = nullptr;                        // injected
    Audio::IAudioProvider* audioProvider = nullptr;           // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animator", &EnemyAnimatorAbility::animator);
        f.Field("killPosition", &EnemyAnimatorAbility::killPosition);
        f.Field("hitSoundName", &EnemyAnimatorAbility::hitSoundName);
        f.Field("enemyCapsuleCollider", &EnemyAnimatorAbility::enemyCapsuleCollider);
        f.Field("getUpClip", &EnemyAnimatorAbility::getUpClip);
        f.Field("dampTimeForAnimator", &EnemyAnimatorAbility::dampTimeForAnimator);
        f.Field("dampDeltaTimeForAnimator", &EnemyAnimatorAbility::dampDeltaTimeForAnimator);
        f.Field("dieSoundName", &EnemyAnimatorAbility::dieSoundName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&EnemyAnimatorAbility::player);
        f.Inject(&EnemyAnimatorAbility::audioProvider);
        f.Inject(&EnemyAnimatorAbility::timeAdapter);
        f.Inject(&EnemyAnimatorAbility::ctProvider);
    }
    // Called by the model's clips.
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("AnimationOnHitPlayer", &EnemyAnimatorAbility::AnimationOnHitPlayer);
        m.Add("AnimationOnCatchPlayer", &EnemyAnimatorAbility::AnimationOnCatchPlayer);
        m.Add("HitPlayerSound", &EnemyAnimatorAbility::HitPlayerSound);
        m.Add("PlaySound", &EnemyAnimatorAbility::PlaySound);
        m.Add("OnDie", &EnemyAnimatorAbility::OnDie);
    }

    void Update() override;

    Engine::Event<>& OnTryCatchPlayer() override { return onTryCatchPlayer_; }
    Engine::Event<>& OnStopWalking() override { return onStopWalking_; }
    Engine::Event<>& OnStopWhenSeePlayer() override { return onStopWhenSeePlayer_; }
    Engine::Event<>& OnStopToInteract() override { return onStopToInteract_; }
    Engine::Event<float>& OnPlayCustomClip() override { return onPlayCustomClip_; }
    // Raised when a see-player reaction ends, also when it was cut short.
    virtual Engine::Event<>& SeeplayerReactionEnds() { return seeplayerReactionEnds_; }

    IEnemyWalker* EnemyWalker() const override { return enemyWalker_.Get(); }
    Engine::Transform* TransformToCatchPlayer() const override { return transformToCatchPlayer_; }
    void SetTransformToCatchPlayer(Engine::Transform* value) override { transformToCatchPlayer_ = value; }
    Engine::Animator* Animator() const override { return animator.Get(); }
    bool InteractingWithPlayer() const override { return interactingWithPlayer_; }
    void SetInteractingWithPlayer(bool value) override { interactingWithPlayer_ = value; }
    bool Running() const override { return running_; }
    bool Disabled() const final { return disabled_; }
    void SetDisabled(bool value) final { disabled_ = value; }
    // The custom clip under way.
    bool PlayingClip() const { return playingClip_; }
    const Engine::AnimationClip* CurrentClip() const { return currentClip_; }
    bool SeePlayerReactionPlaying() const { return seePlayerReactionPlaying_; }

    void Init(IEnemyWalker* enemyWalker) override;
    void StopWalking() override;
    virtual void StopOnSeePlayer();
    void StopToInteract() override;
    void StartWalking(bool run) override;
    void StartWalking() override;
    void Sleep() override;
    virtual void PlayCatchAnimation();
    virtual void OnFinishCatch() {}
    Engine::Task<> SeePlayerReaction(Engine::CancellationToken ct) override;
    void StartCrouching() final;
    void StopCrouching() final;
    void StartClimbing(bool climbUp) final;
    void StopClimbing() final;
    Engine::Task<> GetUp(Engine::CancellationToken ct) final;
    void Rest() final;
    void OnResurrect() final;
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips, bool walk) final;
    Engine::Task<bool> PlayCustomAnimation(std::vector<const Engine::AnimationClip*> clips, bool walk,
                                           float time) final;
    Engine::Task<bool> StopAtTransformAndPlayCustomAnimation(Engine::Transform* transformWhereStop,
                                                             std::vector<const Engine::AnimationClip*> clips,
                                                             bool walk, float animationTime) final;

    // The blow of the kill attack lands on the killer's last target.
    void AnimationOnHitPlayer();
    // The hands close on the killer's last target, at the kill position.
    void AnimationOnCatchPlayer();
    void HitPlayerSound();
    void PlaySound(std::string_view soundName);
    void OnDie();

protected:
    // The wait of the reaction; the base waits 1000 ms.
    virtual Engine::Task<> ManageSeePlayerReaction(Engine::CancellationToken ct);
    // Awaits the end of the see-player reaction under way.
    Engine::Task<> WaitSeePlayerReactionEnds();
    // The reaction gate, for variants that run a reaction of their own.
    void SetSeePlayerReactionPlaying(bool value) { seePlayerReactionPlaying_ = value; }
    bool EnemyAlive() const;
    bool PlayerAlive() const;
    void StopWalker();
    void SetAnimatorBool(std::string_view name, bool value);
    bool AnimatorBool(std::string_view name) const;

private:
    Engine::Task<> StartWalkingAsync(bool run, bool keepPace);
    void EndSeePlayerReaction();
    Engine::NavMeshAgent* Agent() const;

    Engine::InterfaceRef<IEnemyWalker> enemyWalker_;
    IKillable* killable_ = nullptr;         // on the same object, found by Init
    IEnemyPlayerKiller* killer_ = nullptr;  // on the same object, found by Init
    bool running_ = false;                  // the last walk request was a run
    Engine::Transform* transformToCatchPlayer_ = nullptr;
    bool interactingWithPlayer_ = false;
    bool seePlayerReactionPlaying_ = false;  // the reaction gate
    bool waitingSeePlayerReaction_ = false;  // one deferred walking request waits for the gate
    bool playingClip_ = false;
    const Engine::AnimationClip* currentClip_ = nullptr;
    bool disabled_ = false;
    Engine::Event<> onTryCatchPlayer_;
    Engine::Event<> onStopWalking_;
    Engine::Event<> onStopWhenSeePlayer_;
    Engine::Event<> onStopToInteract_;
    Engine::Event<float> onPlayCustomClip_;
    Engine::Event<> seeplayerReactionEnds_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities
