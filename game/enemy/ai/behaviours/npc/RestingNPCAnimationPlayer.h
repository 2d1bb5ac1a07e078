/*
 * Declares a component that links one rest behaviour to an ordered list of animation players. The
 * two public members are declared as fields, while the step and the bound behaviour are runtime
 * state that begins afresh with each instance.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/enemy/ai/behaviours/npc/NPCBehaviours.h"
#include "game/enemy/ai/behaviours/shower/EnemyObjectShower.h"
#include "game/enemy/ai/interface/IProgressableBehaviour.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

// Each time its resting character settles, plays the animation player of the current step; level events
// move the step on.
class RestingNPCAnimationPlayer final : public Engine::Component, public IProgressableBehaviour {
public:
    Engine::Ref<NPCRestInteractableBehaviour> restBehaviour;
    // The order matters: an entry's position is the step number that Progress(int) accepts.
    std::vector<Engine::Ref<EnemyAnimatorAnimationPlayer>> animationPlayers;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("restBehaviour", &RestingNPCAnimationPlayer::restBehaviour);
        f.Field("animationPlayers", &RestingNPCAnimationPlayer::animationPlayers);
    }

    void Start() override;
    void OnDestroy() override;

    void Progress() override;
    void Progress(int progressValue) override;
    int CurrentProgress() const { return progress_; }

private:
    void OnStartResting();

    // The behaviour that holds this component's subscription; empty when Start found none, and
    // OnDestroy then does nothing.
    Engine::Ref<NPCRestInteractableBehaviour> bound_;
    int progress_ = 0;
};

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
