#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/enemy/body/damage/EnemyHitter.h"
#include "game/world/interface/IElectrocutable.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// The events and busy flag the enemy's electrocutions share; a call while one runs ends at once.
class ElectrocutableBase : public Engine::Component, public Environment::IElectrocutable {
public:
    bool Electrocuted() const override { return electrocuted_; }
    Engine::Event<float>& OnTemporarilyElectrocuted() override { return onTemporarilyElectrocuted_; }
    Engine::Event<>& OnElectrocuted() override { return onElectrocuted_; }
    Engine::Event<>& OnRestored() override { return onRestored_; }

protected:
    Engine::Event<float> onTemporarilyElectrocuted_;
    Engine::Event<> onElectrocuted_;
    Engine::Event<> onRestored_;
    bool electrocuted_ = false;
};

// A ragdoll fall driven by an animator bool.
class Electrocutable : public ElectrocutableBase {
public:
    std::string animatorParameterToActive;
    // The seconds of Electrocute().
    float diedTime = 0.0f;
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("animatorParameterToActive", &Electrocutable::animatorParameterToActive);
        f.Field("diedTime", &Electrocutable::diedTime);
        f.Field("enemyHitter", &Electrocutable::enemyHitter);
    }

    Engine::Task<> Electrocute() override { return Electrocute(diedTime); }
    Engine::Task<> Electrocute(float disableTime) override;
};

// A dead clip and a recovery clip drawn at random.
class ElectrocutableDisableTemp : public ElectrocutableBase {
public:
    std::vector<Engine::AssetRef<Engine::AnimationClip>> clipsDead;
    std::vector<Engine::AssetRef<Engine::AnimationClip>> clipsRecover;
    float disableTime = 60.0f;
    // The animator float that receives the index of the recovery clip drawn.
    std::string randomVar;
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("clipsDead", &ElectrocutableDisableTemp::clipsDead);
        f.Field("clipsRecover", &ElectrocutableDisableTemp::clipsRecover);
        f.Field("disableTime", &ElectrocutableDisableTemp::disableTime);
        f.Field("randomVar", &ElectrocutableDisableTemp::randomVar);
        f.Field("enemyHitter", &ElectrocutableDisableTemp::enemyHitter);
    }

    Engine::Task<> Electrocute() override { return Electrocute(disableTime); }
    Engine::Task<> Electrocute(float time) override;
};

// Named die and recover states, with or without a ragdoll. It raises OnElectrocuted, not the timed event,
// and is free again before OnRestored.
class ElectrocutableEnemyDisableTemp : public ElectrocutableBase {
public:
    std::string dieStateName;
    std::string recoverStateName;
    // Also the time of a call with -1.
    float disableTime = 60.0f;
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;
    bool ragdoll = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("dieStateName", &ElectrocutableEnemyDisableTemp::dieStateName);
        f.Field("recoverStateName", &ElectrocutableEnemyDisableTemp::recoverStateName);
        f.Field("disableTime", &ElectrocutableEnemyDisableTemp::disableTime);
        f.Field("enemyHitter", &ElectrocutableEnemyDisableTemp::enemyHitter);
        f.Field("ragdoll", &ElectrocutableEnemyDisableTemp::ragdoll);
    }

    Engine::Task<> Electrocute() override { return Electrocute(disableTime); }
    Engine::Task<> Electrocute(float time) override;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
