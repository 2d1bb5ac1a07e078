#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "game/audio/interface/IMusicController.h"

namespace Zundrel::Game::Audio::Testing {

// One call the music was asked: the method's name, the playlist (empty when none), and the volume and
// fade time where the call has them.
struct MusicCall {
    std::string method;
    std::string music;
    float volume = 0.0f;
    float time = 0.0f;
};

// A music controller for tests: plays nothing, records every call in order and hands each to onCall when
// set; a test raises onStopMusic / onPlayMusic itself.
class FakeMusicController : public IMusicController {
public:
    std::vector<MusicCall> calls;
    std::function<void(const MusicCall&)> onCall;
    Engine::Event<> onStopMusic;
    Engine::Event<> onPlayMusic;

    void StartPlaylist(const std::string& name) override { Note({"StartPlaylist", name}); }
    void ChangeMusic(const std::string& name) override { Note({"ChangeMusic", name}); }
    void ChangeMusicPlayRandom(const std::string& name) override { Note({"ChangeMusicPlayRandom", name}); }
    void FadeCurrentMusic(float vol, float fadeTime) override {
        Note({"FadeCurrentMusic", "", vol, fadeTime});
    }
    void StopMusic() override { Note({"StopMusic"}); }
    void FilterCurrentMusic(float fadeTime) override { Note({"FilterCurrentMusic", "", 0.0f, fadeTime}); }
    void UnFilterCurrentMusic(float fadeTime) override { Note({"UnFilterCurrentMusic", "", 0.0f, fadeTime}); }
    Engine::Event<>& OnStopMusic() override { return onStopMusic; }
    Engine::Event<>& OnPlayMusic() override { return onPlayMusic; }

private:
    void Note(MusicCall call) {
        calls.push_back(std::move(call));
        if (onCall) {
            onCall(calls.back());
        }
    }
};

}  // namespace Zundrel::Game::Audio::Testing
