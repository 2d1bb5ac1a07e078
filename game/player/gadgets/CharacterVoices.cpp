/*
 * Keeps one current voice set and replaces it whenever the player swapper reports another
 * character. Start takes the present character's set and subscribes, Stop unsubscribes, and the
 * character id serves as an index into the owner's list.
 */
#include "game/player/gadgets/CharacterVoices.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Player {

void CharacterVoices::Start(Engine::Component& owner, const char* typeName,
                            const Engine::Ref<Puzzles::PlayerSwapper>& playerSwapper,
                            const std::vector<Engine::Ref<Audio::RandomizableSetOfSounds>>& voices) {
    owner_ = &owner;
    typeName_ = typeName;
    // Holds the address of the caller's list and not a copy, so the list must outlive the
    // subscription.
    voices_ = &voices;
    Puzzles::PlayerSwapper* swapper = playerSwapper.Get();
    if (swapper == nullptr) {
        Engine::Log::Error(std::string(typeName) + " on '" + owner.gameObject().name +
                           "': field 'playerSwapper' is not set; the voices do not follow the character");
        return;
    }
    swapper_ = swapper;
    SwapPlayerVoices(swapper->currentPlayerID);
    swapper->OnSwapPlayer.Add(this, &CharacterVoices::SwapPlayerVoices);
}

void CharacterVoices::Stop() {
    // The reference reads null when Start found no swapper or it has since been destroyed, and
    // there is nothing to unsubscribe from.
    if (Puzzles::PlayerSwapper* swapper = swapper_.Get()) {
        swapper->OnSwapPlayer.Remove(this, &CharacterVoices::SwapPlayerVoices);
    }
    swapper_ = nullptr;
}

void CharacterVoices::PlayRandomSound() const {
    if (Audio::RandomizableSetOfSounds* voices = currentVoices_.Get()) {
        voices->PlayRandomSound();
    }
}

void CharacterVoices::SwapPlayerVoices(int playerID) {
    // With three entries, ids 0 to 2 are accepted. The sign is tested before the cast, which would
    // turn -1 into a huge index.
    if (voices_ != nullptr && playerID >= 0 && static_cast<size_t>(playerID) < voices_->size()) {
        currentVoices_ = (*voices_)[static_cast<size_t>(playerID)];
        return;
    }
    // An id the list does not cover keeps the voices of the character played before.
    Engine::Log::Error(std::string(typeName_) + " on '" + owner_->gameObject().name +
                       "': field 'playerCharactersVoices' has no entry for character " +
                       std::to_string(playerID) + "; the current voices are kept");
}

}  // namespace Zundrel::Game::Player
