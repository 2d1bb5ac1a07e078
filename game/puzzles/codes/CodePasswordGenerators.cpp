/*
 * Draws level codes, hands them to the passwords provider and announces them through an event. The
 * numeric generators share one path: the two derived classes copy their own settings into the base
 * fields and then run the base GeneratePassword. CharactersPasswordGenerator has its own loop over
 * an alphabet and remembers no earlier code, so it can produce the same one twice in a row. A
 * small listener at the end triggers a numeric generator from the game timer.
 */
#include "game/puzzles/codes/CodePasswordGenerators.h"

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction {

namespace {

void Announce(const std::string& passwordID, const std::string& code) {
    Engine::Log::Info("Código de " + passwordID + ": " + code);
}

}  // namespace

// Without repeats a draw whose text already occurs in the candidate is drawn again. Settings that admit
// no acceptable code (too few distinct values, or only the previous code) stop after kMaxAttempts draws
// or attempts and keep the last candidate.
std::string CodePasswordGeneratorBasic::DrawCandidate(bool& gaveUp) const {
    std::string candidate;
    for (int position = 0; position < passwordLenght; ++position) {
        std::string text = std::to_string(Engine::Random::Range(min, max));
        // The first draw counts as one, so a position gets at most 1000 draws before its repeated
        // text is kept. The test compares text, not numbers: once the candidate is "12", the draws
        // 1, 2 and 12 are refused while 3 is taken.
        for (int draws = 1; !canRepeatNumbers && candidate.find(text) != std::string::npos; ++draws) {
            if (draws >= kMaxAttempts) {
                gaveUp = true;
                break;
            }
            text = std::to_string(Engine::Random::Range(min, max));
        }
        candidate += text;
    }
    return candidate;
}

void CodePasswordGeneratorBasic::GeneratePassword() {
    bool gaveUp = false;
    std::string candidate = DrawCandidate(gaveUp);
    for (int attempts = 1; previousCode_.has_value() && candidate == *previousCode_; ++attempts) {
        if (attempts >= kMaxAttempts) {
            gaveUp = true;
            break;
        }
        candidate = DrawCandidate(gaveUp);
    }
    if (gaveUp) {
        Engine::Log::Warning("CodePasswordGeneratorBasic on '" + gameObject().name +
                             "': no acceptable code for '" + passwordIDName + "' after " +
                             std::to_string(kMaxAttempts) + " tries; keeping the last one drawn");
    }
    // A draw can have several digits: with passwordLenght 3, the draws 10, 4 and 12 give "10412",
    // cut here to "104". A negative length becomes 0, since the cast to size_t would turn it into
    // a huge count.
    const std::string code =
        candidate.substr(0, static_cast<size_t>(passwordLenght > 0 ? passwordLenght : 0));
    previousCode_ = code;
    // Registration comes before the event, so listeners run once the provider has been given the
    // new code.
    if (passwordsProvider != nullptr) {
        passwordsProvider->RegisterPassword(passwordIDName, code);
    }
    Announce(passwordIDName, code);
    onPasswordGenerated_.Invoke(passwordIDName, code);
}

void CodePasswordGenerator::GeneratePassword() {
    // Overwrites the base fields on each call, so values set there directly do not last;
    // canRepeatNumbers is not copied and is still read from the base.
    passwordIDName = passwordID;
    min = minValue;
    max = maxValue;
    passwordLenght = passwordLenghtValue;
    CodePasswordGeneratorBasic::GeneratePassword();
}

void CodePasswordGeneratorDifficultyAdaptable::GeneratePassword() {
    passwordIDName = passwordID;
    min = minValue;
    max = maxValue;
    Utils::ByDifficultyIntProvider* lengths = passwordLenghtValue.Get();
    // Read anew for each code, so a changed length applies from the next one. Without a provider
    // the length is 0 and the code is empty.
    passwordLenght = lengths != nullptr ? lengths->GetData() : 0;
    CodePasswordGeneratorBasic::GeneratePassword();
}

void CharactersPasswordGenerator::GeneratePassword() {
    std::string code;
    // An empty alphabet has no valid index to draw, so the loop must not run for it.
    if (characters.empty() && passwordLenghtValue > 0) {
        Engine::Log::Warning("CharactersPasswordGenerator on '" + gameObject().name +
                             "': no characters for '" + passwordID + "'; the code is empty");
    } else {
        for (int i = 0; i < passwordLenghtValue; ++i) {
            code += characters[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int>(characters.size())))];
        }
    }
    Announce(passwordID, code);
    if (passwordsProvider != nullptr) {
        passwordsProvider->RegisterPassword(passwordID, code);
    }
    onPasswordGenerated_.Invoke(passwordID, code);
}

void GenerateCodePasswordOnGameTimerBegin::Start() {
    if (Timer::GameTimer* timer = gameTimer.Get()) {
        timer->OnTimerBegin.Add(this, &GenerateCodePasswordOnGameTimerBegin::OnTimerBegin);
    }
}

void GenerateCodePasswordOnGameTimerBegin::OnDestroy() {
    if (Timer::GameTimer* timer = gameTimer.Get()) {
        timer->OnTimerBegin.Remove(this, &GenerateCodePasswordOnGameTimerBegin::OnTimerBegin);
    }
}

void GenerateCodePasswordOnGameTimerBegin::OnTimerBegin(float) {
    if (CodePasswordGeneratorBasic* generator = codePasswordGenerator.Get()) {
        // The virtual call lets a derived generator load its own settings before drawing.
        generator->GeneratePassword();
    }
}

}  // namespace Zundrel::Game::Interaction
