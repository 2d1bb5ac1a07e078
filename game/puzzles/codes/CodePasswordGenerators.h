#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ByDifficultyDataProvider.h"
#include "game/flow/interface/GameTimer.h"
#include "game/puzzles/interface/IPasswordGenerator.h"
#include "game/puzzles/interface/IPasswordsProvider.h"

namespace Zundrel::Game::Interaction {

// Draws numeric level codes: passwordLenght characters of decimal draws from min up to max (excluded),
// never the previous code of this generator.
class CodePasswordGeneratorBasic : public Engine::Component, public IPasswordGenerator {
public:
    // A generator that cannot find an acceptable code gives up after this many draws or attempts.
    static constexpr int kMaxAttempts = 1000;

    std::string passwordIDName;
    int min = 0;
    int max = 0;
    int passwordLenght = 0;
    bool canRepeatNumbers = false;

    Engine::Event<const std::string&, const std::string&>& OnPasswordGenerated() override {
        return onPasswordGenerated_;
    }
    void GeneratePassword() override;
    const std::optional<std::string>& PreviousCode() const { return previousCode_; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordIDName", &CodePasswordGeneratorBasic::passwordIDName);
        f.Field("min", &CodePasswordGeneratorBasic::min);
        f.Field("max", &CodePasswordGeneratorBasic::max);
        f.Field("passwordLenght", &CodePasswordGeneratorBasic::passwordLenght);
        f.Field("canRepeatNumbers", &CodePasswordGeneratorBasic::canRepeatNumbers);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CodePasswordGeneratorBasic::passwordsProvider);
    }

    IPasswordsProvider* passwordsProvider = nullptr;  // injected

private:
    std::string DrawCandidate(bool& gaveUp) const;

    Engine::Event<const std::string&, const std::string&> onPasswordGenerated_;
    std::optional<std::string> previousCode_;  // the last code drawn; none before the first
};

// A numeric generator with its own editor settings.
class CodePasswordGenerator : public CodePasswordGeneratorBasic {
public:
    std::string passwordID;
    int minValue = 0;
    int maxValue = 0;
    int passwordLenghtValue = 0;

    void GeneratePassword() override;

    template <class F>
    static void DeclareFields(F& f) {
        CodePasswordGeneratorBasic::DeclareFields(f);
        f.Field("passwordID", &CodePasswordGenerator::passwordID);
        f.Field("minValue", &CodePasswordGenerator::minValue);
        f.Field("maxValue", &CodePasswordGenerator::maxValue);
        f.Field("passwordLenghtValue", &CodePasswordGenerator::passwordLenghtValue);
    }
};

// A numeric generator whose length follows the difficulty of the game being started.
class CodePasswordGeneratorDifficultyAdaptable : public CodePasswordGeneratorBasic {
public:
    std::string passwordID;
    int minValue = 0;
    int maxValue = 0;
    Engine::Ref<Utils::ByDifficultyIntProvider> passwordLenghtValue;

    void GeneratePassword() override;

    template <class F>
    static void DeclareFields(F& f) {
        CodePasswordGeneratorBasic::DeclareFields(f);
        f.Field("passwordID", &CodePasswordGeneratorDifficultyAdaptable::passwordID);
        f.Field("minValue", &CodePasswordGeneratorDifficultyAdaptable::minValue);
        f.Field("maxValue", &CodePasswordGeneratorDifficultyAdaptable::maxValue);
        f.Field("passwordLenghtValue", &CodePasswordGeneratorDifficultyAdaptable::passwordLenghtValue);
    }
};

// Draws codes of characters from an alphabet, repeats allowed.
class CharactersPasswordGenerator final : public Engine::Component, public IPasswordGenerator {
public:
    std::string passwordID;
    std::string characters;  // the alphabet, one character each
    int passwordLenghtValue = 0;

    Engine::Event<const std::string&, const std::string&>& OnPasswordGenerated() override {
        return onPasswordGenerated_;
    }
    void GeneratePassword() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("passwordID", &CharactersPasswordGenerator::passwordID);
        f.Field("characters", &CharactersPasswordGenerator::characters);
        f.Field("passwordLenghtValue", &CharactersPasswordGenerator::passwordLenghtValue);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CharactersPasswordGenerator::passwordsProvider);
    }

    IPasswordsProvider* passwordsProvider = nullptr;  // injected

private:
    Engine::Event<const std::string&, const std::string&> onPasswordGenerated_;
};

// Draws a new code each time a run of the timed challenge's timer begins.
class GenerateCodePasswordOnGameTimerBegin final : public Engine::Component {
public:
    Engine::Ref<Timer::GameTimer> gameTimer;
    Engine::Ref<CodePasswordGeneratorBasic> codePasswordGenerator;

    void Start() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("gameTimer", &GenerateCodePasswordOnGameTimerBegin::gameTimer);
        f.Field("codePasswordGenerator", &GenerateCodePasswordOnGameTimerBegin::codePasswordGenerator);
    }

private:
    void OnTimerBegin(float duration);
};

}  // namespace Zundrel::Game::Interaction
