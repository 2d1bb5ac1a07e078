/*
 * Declares the wall reaction that a charging enemy carries: scene fields set the states, time and
 * sound, injection supplies the audio, and HitWall uses them all in one coroutine guarded by a
 * flag.
 */
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/damage/EnemyHitter.h"
#include "game/world/interface/ITackleHitWall.h"

namespace Zundrel::Game::IA::Enemy::HitEnemy {

// A charge into a wall: the hit sound, the charge over, and the enemy down a minute by default.
class TackleHitWallDisableTemp : public Engine::Component, public Environment::ITackleHitWall {
public:
    // Passed with recoverStateName to EnemyHitter::GetDeadlyHit as the states for going down and
    // getting up.
    std::string dieStateName;
    std::string recoverStateName;
    // In seconds, counted by the hitter and not by this class.
    float disableTime = 60.0f;
    std::string hitAudioName;
    // When unset, HitWall still plays the sound and ends the tackle, but the enemy stays up.
    Engine::Ref<Abilities::EnemyHitter> enemyHitter;
    // May stay null; the hit is then silent.
    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("dieStateName", &TackleHitWallDisableTemp::dieStateName);
        f.Field("recoverStateName", &TackleHitWallDisableTemp::recoverStateName);
        f.Field("disableTime", &TackleHitWallDisableTemp::disableTime);
        f.Field("hitAudioName", &TackleHitWallDisableTemp::hitAudioName);
        f.Field("enemyHitter", &TackleHitWallDisableTemp::enemyHitter);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&TackleHitWallDisableTemp::audioProvider);
    }

    // True from the start of HitWall until the hitter's task ends or throws.
    bool Hitted() const override { return hitted_; }
    Engine::Task<> HitWall() override;
    // Offered to listeners; this reaction never raises them.
    Engine::Event<>& OnHittedWall() override { return onHittedWall_; }
    Engine::Event<float>& OnTemporarilyHitted() { return onTemporarilyHitted_; }

private:
    Engine::Event<> onHittedWall_;
    Engine::Event<float> onTemporarilyHitted_;
    bool hitted_ = false;
};

}  // namespace Zundrel::Game::IA::Enemy::HitEnemy
