#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/IMusicController.h"
#include "tests/game/audio/FakeAudioProvider.h"
#include "tests/game/audio/FakeMusicController.h"
#include "tests/ui/framework/FakeCanvasRoot.h"
#include "ui/framework/interface/GameView.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/IPauseUIView.h"

// Stand-ins for the audio, the music and the pause screen the pause controller drives; each writes what
// it is asked into one shared list of calls.
namespace Zundrel::Testing {

using Calls = std::vector<std::string>;

// The shared audio fake, writing the bus pauses and resumes into the list.
class FakeAudioProvider final : public Game::Audio::Testing::FakeAudioProvider {
public:
    explicit FakeAudioProvider(Calls& calls) {
        onCall = [&calls](const Game::Audio::Testing::AudioCall& call) {
            if (call.method == "PauseSound" || call.method == "PauseMusic" || call.method == "UnPauseSound" ||
                call.method == "UnPauseMusic") {
                calls.push_back(call.method);
            }
        };
    }
};

// The shared music fake, writing fades ("Fade <volume> <time>") and filters ("Filter <time>",
// "UnFilter <time>") into the list.
class FakeMusicController final : public Game::Audio::Testing::FakeMusicController {
public:
    explicit FakeMusicController(Calls& calls) {
        onCall = [&calls](const Game::Audio::Testing::MusicCall& call) {
            if (call.method == "FadeCurrentMusic") {
                calls.push_back("Fade " + Number(call.volume) + " " + Number(call.time));
            } else if (call.method == "FilterCurrentMusic") {
                calls.push_back("Filter " + Number(call.time));
            } else if (call.method == "UnFilterCurrentMusic") {
                calls.push_back("UnFilter " + Number(call.time));
            }
        };
    }

private:
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
};

// The pause screen: a plain fading view whose two buttons the test presses by raising the events.
class FakePauseView final : public Views::GameView, public virtual Views::IPauseUIView {
public:
    Engine::Event<>& OnContinueGameActionBegin() override { return onContinue_; }
    Engine::Event<>& OnExitGameActionBegin() override { return onExit_; }
    Engine::Task<> BackToMenu(Engine::CancellationToken token) override { return Hide(token); }
    // The screen reads the pause state as an injected view would.
    void Use(Game::IPauseController& controller) { pauseController_ = &controller; }

private:
    Engine::Event<> onContinue_, onExit_;
};

}  // namespace Zundrel::Testing
