/*
 * Plays one entry of a list of animation players whenever the bound rest behaviour raises its
 * start-resting event. Start subscribes and OnDestroy unsubscribes, while the two Progress
 * overloads only move the index that OnStartResting reads. A new step is therefore heard of at the
 * next event, not at once.
 */
#include "game/enemy/ai/behaviours/npc/RestingNPCAnimationPlayer.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::IA::Enemy::Behaviour {

void RestingNPCAnimationPlayer::Start() {
    if (NPCRestInteractableBehaviour* rest = restBehaviour.Get()) {
        // Remembers which behaviour was subscribed to, so OnDestroy detaches from that one even if
        // the public field has been pointed elsewhere since.
        bound_ = rest;
        rest->OnStartResting().Add(this, &RestingNPCAnimationPlayer::OnStartResting);
    } else {
        Engine::Log::Error("RestingNPCAnimationPlayer on '" + gameObject().name +
                           "': field 'restBehaviour' is empty; nothing is played");
    }
}

void RestingNPCAnimationPlayer::OnDestroy() {
    if (NPCRestInteractableBehaviour* rest = bound_.Get()) {
        rest->OnStartResting().Remove(this, &RestingNPCAnimationPlayer::OnStartResting);
    }
}

void RestingNPCAnimationPlayer::OnStartResting() {
    // Both Progress overloads keep the index inside the list, so this catches an empty list (0 >=
    // 0) or one shortened afterwards.
    if (progress_ >= static_cast<int>(animationPlayers.size())) {
        Engine::Log::Error("RestingNPCAnimationPlayer on '" + gameObject().name + "': no animation player " +
                           std::to_string(progress_) + " in field 'animationPlayers'");
        return;
    }
    if (EnemyAnimatorAnimationPlayer* player = animationPlayers[static_cast<size_t>(progress_)].Get()) {
        player->PlayAnimation();
    }
}

void RestingNPCAnimationPlayer::Progress() {
    if (animationPlayers.empty()) {
        return;
    }
    // Wraps after the last player: with three entries the steps run 0, 1, 2, 0.
    progress_ = (progress_ + 1) % static_cast<int>(animationPlayers.size());
}

void RestingNPCAnimationPlayer::Progress(int progressValue) {
    if (progressValue >= 0 && progressValue < static_cast<int>(animationPlayers.size())) {
        progress_ = progressValue;
    }
}

}  // namespace Zundrel::Game::IA::Enemy::Behaviour
