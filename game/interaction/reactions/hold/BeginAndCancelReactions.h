#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/enemy/body/interface/Capturer.h"
#include "game/interaction/reactions/OnCancelHoldInteractionConsequence.h"
#include "game/interaction/reactions/OnInteractionBegin.h"
#include "game/interaction/resetables/Resetable.h"
#include "game/world/interface/NoiseIntensity.h"

namespace Zundrel::Utils {
class ITimeAdapter;
class ICancellationTokenProvider;
}  // namespace Zundrel::Utils
namespace Zundrel::Game::Audio {
class IAudioProvider;
}
namespace Zundrel::Game::Environment::Noise {
class INoiseManager;
}
namespace Zundrel::Game::Player {
class IPlayer;
}

// Reactions to an interaction attempt that passed its conditions, and to a hold being stopped.
namespace Zundrel::Game::Interaction {

// After waitSeconds of game time, resets a resettable unless the capturer has completed its capture.
class ResetResetableCapturerOnInteractionBegin : public OnInteractionBegin {
public:
    Engine::Ref<IA::Capture::Capturer> capturer;
    Engine::Ref<Resetables::Resetable> resetable;
    float waitSeconds = 0.0f;
    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("capturer", &ResetResetableCapturerOnInteractionBegin::capturer);
        f.Field("resetable", &ResetResetableCapturerOnInteractionBegin::resetable);
        f.Field("waitSeconds", &ResetResetableCapturerOnInteractionBegin::waitSeconds);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ResetResetableCapturerOnInteractionBegin::timeAdapter);
        f.Inject(&ResetResetableCapturerOnInteractionBegin::ctProvider);
    }

protected:
    void DoOnInteractionBegin() override;

private:
    Engine::Task<> ResetUnlessCaptured();
};

// Activates the listed object nearest to the player; a tie goes to the earlier one.
class ActiveClosestToPlayerObjectOnInteractionBegin : public OnInteractionBegin {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objetcsToCheckClosest;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objetcsToCheckClosest",
                &ActiveClosestToPlayerObjectOnInteractionBegin::objetcsToCheckClosest);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ActiveClosestToPlayerObjectOnInteractionBegin::player);
    }

protected:
    void DoOnInteractionBegin() override;
};

// Plays a sound group in 3D at its own object and makes noise there.
class PlaySoundOnInteractionBegin : public OnInteractionBegin {
public:
    std::string audioName;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnInteractionBegin::audioName);
        f.Field("noiseIntensity", &PlaySoundOnInteractionBegin::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnInteractionBegin::audioProvider);
        f.Inject(&PlaySoundOnInteractionBegin::noiseManager);
    }

protected:
    void DoOnInteractionBegin() override;
};

// When a hold is stopped: silences every 3D sound at its own object (the hold's own sound), then plays
// its sound there and makes noise.
class PlaySoundOnCancelHoldInteraction : public OnCancelHoldInteractionConsequence {
public:
    std::string audioName;
    Environment::Noise::NoiseIntensity noiseIntensity = Environment::Noise::NoiseIntensity::Silence;
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnCancelHoldInteraction::audioName);
        f.Field("noiseIntensity", &PlaySoundOnCancelHoldInteraction::noiseIntensity);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnCancelHoldInteraction::audioProvider);
        f.Inject(&PlaySoundOnCancelHoldInteraction::noiseManager);
    }

protected:
    void DoOnCancelHoldInteraction() override;
};

}  // namespace Zundrel::Game::Interaction
