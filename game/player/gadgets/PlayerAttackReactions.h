#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/player/gadgets/Watched.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Player {

// The player's cry when hit: a sound group following the player's body.
class PlayerVoiceOnGetHit final : public Engine::Component {
public:
    std::string voiceName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("voiceName", &PlayerVoiceOnGetHit::voiceName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlayerVoiceOnGetHit::audioProvider);
        f.Inject(&PlayerVoiceOnGetHit::player);
    }

    void Start() override;
    void OnDestroy() override;
    void PlayVoice();

    Audio::IAudioProvider* audioProvider = nullptr;  // injected
    IPlayer* player = nullptr;                       // injected

private:
    Watched<IPlayer> subscribed_;
};

// Switches objects on when the player on this object is hit or dies by accident.
class ActivateObjectOnPlayerAttacked final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActivate;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsToActivate", &ActivateObjectOnPlayerAttacked::objectsToActivate);
    }

    void Start() override;
    void OnDestroy() override;
    void Activate();

private:
    Watched<IPlayer> player_;  // found on this object at start
};

// Switches objects off when the player on this object comes back to life.
class DeactivateObjectOnPlayerRespawn final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> objectsTodeactivate;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectsTodeactivate", &DeactivateObjectOnPlayerRespawn::objectsTodeactivate);
    }

    void Start() override;
    void OnDestroy() override;
    void Deactivate();

private:
    Watched<IPlayer> player_;  // found on this object at start
};

}  // namespace Zundrel::Game::Player
