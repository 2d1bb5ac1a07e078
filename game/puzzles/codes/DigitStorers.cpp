/*
 * Implements two ways to enter a code without a keypad. In the first, interactions cycle the
 * character held by each storer, and a separate interaction joins the storers into one string for
 * the provider to check. In the second, every checked target is compared at once with the next
 * digit of the code, and the sibling display shows the digit if it matches. Only the second keeps
 * progress between inputs, so only it needs a reset.
 */
#include "game/puzzles/codes/DigitStorers.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Game::Interaction {

void PasswordCharacterDigitStorer::SetCurrentDigitValue(char value) {
    onDigitEntered_.Invoke();
    currentDigitValue = std::string(1, value);
}

Engine::Task<> SetCodeCharacterValueOnInteract::DoOnInteract(Engine::CancellationToken) {
    // Advances before reading, so the first interaction gives the second character: with "ABC" the
    // positions 1, 2, 3 give B, C, A.
    ++currentValuePos;
    PasswordCharacterDigitStorer* storer = characterValueStorer.Get();
    if (storer != nullptr && !characterValues.empty()) {
        storer->SetCurrentDigitValue(
            characterValues[static_cast<size_t>(currentValuePos) % characterValues.size()]);
    }
    return Engine::CompletedTask();
}

Engine::Task<> CheckPasswordFromDigitStorersOnInteract::DoOnInteract(Engine::CancellationToken) {
    std::string code;
    for (const Engine::Ref<PasswordCharacterDigitStorer>& each : digitStorers) {
        // An unset reference adds nothing and shortens the code, while a storer with an empty
        // value still adds a '\0' character and keeps its place.
        if (const PasswordCharacterDigitStorer* storer = each.Get()) {
            code += storer->CurrentDigitValue();
        }
    }
    // A wrong code raises no event here.
    if (passwordsProvider != nullptr && passwordsProvider->CheckPassword(passwordID, code)) {
        onPasswordEntered_.Invoke();
    }
    return Engine::CompletedTask();
}

void ShowPasswordInputByCheckers::Start() {
    // Looked up once; with no display on this object, every later check is ignored.
    passwordShower_ = Engine::InterfaceRef(gameObject().GetComponent<IPasswordShower>());
    for (const Engine::Ref<Environment::Checker>& each : checkers) {
        if (Environment::Checker* checker = each.Get()) {
            checker->OnCheck().Add(this, &ShowPasswordInputByCheckers::DoOnCheckerCheck);
        }
    }
}

void ShowPasswordInputByCheckers::OnDestroy() {
    for (const Engine::Ref<Environment::Checker>& each : checkers) {
        if (Environment::Checker* checker = each.Get()) {
            checker->OnCheck().Remove(this, &ShowPasswordInputByCheckers::DoOnCheckerCheck);
        }
    }
}

void ShowPasswordInputByCheckers::DOReset() {
    currentNDigit_ = 0;
    awaitingReset_ = false;
    if (IPasswordShower* shower = passwordShower_.Get()) {
        shower->Reset();
    }
}

// For the code "407", targets 4, 0 and 7 match at positions 0, 1 and 2; the third match brings the
// position to 3, the code's length, and completes the entry.
void ShowPasswordInputByCheckers::DoOnCheckerCheck(int checkerID) {
    IPasswordShower* shower = passwordShower_.Get();
    if (shower == nullptr || awaitingReset_) {
        return;
    }
    const std::string code = passwordsProvider != nullptr
                                 ? passwordsProvider->GetPassword(passwordID).value_or("")
                                 : std::string();
    // Only the first character of the number counts: target 7 gives '7', target 12 gives '1'.
    const char digit = std::to_string(checkerID).front();
    if (shower->ShowDigitIfMatch(code, digit, currentNDigit_)) {
        onDigitEnteredRight_.Invoke();
        onDigitEntered_.Invoke();
        ++currentNDigit_;
        if (static_cast<size_t>(currentNDigit_) >= code.size()) {
            // Set before the event, so a check made by one of its listeners is already ignored.
            awaitingReset_ = true;
            onPasswordEntered_.Invoke();
            ResetAfterPause().Forget();
        }
        return;
    }
    onDigitEnteredWrong_.Invoke();
    onDigitEntered_.Invoke();
    ResetAfterPause().Forget();
}

Engine::Task<> ShowPasswordInputByCheckers::ResetAfterPause() {
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(secondsBeforeReset));
    }
    DOReset();
}

}  // namespace Zundrel::Game::Interaction
