/*
 * Turns button clicks, toggle changes and slider presses into calls on an injected audio provider.
 * The button and toggle components subscribe to the control on their own object and unsubscribe in
 * OnDestroy, while the slider one receives pointer events directly. The provider is optional, so
 * each path checks it and stays silent without one.
 */
#include "ui/widgets/buttons/ClickSounds.h"

#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace Zundrel::UI {

void PlaySoundOnClick::Awake() {
    if (Engine::Button* button = GetComponent<Engine::Button>()) {
        button->onClick.AddListener(this, &PlaySoundOnClick::OnClick);
    }
}

void PlaySoundOnClick::OnDestroy() {
    if (Engine::Button* button = GetComponent<Engine::Button>()) {
        button->onClick.RemoveListener(this, &PlaySoundOnClick::OnClick);
    }
}

void PlaySoundOnClick::OnClick() {
    if (audioProvider == nullptr) {
        return;
    }
    // The field is declared as not negative, so any nonzero value is a real wait: 0.5 takes the
    // delayed call, 0 the short one.
    if (delay != 0.0f) {
        audioProvider->PlaySound(audioName, 1.0f, 1.0f, delay);
    } else {
        audioProvider->PlaySound(audioName);
    }
}

void PlaySoundOnClickCheckbox::Start() {
    // Subscribed in Start, so a toggle value set earlier makes no sound.
    if (Engine::Toggle* toggle = GetComponent<Engine::Toggle>()) {
        toggle->onValueChanged.AddListener(this, &PlaySoundOnClickCheckbox::OnToggle);
    }
}

void PlaySoundOnClickCheckbox::OnDestroy() {
    if (Engine::Toggle* toggle = GetComponent<Engine::Toggle>()) {
        toggle->onValueChanged.RemoveListener(this, &PlaySoundOnClickCheckbox::OnToggle);
    }
}

void PlaySoundOnClickCheckbox::OnToggle(bool on) {
    if (on && audioProvider != nullptr) {
        audioProvider->PlaySound(audioName);
    }
}

void PlaySoundOnClickCheckboxAndUncheck::Start() {
    if (Engine::Toggle* toggle = GetComponent<Engine::Toggle>()) {
        toggle->onValueChanged.AddListener(this, &PlaySoundOnClickCheckboxAndUncheck::OnToggle);
    }
}

void PlaySoundOnClickCheckboxAndUncheck::OnDestroy() {
    if (Engine::Toggle* toggle = GetComponent<Engine::Toggle>()) {
        toggle->onValueChanged.RemoveListener(this, &PlaySoundOnClickCheckboxAndUncheck::OnToggle);
    }
}

void PlaySoundOnClickCheckboxAndUncheck::OnToggle(bool on) {
    // A reference avoids copying the string; both candidates are members, so it stays valid
    // through the call.
    const std::string& name = on ? checkAudioName : unCheckAudioName;
    if (!name.empty() && audioProvider != nullptr) {
        audioProvider->PlaySound(name);
    }
}

void PlaySoundOnSlider::Play(const std::string& name) {
    if (audioProvider != nullptr) {
        audioProvider->PlaySound(name);
    }
}

}  // namespace Zundrel::UI
