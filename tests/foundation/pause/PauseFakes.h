#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/IMusicController.h"
#include "ui/framework/interface/GameView.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/menus/interface/IPauseUIView.h"

// Stand-ins for the audio, the music and the pause screen the pause controller drives; each writes what
// it is asked into one shared list of calls.
namespace Zundrel::Testing {

using Calls = std::vector<std::string>;

class FakeAudioProvider final : public Game::Audio::IAudioProvider {
public:
    explicit FakeAudioProvider(Calls& calls) : calls_(calls) {}

    using Result = std::unique_ptr<Game::Audio::IAudioResult>;
    Result PlaySound(const std::string&, float, std::optional<float>, float) override { return nullptr; }
    Result PlaySound(const std::string&) override { return nullptr; }
    Result Play3DSoundAtTransform(const std::string&, Engine::Transform&, float, std::optional<float>,
                                  float) override {
        return nullptr;
    }
    Result Play3DSoundFollowingTransform(const std::string&, Engine::Transform&, float, std::optional<float>,
                                         float) override {
        return nullptr;
    }
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string&, Engine::Transform&, float,
                                                             std::optional<float>, float) override {
        return nullptr;
    }
    Result Play3DSoundFollowingTransform(const std::string&, Engine::Transform&) override { return nullptr; }
    Result CheckSoundBarrierAndPlay3DSoundFollowingTransform(const std::string&,
                                                             Engine::Transform&) override {
        return nullptr;
    }
    Result Stop3DSoundOfTransform(const std::string&, Engine::Transform&) override { return nullptr; }
    Result Play3DSoundAtTransform(const std::string&, Engine::Transform&) override { return nullptr; }
    Result Play3DSoundAtPosition(const std::string&, const Engine::Vector3&, float, std::optional<float>,
                                 float) override {
        return nullptr;
    }
    Result Play3DSoundAtPosition(const std::string&, const Engine::Vector3&) override { return nullptr; }
    std::unique_ptr<Game::Audio::IGetMixer> GetSfxMixer() override { return nullptr; }
    std::unique_ptr<Game::Audio::IGetMixer> GetMusicMixer() override { return nullptr; }
    void PauseSound() override { calls_.push_back("PauseSound"); }
    void PauseMusic() override { calls_.push_back("PauseMusic"); }
    void UnPauseSound() override { calls_.push_back("UnPauseSound"); }
    void UnPauseMusic() override { calls_.push_back("UnPauseMusic"); }
    void PauseEverything() override {}
    void UnpauseEverything() override {}
    void StopAll() override {}
    void StopSound(const std::string&) override {}
    void StopSoundWithFade(const std::string&, float) override {}
    void StopAll3DSoundOfTransform(Engine::Transform&) override {}
    void SetNormalPostEffects() override {}
    void SetHiddenPostEffects() override {}
    void SetPausedPostEffects() override {}
    void SetNoPausedPostEffects() override {}
    void MuteMusic() override {}
    void UnMuteMusic() override {}
    void MuteSound() override {}
    void UnMuteSound() override {}
    void SetMusicVolume(float) override {}
    void SetSoundVolume(float) override {}

private:
    Calls& calls_;
};

class FakeMusicController final : public Game::Audio::IMusicController {
public:
    explicit FakeMusicController(Calls& calls) : calls_(calls) {}

    void StartPlaylist(const std::string&) override {}
    void ChangeMusic(const std::string&) override {}
    void ChangeMusicPlayRandom(const std::string&) override {}
    void FadeCurrentMusic(float vol, float fadeTime) override {
        calls_.push_back("Fade " + Number(vol) + " " + Number(fadeTime));
    }
    void StopMusic() override {}
    void FilterCurrentMusic(float fadeTime) override { calls_.push_back("Filter " + Number(fadeTime)); }
    void UnFilterCurrentMusic(float fadeTime) override { calls_.push_back("UnFilter " + Number(fadeTime)); }
    Engine::Event<>& OnStopMusic() override { return onStop_; }
    Engine::Event<>& OnPlayMusic() override { return onPlay_; }

private:
    static std::string Number(float value) {
        std::string text = std::to_string(value);
        text.erase(text.find_last_not_of('0') + 1);
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }

    Calls& calls_;
    Engine::Event<> onStop_, onPlay_;
};

// The pause screen: a plain fading view whose two buttons the test presses by raising the events.
class FakePauseView final : public Views::GameView, public virtual Views::IPauseUIView {
public:
    Engine::Event<>& OnContinueGameActionBegin() override { return onContinue_; }
    Engine::Event<>& OnExitGameActionBegin() override { return onExit_; }
    // The screen reads the pause state as an injected view would.
    void Use(Game::IPauseController& controller) { pauseController_ = &controller; }

private:
    Engine::Event<> onContinue_, onExit_;
};

class FakeCanvasRoot final : public Views::ICanvasRoot {
public:
    std::vector<Engine::Ref<Views::View>> views;

    const std::vector<Engine::Ref<Views::View>>& GameViews() const override { return views; }
    Engine::RectTransform* CenterPoint() const override { return nullptr; }
    Engine::Image* HoldingInteractionImage() const override { return nullptr; }
    Engine::Image* HudsImage() const override { return nullptr; }
    Engine::Canvas* Canvas() const override { return nullptr; }
    void HideCenterPoint() override {}
    void ShowCenterPoint() override {}
};

}  // namespace Zundrel::Testing
