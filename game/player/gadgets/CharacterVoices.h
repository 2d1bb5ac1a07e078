#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/audio/interface/RandomizableSetOfSounds.h"
#include "game/puzzles/interface/PlayerSwapper.h"

namespace Zundrel::Engine {
class Component;
}

namespace Zundrel::Game::Player {

// The voice set of the character being played, following the character swap: what the components whose
// voice changes with the character share.
class CharacterVoices {
public:
    // Takes the set of the swapper's current character and follows its swaps.
    void Start(Engine::Component& owner, const char* typeName,
               const Engine::Ref<Puzzles::PlayerSwapper>& playerSwapper,
               const std::vector<Engine::Ref<Audio::RandomizableSetOfSounds>>& voices);
    void Stop();
    // Plays a random line of the current set, when there is one.
    void PlayRandomSound() const;
    Audio::RandomizableSetOfSounds* Current() const { return currentVoices_.Get(); }

private:
    void SwapPlayerVoices(int playerID);

    const std::vector<Engine::Ref<Audio::RandomizableSetOfSounds>>* voices_ = nullptr;
    Engine::Ref<Puzzles::PlayerSwapper> swapper_;
    Engine::Ref<Audio::RandomizableSetOfSounds> currentVoices_;
    const Engine::Component* owner_ = nullptr;  // for messages
    const char* typeName_ = "";
};

}  // namespace Zundrel::Game::Player
