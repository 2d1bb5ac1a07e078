#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/enemy/body/interface/IDeactivatable.h"
#include "game/enemy/body/interface/IEnemyAttacks.h"

namespace Zundrel::Game::IA::Enemy {

// How an enemy reaction plays the name it drew.
enum class EnemySoundPlay {
    WithBarrier,  // 3D following the transform, silent behind a sound barrier
    Following,    // 3D following the transform
    AtTransform,  // 3D where the transform stands now
    TwoD,
};

// The rules of one sound reaction: the probability gate and the guards its row names.
struct EnemySoundRule {
    std::optional<float> probability;  // none: the row has no gate
    bool aliveGuard = false;           // silent while an IKillable in the reaction's parents is dead
    bool disabledGuard = false;        // silent while an IDeactivatable in the reaction's parents is disabled
    EnemySoundPlay play = EnemySoundPlay::WithBarrier;
};

// A uniform draw from 0 to 1 below the probability: 0 never passes, 1 always does.
inline bool PassesProbability(float probability) {
    return Engine::Random::value() < probability;
}

// A uniformly drawn name of the list; null for an empty list, which the level data must not leave.
inline const std::string* RandomSoundName(const std::vector<std::string>& names) {
    if (names.empty()) {
        return nullptr;
    }
    return &names[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(names.size())))];
}

// Whether the guards of the rule let the reaction of `reaction` sound now.
inline bool EnemySoundGuardsPass(const Engine::Component& reaction, const EnemySoundRule& rule) {
    if (rule.disabledGuard) {
        if (const auto* deactivatable = reaction.GetComponentInParent<IDeactivatable>();
            deactivatable != nullptr && deactivatable->Disabled()) {
            return false;
        }
    }
    if (rule.aliveGuard) {
        if (const auto* killable = reaction.GetComponentInParent<IKillable>();
            killable != nullptr && !killable->IsAlive()) {
            return false;
        }
    }
    return true;
}

// Plays the name as the rule says, without guards or draws.
inline void PlayEnemySoundName(Audio::IAudioProvider& audio, const std::string& name,
                               Engine::Transform& where, EnemySoundPlay play) {
    switch (play) {
        case EnemySoundPlay::WithBarrier:
            audio.CheckSoundBarrierAndPlay3DSoundFollowingTransform(name, where);
            break;
        case EnemySoundPlay::Following:
            audio.Play3DSoundFollowingTransform(name, where);
            break;
        case EnemySoundPlay::AtTransform:
            audio.Play3DSoundAtTransform(name, where);
            break;
        case EnemySoundPlay::TwoD:
            audio.PlaySound(name);
            break;
    }
}

// The one routine of the enemies' sound reactions: guards, then the probability, then a random name of
// the list played at `where`. Answers the name played, or null when nothing was asked to play.
inline const std::string* PlayEnemySound(const Engine::Component& reaction, Audio::IAudioProvider* audio,
                                         const std::vector<std::string>& names, Engine::Transform& where,
                                         const EnemySoundRule& rule = {}) {
    if (audio == nullptr || !EnemySoundGuardsPass(reaction, rule)) {
        return nullptr;
    }
    if (rule.probability.has_value() && !PassesProbability(*rule.probability)) {
        return nullptr;
    }
    const std::string* name = RandomSoundName(names);
    if (name != nullptr) {
        PlayEnemySoundName(*audio, *name, where, rule.play);
    }
    return name;
}

}  // namespace Zundrel::Game::IA::Enemy
