#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/MethodTarget.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ISettings.h"
#include "game/enemy/body/animation/EnemyAnimatorAbility.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::IA::Enemy::Abilities::Minions {

// A facade whose reaction to the player is a list of clips, each played only when its animator condition
// holds; then an alarm noise calls the other enemies (never in Ghost), the custom clip the reaction cut is
// played again, and the enemy runs (or walks) on. Its walking requests need a living enemy.
class MinionsAnimatorAbility : public EnemyAnimatorAbility {
public:
    std::vector<Engine::AssetRef<Engine::AnimationClip>> seePlayerReactionClips;
    // One animator bool per reaction clip; an empty entry always plays. Ignored unless the counts match.
    std::vector<std::string> clipConditions;
    bool runWhenSeePlayer = true;
    std::string hitPlayerSoundName;
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected
    Zundrel::Data::ISettings* settings = nullptr;               // injected

    template <class F>
    static void DeclareFields(F& f) {
        EnemyAnimatorAbility::DeclareFields(f);
        f.Field("seePlayerReactionClips", &MinionsAnimatorAbility::seePlayerReactionClips);
        f.Field("clipConditions", &MinionsAnimatorAbility::clipConditions);
        f.Field("runWhenSeePlayer", &MinionsAnimatorAbility::runWhenSeePlayer);
        f.Field("hitPlayerSoundName", &MinionsAnimatorAbility::hitPlayerSoundName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        EnemyAnimatorAbility::DeclareInjections(f);
        f.Inject(&MinionsAnimatorAbility::noiseManager);
        f.Inject(&MinionsAnimatorAbility::settings);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        EnemyAnimatorAbility::DeclareMethods(m);
        m.Add("AnimationHitPlayerSound", &MinionsAnimatorAbility::AnimationHitPlayerSound);
        m.Add("FallSound", &MinionsAnimatorAbility::FallSound);
    }
    bool CallMethod(std::string_view name, const Engine::CallArgs& args) override {
        return Engine::CallDeclaredMethod(*this, name, args);
    }

    Engine::Event<>& SeeplayerReactionEnds() override { return seeplayerReactionEnds_; }
    void StartWalking(bool run) override;
    void StartWalking() override;
    Engine::Task<> SeePlayerReaction(Engine::CancellationToken ct) override;

    void AnimationHitPlayerSound();
    void FallSound();

private:
    // Cross-fades to the clip's state and waits its length; false when the wait was cancelled.
    Engine::Task<bool> PlayClip(const Engine::AnimationClip& clip, Engine::CancellationToken ct);
    Engine::Task<> ReactionSteps(Engine::CancellationToken ct);
    bool ClipAllowed(size_t index) const;
    bool MayWalk() const;
    void EndReaction();

    Engine::Event<> seeplayerReactionEnds_;
};

}  // namespace Zundrel::Game::IA::Enemy::Abilities::Minions
