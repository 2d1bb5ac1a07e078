/*
 * Two triggers for an enemy, one called by an animation clip and one by a checkable event; both
 * resolve their reference at the moment of the call and do nothing when it gives null.
 */
#include "game/enemy/ai/reactions/AnimationEventReactions.h"

namespace Zundrel::Game::IA::Enemy {

void ForceEndBehaviourFromAnimationEvent::ForceEndBehaviour() {
    if (BasicAI* enemy = ai.Get()) {
        enemy->ChangeBehaviour(changeToState);
    }
}

}  // namespace Zundrel::Game::IA::Enemy

namespace Zundrel::Game::IA::Enemy::Behaviour {

void PlayEnemyAnimatorAnimationOnCheckableEvent::Bind(CheckableEventBinding::On on) {
    // The provider and the event name are read here, at each enabling, so a name changed while
    // enabled counts from the next one.
    binding_.Bind(checkableEventsProvider, checkableEventToCheck, on, this,
                  &PlayEnemyAnimatorAnimationOnCheckableEvent::PlayAnimation);
}

void PlayEnemyAnimatorAnimationOnCheckableEvent::PlayAnimation() {
    if (EnemyAnimatorAnimationPlayer* player = animatorAnimationPlayer.Get()) {
        player->PlayAnimation();
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
