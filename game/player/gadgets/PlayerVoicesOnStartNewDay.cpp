/*
 * Speaks a player voice line when the progress service announces a new life. The base class holds
 * the subscription and decides whether the first announcement stays silent; the derived classes
 * only choose the sound, from one fixed set or through the shared CharacterVoices helper.
 */
#include "game/player/gadgets/PlayerVoicesOnStartNewDay.h"

namespace Zundrel::Game::Player {

void PlayerBasicVoiceOnStartNewDay::Start() {
    if (gameProgressService != nullptr) {
        gameProgressService->OnNewLifeStarts().Add(this, &PlayerBasicVoiceOnStartNewDay::DoOnNewLifeStarts);
        // Remembers the service the handler was added to, so OnDestroy removes it there and skips
        // one already destroyed.
        subscribed_ = gameProgressService;
    }
}

void PlayerBasicVoiceOnStartNewDay::OnDestroy() {
    if (Zundrel::Data::Progression::IGameProgressService* service = subscribed_.Get()) {
        service->OnNewLifeStarts().Remove(this, &PlayerBasicVoiceOnStartNewDay::DoOnNewLifeStarts);
    }
    subscribed_ = nullptr;
}

void PlayerBasicVoiceOnStartNewDay::DoOnNewLifeStarts() {
    // Cleared at the first announcement, voiced or not: with playFirstDay false, call one is
    // silent and call two plays.
    if (firstDay_) {
        firstDay_ = false;
        if (!playFirstDay) {
            return;
        }
    }
    PlayVoiceOnStartNewDay();
}

void PlayerVoicesOnStartNewDay::PlayVoiceOnStartNewDay() {
    if (Audio::RandomizableSetOfSounds* sounds = randomizableSetOfSounds.Get()) {
        sounds->PlayRandomSound();
    }
}

void PlayerSeveralCharactersVoicesOnStartNewDay::Start() {
    PlayerBasicVoiceOnStartNewDay::Start();
    voices_.Start(*this, "PlayerSeveralCharactersVoicesOnStartNewDay", playerSwapper, playerCharactersVoices);
}

void PlayerSeveralCharactersVoicesOnStartNewDay::OnDestroy() {
    PlayerBasicVoiceOnStartNewDay::OnDestroy();
    voices_.Stop();
}

void PlayerSeveralCharactersVoicesOnStartNewDay::PlayVoiceOnStartNewDay() {
    voices_.PlayRandomSound();
}

}  // namespace Zundrel::Game::Player
