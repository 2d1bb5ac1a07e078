#pragma once

#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "game/audio/interface/IMusicController.h"

namespace Zundrel::Engine {
class PlaylistController;
}

namespace Zundrel::Game::Audio {

// The game's music on the audio manager's first playlist controller; the pause screen's filter is a pair
// of mixer snapshots.
class AudioManagerMusicController final : public Engine::Component, public IMusicController {
public:
    Engine::AudioMixerSnapshotRef pausedSnapshot;
    Engine::AudioMixerSnapshotRef unPausedSnapshot;

    static constexpr float kChangeFadeSeconds = 2.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("pausedSnapshot", &AudioManagerMusicController::pausedSnapshot);
        f.Field("unPausedSnapshot", &AudioManagerMusicController::unPausedSnapshot);
    }

    void StartPlaylist(const std::string& musicName) override;
    void ChangeMusic(const std::string& musicName) override;
    void ChangeMusicPlayRandom(const std::string& musicName) override;
    void FadeCurrentMusic(float vol, float fadeTime) override;
    void StopMusic() override;
    void FilterCurrentMusic(float fadeTime) override;
    void UnFilterCurrentMusic(float fadeTime) override;
    Engine::Event<>& OnStopMusic() override { return onStopMusic_; }
    Engine::Event<>& OnPlayMusic() override { return onPlayMusic_; }

private:
    // Null, logged once per call, when the scene holds no playlist controller.
    Engine::PlaylistController* Controller(const char* action) const;
    bool Playing(Engine::PlaylistController& controller, const std::string& musicName) const;
    void Transition(const Engine::AudioMixerSnapshotRef& snapshot, float seconds);

    Engine::Event<> onStopMusic_;
    Engine::Event<> onPlayMusic_;
};

}  // namespace Zundrel::Game::Audio
