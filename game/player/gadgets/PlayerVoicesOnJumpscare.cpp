/*
 * Plays a voice when the player's jump-scare event fires. The base component owns the
 * subscription, and the virtual PlayVoice decides the sound: a group following the body, a random
 * line of one set, or one chosen through CharacterVoices. A derived class that overrides Start or
 * OnDestroy must call the base version to keep that subscription paired.
 */
#include "game/player/gadgets/PlayerVoicesOnJumpscare.h"

#include "engine/physics/CharacterController.h"
#include "game/player/interface/IPlayerMovement.h"

namespace Zundrel::Game::Player {

void PlayVoiceFollowingPlayer(Audio::IAudioProvider* audioProvider, IPlayer* player,
                              const std::string& voiceName) {
    if (audioProvider == nullptr || player == nullptr) {
        return;
    }
    IPlayerMovement* movement = player->PlayerMovement();
    // Without a movement component or a controller there is no transform to follow, so nothing is
    // played.
    Engine::CharacterController* body = movement != nullptr ? movement->CharacterController() : nullptr;
    if (body != nullptr) {
        audioProvider->Play3DSoundFollowingTransform(voiceName, body->transform());
    }
}

void PlayerBasicVoiceOnJumpscare::Start() {
    if (player != nullptr) {
        player->OnPlayerJumpscare().Add(this, &PlayerBasicVoiceOnJumpscare::PlayVoice);
        // Kept apart from the injected pointer so that OnDestroy unsubscribes from the very player
        // subscribed to here.
        subscribed_ = player;
    }
}

void PlayerBasicVoiceOnJumpscare::OnDestroy() {
    if (IPlayer* p = subscribed_.Get()) {
        p->OnPlayerJumpscare().Remove(this, &PlayerBasicVoiceOnJumpscare::PlayVoice);
    }
    subscribed_ = nullptr;
}

void PlayVoiceOnJumpscare::PlayVoice() {
    PlayVoiceFollowingPlayer(audioProvider, player, voiceName);
}

void PlayerVoicesOnJumpscare::PlayVoice() {
    if (Audio::RandomizableSetOfSounds* sounds = randomizableSetOfSounds.Get()) {
        sounds->PlayRandomSound();
    }
}

void PlayerSeveralCharactersVoicesOnJumpscare::Start() {
    PlayerBasicVoiceOnJumpscare::Start();
    voices_.Start(*this, "PlayerSeveralCharactersVoicesOnJumpscare", playerSwapper, playerCharactersVoices);
}

void PlayerSeveralCharactersVoicesOnJumpscare::OnDestroy() {
    // Unsubscribes first, so no jump-scare can reach voices_ after it has stopped.
    PlayerBasicVoiceOnJumpscare::OnDestroy();
    voices_.Stop();
}

void PlayerSeveralCharactersVoicesOnJumpscare::PlayVoice() {
    voices_.PlayRandomSound();
}

}  // namespace Zundrel::Game::Player
