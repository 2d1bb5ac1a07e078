/*
 * Reacts to the player being hit, dying by accident or coming back to life, by playing a voice or
 * switching lists of objects on or off. Each component adds its handler in Start and keeps the
 * player in a watched reference, through which OnDestroy removes the same handler. The voice uses
 * an injected player, while the object switches take the one on their own object.
 */
#include "game/player/gadgets/PlayerAttackReactions.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/player/gadgets/PlayerVoicesOnJumpscare.h"

namespace Zundrel::Game::Player {

namespace {

void SetAll(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, bool active) {
    for (const Engine::Ref<Engine::SceneObject>& ref : objects) {
        // An empty reference is skipped, so one missing object does not stop the rest of the list.
        if (Engine::SceneObject* object = ref.Get()) {
            object->SetActive(active);
        }
    }
}

// The player these reactions need on their own object; its absence is logged and they stay idle.
IPlayer* PlayerOnObject(const Engine::Component& component, const char* typeName) {
    IPlayer* player = component.GetComponent<IPlayer>();
    if (player == nullptr) {
        Engine::Log::Error(std::string(typeName) + " on '" + component.gameObject().name +
                           "': there is no player on this object; it does nothing");
    }
    return player;
}

}  // namespace

void PlayerVoiceOnGetHit::Start() {
    if (player != nullptr) {
        player->OnGetHitEvent().Add(this, &PlayerVoiceOnGetHit::PlayVoice);
        // Remembered only after subscribing, so OnDestroy has nothing to remove when there was no
        // player.
        subscribed_ = player;
    }
}

void PlayerVoiceOnGetHit::OnDestroy() {
    if (IPlayer* p = subscribed_.Get()) {
        p->OnGetHitEvent().Remove(this, &PlayerVoiceOnGetHit::PlayVoice);
    }
    subscribed_ = nullptr;
}

void PlayerVoiceOnGetHit::PlayVoice() {
    PlayVoiceFollowingPlayer(audioProvider, player, voiceName);
}

void ActivateObjectOnPlayerAttacked::Start() {
    IPlayer* player = PlayerOnObject(*this, "ActivateObjectOnPlayerAttacked");
    if (player == nullptr) {
        return;
    }
    player_ = player;
    player->OnGetHitEvent().Add(this, &ActivateObjectOnPlayerAttacked::Activate);
    // Both events share one handler; if both fire, the second only sets the objects active again.
    player->OnDeadByAccident().Add(this, &ActivateObjectOnPlayerAttacked::Activate);
}

void ActivateObjectOnPlayerAttacked::OnDestroy() {
    if (IPlayer* player = player_.Get()) {
        player->OnGetHitEvent().Remove(this, &ActivateObjectOnPlayerAttacked::Activate);
        player->OnDeadByAccident().Remove(this, &ActivateObjectOnPlayerAttacked::Activate);
    }
    player_ = nullptr;
}

void ActivateObjectOnPlayerAttacked::Activate() {
    // Nothing here switches the objects back off; DeactivateObjectOnPlayerRespawn does so only for
    // objects in its own list.
    SetAll(objectsToActivate, true);
}

void DeactivateObjectOnPlayerRespawn::Start() {
    IPlayer* player = PlayerOnObject(*this, "DeactivateObjectOnPlayerRespawn");
    if (player == nullptr) {
        return;
    }
    player_ = player;
    player->OnLive().Add(this, &DeactivateObjectOnPlayerRespawn::Deactivate);
}

void DeactivateObjectOnPlayerRespawn::OnDestroy() {
    if (IPlayer* player = player_.Get()) {
        player->OnLive().Remove(this, &DeactivateObjectOnPlayerRespawn::Deactivate);
    }
    player_ = nullptr;
}

void DeactivateObjectOnPlayerRespawn::Deactivate() {
    SetAll(objectsTodeactivate, false);
}

}  // namespace Zundrel::Game::Player
