#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/PointerEvents.h"
#include "game/audio/interface/IAudioProvider.h"

namespace Zundrel::UI {

// Plays a sound group at each click of the button on the same object, after `delay` seconds when set.
class PlaySoundOnClick final : public Engine::Component {
public:
    std::string audioName;
    float delay = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnClick::audioName);
        f.Field("delay", &PlaySoundOnClick::delay, Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlaySoundOnClick::audioProvider);
    }

    void Awake() override;
    void OnDestroy() override;

    Game::Audio::IAudioProvider* audioProvider = nullptr;  // injected

private:
    void OnClick();
};

// Plays a sound when the toggle on the same object is switched on; switching it off is silent.
class PlaySoundOnClickCheckbox final : public Engine::Component {
public:
    std::string audioName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnClickCheckbox::audioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlaySoundOnClickCheckbox::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

    Game::Audio::IAudioProvider* audioProvider = nullptr;  // injected

private:
    void OnToggle(bool on);
};

// One sound for switching the toggle on, another for switching it off; an unset name plays nothing.
class PlaySoundOnClickCheckboxAndUncheck final : public Engine::Component {
public:
    std::string checkAudioName;
    std::string unCheckAudioName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkAudioName", &PlaySoundOnClickCheckboxAndUncheck::checkAudioName);
        f.Field("unCheckAudioName", &PlaySoundOnClickCheckboxAndUncheck::unCheckAudioName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlaySoundOnClickCheckboxAndUncheck::audioProvider);
    }

    void Start() override;
    void OnDestroy() override;

    Game::Audio::IAudioProvider* audioProvider = nullptr;  // injected

private:
    void OnToggle(bool on);
};

// Sounds for grabbing and letting go of a slider.
class PlaySoundOnSlider final : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IPointerUpHandler {
public:
    std::string pressAudio;
    std::string releaseAudio;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("pressAudio", &PlaySoundOnSlider::pressAudio);
        f.Field("releaseAudio", &PlaySoundOnSlider::releaseAudio);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlaySoundOnSlider::audioProvider);
    }

    void OnPointerDown(Engine::PointerEventData&) override { Play(pressAudio); }
    void OnPointerUp(Engine::PointerEventData&) override { Play(releaseAudio); }

    Game::Audio::IAudioProvider* audioProvider = nullptr;  // injected

private:
    void Play(const std::string& name);
};

}  // namespace Zundrel::UI
