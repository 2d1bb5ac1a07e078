#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/audio/interface/RandomizableSetOfSounds.h"
#include "game/flow/interface/IGameProgressService.h"
#include "game/player/gadgets/CharacterVoices.h"
#include "game/player/gadgets/Watched.h"
#include "game/player/interface/IPlayer.h"
#include "game/puzzles/interface/PlayerSwapper.h"

namespace Zundrel::Game::Player {

// Base of the player's voice at the start of each day (each new life). The first day after the component
// was created stays silent unless playFirstDay is set.
class PlayerBasicVoiceOnStartNewDay : public Engine::Component {
public:
    bool playFirstDay = false;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playFirstDay", &PlayerBasicVoiceOnStartNewDay::playFirstDay);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayerBasicVoiceOnStartNewDay::gameProgressService);
        f.Inject(&PlayerBasicVoiceOnStartNewDay::player);
    }

    void Start() override;
    void OnDestroy() override;
    void DoOnNewLifeStarts();
    virtual void PlayVoiceOnStartNewDay() = 0;

    Zundrel::Data::Progression::IGameProgressService* gameProgressService = nullptr;  // injected
    IPlayer* player = nullptr;                                                        // injected; not read

private:
    bool firstDay_ = true;
    Watched<Zundrel::Data::Progression::IGameProgressService> subscribed_;
};

// Plays a random line of one sound set.
class PlayerVoicesOnStartNewDay final : public PlayerBasicVoiceOnStartNewDay {
public:
    Engine::Ref<Audio::RandomizableSetOfSounds> randomizableSetOfSounds;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("randomizableSetOfSounds", &PlayerVoicesOnStartNewDay::randomizableSetOfSounds);
        PlayerBasicVoiceOnStartNewDay::DeclareFields(f);
    }

    void PlayVoiceOnStartNewDay() override;
};

// Plays a random line of the sound set of the character being played.
class PlayerSeveralCharactersVoicesOnStartNewDay final : public PlayerBasicVoiceOnStartNewDay {
public:
    Engine::Ref<Puzzles::PlayerSwapper> playerSwapper;
    std::vector<Engine::Ref<Audio::RandomizableSetOfSounds>> playerCharactersVoices;  // by character id

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerSwapper", &PlayerSeveralCharactersVoicesOnStartNewDay::playerSwapper);
        f.Field("playerCharactersVoices",
                &PlayerSeveralCharactersVoicesOnStartNewDay::playerCharactersVoices);
        PlayerBasicVoiceOnStartNewDay::DeclareFields(f);
    }

    void Start() override;
    void OnDestroy() override;
    void PlayVoiceOnStartNewDay() override;

    Audio::RandomizableSetOfSounds* CurrentVoices() const { return voices_.Current(); }

private:
    CharacterVoices voices_;
};

}  // namespace Zundrel::Game::Player
