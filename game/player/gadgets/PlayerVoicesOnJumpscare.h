#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/RandomizableSetOfSounds.h"
#include "game/player/gadgets/CharacterVoices.h"
#include "game/player/gadgets/Watched.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/interface/PlayerSwapper.h"

namespace Zundrel::Game::Player {

// Base of the player's voice at a jump-scare death.
class PlayerBasicVoiceOnJumpscare : public Engine::Component {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayerBasicVoiceOnJumpscare::player);
    }

    void Start() override;
    void OnDestroy() override;
    virtual void PlayVoice() = 0;

    IPlayer* player = nullptr;  // injected

private:
    Watched<IPlayer> subscribed_;
};

// Plays one sound group following the player's body.
class PlayVoiceOnJumpscare final : public PlayerBasicVoiceOnJumpscare {
public:
    std::string voiceName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("voiceName", &PlayVoiceOnJumpscare::voiceName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        PlayerBasicVoiceOnJumpscare::DeclareInjections(f);
        f.Inject(&PlayVoiceOnJumpscare::audioProvider);
    }

    void PlayVoice() override;

    Audio::IAudioProvider* audioProvider = nullptr;  // injected
};

// Plays a random line of one sound set.
class PlayerVoicesOnJumpscare final : public PlayerBasicVoiceOnJumpscare {
public:
    Engine::Ref<Audio::RandomizableSetOfSounds> randomizableSetOfSounds;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("randomizableSetOfSounds", &PlayerVoicesOnJumpscare::randomizableSetOfSounds);
    }

    void PlayVoice() override;
};

// Plays a random line of the sound set of the character being played.
class PlayerSeveralCharactersVoicesOnJumpscare final : public PlayerBasicVoiceOnJumpscare {
public:
    Engine::Ref<Puzzles::PlayerSwapper> playerSwapper;
    std::vector<Engine::Ref<Audio::RandomizableSetOfSounds>> playerCharactersVoices;  // by character id

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerSwapper", &PlayerSeveralCharactersVoicesOnJumpscare::playerSwapper);
        f.Field("playerCharactersVoices", &PlayerSeveralCharactersVoicesOnJumpscare::playerCharactersVoices);
    }

    void Start() override;
    void OnDestroy() override;
    void PlayVoice() override;

    Audio::RandomizableSetOfSounds* CurrentVoices() const { return voices_.Current(); }

private:
    CharacterVoices voices_;
};

// Sound-group playing shared by the voices: follows the transform of the player's character controller.
void PlayVoiceFollowingPlayer(Audio::IAudioProvider* audioProvider, IPlayer* player,
                              const std::string& voiceName);

}  // namespace Zundrel::Game::Player
