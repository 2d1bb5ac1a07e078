#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/MethodTarget.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/damage/EnemyHitter.h"
#include "game/enemy/body/interface/IEnemyAnimator.h"
#include "game/enemy/body/interface/ITrappable.h"
#include "game/world/interface/IElectrocutable.h"

namespace Zundrel::Game::IA::Enemy::Abilities {
class RagDollAbility;
}

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// A timed fall: the fall state, dead for a random time, then one of the recovery clips drawn at random.
class Trappable : public Engine::Component, public ITrappable, public Engine::MethodTarget<Trappable> {
public:
    std::string fallIntoTrapAnimatorStateName;
    std::vector<Engine::AssetRef<Engine::AnimationClip>> recoverFromTrapClips;
    // The animator float that receives the index of the recovery clip drawn.
    std::string randomVar;
    float minTrapTime = 20.0f;
    float maxTrapTime = 35.0f;
    std::string soundName;
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("fallIntoTrapAnimatorStateName", &Trappable::fallIntoTrapAnimatorStateName);
        f.Field("recoverFromTrapClips", &Trappable::recoverFromTrapClips);
        f.Field("randomVar", &Trappable::randomVar);
        f.Field("minTrapTime", &Trappable::minTrapTime);
        f.Field("maxTrapTime", &Trappable::maxTrapTime);
        f.Field("soundName", &Trappable::soundName);
        f.Field("enemyHitter", &Trappable::enemyHitter);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Trappable::audioProvider);
    }
    // The fall clips call it.
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("PlayFallSound", &Trappable::PlayFallSound);
    }

    void Start() override;

    Engine::Event<float>& OnBeTrapped() override { return onBeTrapped_; }
    Engine::Task<> FallIntoTrap(Engine::Vector3 trapPosition) override;
    void PlayFallSound();

private:
    Engine::InterfaceRef<Abilities::IEnemyAnimator> animator_;
    Engine::Event<float> onBeTrapped_;
    bool trapped_ = false;
};

// Thrown by the blast: a ragdoll at once, every bone pushed away from the trap, dead for a random time.
// The call ends once the body is thrown; the hit goes on.
class TrappableRagdoll : public Engine::Component, public ITrappable {
public:
    static constexpr float kBlastRadius = 5.0f;
    static constexpr float kBlastUpwards = 3.0f;

    float minTrapTime = 20.0f;
    float maxTrapTime = 35.0f;
    float minForce = 30.0f;
    float maxForce = 60.0f;
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("minTrapTime", &TrappableRagdoll::minTrapTime);
        f.Field("maxTrapTime", &TrappableRagdoll::maxTrapTime);
        f.Field("minForce", &TrappableRagdoll::minForce);
        f.Field("maxForce", &TrappableRagdoll::maxForce);
        f.Field("enemyHitter", &TrappableRagdoll::enemyHitter);
    }

    void Start() override;

    Engine::Event<float>& OnBeTrapped() override { return onBeTrapped_; }
    Engine::Task<> FallIntoTrap(Engine::Vector3 trapPosition) override;

private:
    Engine::Task<> DoTrap(float time);

    Engine::Ref<Abilities::RagDollAbility> ragdoll_;
    Engine::Event<float> onBeTrapped_;
    bool trapped_ = false;
};

// Electrocuted by the trap for a random time; the event comes once the electrocution is over (or refused).
class TrappableElectrocute : public Engine::Component, public ITrappable {
public:
    float minTrapTime = 20.0f;
    float maxTrapTime = 35.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("minTrapTime", &TrappableElectrocute::minTrapTime);
        f.Field("maxTrapTime", &TrappableElectrocute::maxTrapTime);
    }

    void Start() override;

    Engine::Event<float>& OnBeTrapped() override { return onBeTrapped_; }
    Engine::Task<> FallIntoTrap(Engine::Vector3 trapPosition) override;

private:
    Engine::InterfaceRef<Environment::IElectrocutable> electrocutable_;
    Engine::Event<float> onBeTrapped_;
};

// A short custom animation where the trap is, and on its way again.
class TrappableAnimReaction : public Engine::Component, public ITrappable {
public:
    std::vector<Engine::AssetRef<Engine::AnimationClip>> clips;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("clips", &TrappableAnimReaction::clips);
    }

    // Never raised.
    Engine::Event<float>& OnBeTrapped() override { return onBeTrapped_; }
    Engine::Task<> FallIntoTrap(Engine::Vector3 trapPosition) override;

private:
    Engine::Event<float> onBeTrapped_;
    bool doingAnim_ = false;
};

// Walks through traps.
class TrappableIgnore : public Engine::Component, public ITrappable {
public:
    // Never raised.
    Engine::Event<float>& OnBeTrapped() override { return onBeTrapped_; }
    Engine::Task<> FallIntoTrap(Engine::Vector3 trapPosition) override;

private:
    Engine::Event<float> onBeTrapped_;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
