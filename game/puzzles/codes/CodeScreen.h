#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/puzzles/interface/ICodeScreen.h"
#include "game/puzzles/interface/IPasswordsProvider.h"
#include "game/world/interface/INoiseManager.h"
#include "game/world/interface/NoiseIntensity.h"

// A physical keypad: key objects type onto a small screen, and listeners judge what was entered.
namespace Zundrel::Game::Interaction {

// Shows what was typed, one character per label, up to codeLength characters; enter announces it and
// keeps it on the screen until cleared.
class CodeScreen : public Engine::Component, public ICodeScreen {
public:
    std::vector<Engine::Ref<Engine::Text>> codeLabels;
    int codeLength = 0;

    Engine::Event<const std::string&>& OnEnteredCode() override { return onEnteredCode_; }
    void AddCaracter(const std::string& number) override;
    void PressClear() override;
    void PressEnterCode() override;
    void UpdateScreen() override;
    void Start() override { UpdateScreen(); }
    const std::string& EnteredCode() const { return enteredCode; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("codeLabels", &CodeScreen::codeLabels);
        f.Field("codeLength", &CodeScreen::codeLength);
    }

    std::string enteredCode;  // the characters typed so far

private:
    Engine::Event<const std::string&> onEnteredCode_;
};

// A key that types its character.
class AddCaracterToCodeScreenOnInteract final : public Engine::Component, public IOnInteract {
public:
    Engine::Ref<CodeScreen> codeScreen;
    std::string caracter;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("codeScreen", &AddCaracterToCodeScreenOnInteract::codeScreen);
        f.Field("caracter", &AddCaracterToCodeScreenOnInteract::caracter);
    }
};

class ClearCodeScreenOnInteract final : public Engine::Component, public IOnInteract {
public:
    Engine::Ref<CodeScreen> codeScreen;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("codeScreen", &ClearCodeScreenOnInteract::codeScreen);
    }
};

class EnterCodeScreenOnInteract final : public Engine::Component, public IOnInteract {
public:
    Engine::Ref<CodeScreen> codeScreen;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("codeScreen", &EnterCodeScreenOnInteract::codeScreen);
    }
};

// Achieves an event the first time the right code is entered on the screen.
class AchieveCheckableEventOnEnterScreenCode final : public Engine::Component {
public:
    Engine::Ref<CodeScreen> codeScreen;
    std::string eventToAchieveOnValidateCode;
    std::string passwordID;

    void Start() override;
    void OnDestroy() override;
    void OnCodeEntered(const std::string& code);

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("codeScreen", &AchieveCheckableEventOnEnterScreenCode::codeScreen);
        f.Field("eventToAchieveOnValidateCode",
                &AchieveCheckableEventOnEnterScreenCode::eventToAchieveOnValidateCode);
        f.Field("passwordID", &AchieveCheckableEventOnEnterScreenCode::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AchieveCheckableEventOnEnterScreenCode::passwordsProvider);
        f.Inject(&AchieveCheckableEventOnEnterScreenCode::checkableEventsProvider);
    }

    IPasswordsProvider* passwordsProvider = nullptr;                               // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    bool listening_ = false;  // until the first success
};

}  // namespace Zundrel::Game::Interaction

namespace Zundrel::Game::Environment {

// A sound and a noise at the keypad for each wrong code entered on the screen.
class PlaySoundOnEnterWrongScreenCode : public Engine::Component {
public:
    std::string audioName;
    Noise::NoiseIntensity noiseIntensity = Noise::NoiseIntensity::Silence;
    Engine::Ref<Interaction::CodeScreen> codeScreen;
    std::string passwordID;

    virtual void OnCodeEntered(const std::string& code);
    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("audioName", &PlaySoundOnEnterWrongScreenCode::audioName);
        f.Field("noiseIntensity", &PlaySoundOnEnterWrongScreenCode::noiseIntensity);
        f.Field("codeScreen", &PlaySoundOnEnterWrongScreenCode::codeScreen);
        f.Field("passwordID", &PlaySoundOnEnterWrongScreenCode::passwordID);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&PlaySoundOnEnterWrongScreenCode::audioProvider);
        f.Inject(&PlaySoundOnEnterWrongScreenCode::noiseManager);
        f.Inject(&PlaySoundOnEnterWrongScreenCode::passwordsProvider);
    }

    Audio::IAudioProvider* audioProvider = nullptr;                // injected
    Noise::INoiseManager* noiseManager = nullptr;                  // injected
    Interaction::IPasswordsProvider* passwordsProvider = nullptr;  // injected

protected:
    // Not empty and not the level code.
    bool IsWrong(const std::string& code) const;
    void MakeSoundAndNoise();

private:
    Engine::EventHandle handle_;  // on the screen's event
};

}  // namespace Zundrel::Game::Environment

namespace Vorn::Game::Puzzles {

// The same, only at every numberOfChances-th wrong code.
class PlaySoundOnEnterWrongScreenCodeWithChances final
    : public Zundrel::Game::Environment::PlaySoundOnEnterWrongScreenCode {
public:
    int numberOfChances = 0;
    int counter = 0;  // wrong codes since the last sound

    void OnCodeEntered(const std::string& code) override;

    template <class F>
    static void DeclareFields(F& f) {
        PlaySoundOnEnterWrongScreenCode::DeclareFields(f);
        f.Field("numberOfChances", &PlaySoundOnEnterWrongScreenCodeWithChances::numberOfChances);
    }
};

}  // namespace Vorn::Game::Puzzles
