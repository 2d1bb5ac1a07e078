#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/interaction/interface/IOnReset.h"
#include "game/puzzles/interface/IPasswordDigitStorer.h"
#include "game/puzzles/interface/IPasswordEnterer.h"
#include "game/puzzles/interface/IPasswordShower.h"
#include "game/puzzles/interface/IPasswordsProvider.h"
#include "game/world/interface/Checker.h"

// Code entries by objects that each hold a character, and by numbered targets checked in order.
namespace Zundrel::Game::Interaction {

// Holds one character of a code.
class PasswordCharacterDigitStorer final : public Engine::Component, public IPasswordDigitStorer {
public:
    std::string currentDigitValue;  // one character; its editor value is the one the level starts with

    char CurrentDigitValue() const override {
        return currentDigitValue.empty() ? '\0' : currentDigitValue[0];
    }
    void SetCurrentDigitValue(char value) override;
    Engine::Event<>& OnDigitEntered() override { return onDigitEntered_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("currentDigitValue", &PasswordCharacterDigitStorer::currentDigitValue);
    }

private:
    Engine::Event<> onDigitEntered_;
};

// Each interaction moves its storer on to the next character of the cycle.
class SetCodeCharacterValueOnInteract final : public Engine::Component, public IOnInteract {
public:
    Engine::Ref<PasswordCharacterDigitStorer> characterValueStorer;
    std::string characterValues;  // the cycle, one character each
    int currentValuePos = 0;

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("characterValueStorer", &SetCodeCharacterValueOnInteract::characterValueStorer);
        f.Field("characterValues", &SetCodeCharacterValueOnInteract::characterValues);
    }
};

// Reads the storers as one code on interaction; the right code raises OnPasswordEntered.
class CheckPasswordFromDigitStorersOnInteract final : public Engine::Component,
                                                      public IOnInteract,
                                                      public IPasswordEnterer {
public:
    std::string passwordID;
    std::vector<Engine::Ref<PasswordCharacterDigitStorer>> digitStorers;  // left to right

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
    Engine::Event<>& OnPasswordEntered() override { return onPasswordEntered_; }
    Engine::Event<>& OnDigitEnteredRight() override { return onDigitEnteredRight_; }
    Engine::Event<>& OnDigitEnteredWrong() override { return onDigitEnteredWrong_; }
    Engine::Event<>& OnDigitEntered() override { return onDigitEntered_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordID", &CheckPasswordFromDigitStorersOnInteract::passwordID);
        f.Field("digitStorers", &CheckPasswordFromDigitStorersOnInteract::digitStorers);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CheckPasswordFromDigitStorersOnInteract::passwordsProvider);
    }

    IPasswordsProvider* passwordsProvider = nullptr;  // injected

private:
    Engine::Event<> onPasswordEntered_;
    Engine::Event<> onDigitEnteredRight_;
    Engine::Event<> onDigitEnteredWrong_;
    Engine::Event<> onDigitEntered_;
};

// Numbered targets checked in the code's order: each right digit shows on the sibling display, a wrong
// one or the whole code resets the entry after secondsBeforeReset of game time.
class ShowPasswordInputByCheckers final : public Engine::Component,
                                          public Resetables::IOnReset,
                                          public IPasswordEnterer {
public:
    std::string passwordID;
    float secondsBeforeReset = 0.0f;
    std::vector<Engine::Ref<Environment::Checker>> checkers;

    void Start() override;
    void OnDestroy() override;
    void DOReset() override;
    void DoOnCheckerCheck(int checkerID);
    int CurrentNDigit() const { return currentNDigit_; }

    Engine::Event<>& OnPasswordEntered() override { return onPasswordEntered_; }
    Engine::Event<>& OnDigitEnteredRight() override { return onDigitEnteredRight_; }
    Engine::Event<>& OnDigitEnteredWrong() override { return onDigitEnteredWrong_; }
    Engine::Event<>& OnDigitEntered() override { return onDigitEntered_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordID", &ShowPasswordInputByCheckers::passwordID);
        f.Field("secondsBeforeReset", &ShowPasswordInputByCheckers::secondsBeforeReset);
        f.Field("checkers", &ShowPasswordInputByCheckers::checkers);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&ShowPasswordInputByCheckers::passwordsProvider);
        f.Inject(&ShowPasswordInputByCheckers::timeAdapter);
    }

    IPasswordsProvider* passwordsProvider = nullptr;  // injected
    Utils::ITimeAdapter* timeAdapter = nullptr;       // injected

private:
    // Waits the pause in game time and resets; ends without touching anything once this is destroyed.
    Engine::Task<> ResetAfterPause();

    Engine::InterfaceRef<IPasswordShower> passwordShower_;  // the sibling display
    int currentNDigit_ = 0;                                 // the position of the next digit
    bool awaitingReset_ = false;  // the whole code was entered; checks wait for the reset
    Engine::Event<> onPasswordEntered_;
    Engine::Event<> onDigitEnteredRight_;
    Engine::Event<> onDigitEnteredWrong_;
    Engine::Event<> onDigitEntered_;
};

}  // namespace Zundrel::Game::Interaction
