/*
 * Implements the keypad: key objects change or submit the text held by CodeScreen, which redraws
 * its labels after each change and sends the text to its listeners on enter. The listeners compare
 * it with the code the passwords provider holds at that moment, so a newly registered code counts
 * at once. One achieves an event on the right code, the others answer wrong codes with sound and
 * noise.
 */
#include "game/puzzles/codes/CodeScreen.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::Interaction {

void CodeScreen::AddCaracter(const std::string& number) {
    // With codeLength 4 and one character per key, a fifth key is ignored until the screen is
    // cleared. A length of zero or less accepts no key at all.
    if (enteredCode.size() == static_cast<size_t>(codeLength > 0 ? codeLength : 0)) {
        return;
    }
    enteredCode += number;
    UpdateScreen();
}

void CodeScreen::PressClear() {
    enteredCode.clear();
    UpdateScreen();
}

void CodeScreen::PressEnterCode() {
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("codes", "CodeScreenEntered",
                              {{"screen", gameObject().name}, {"code", enteredCode}});
    }
    // Listeners receive a copy, so one that clears the screen in its handler does not change the
    // text the next listener sees.
    const std::string code = enteredCode;
    onEnteredCode_.Invoke(code);
}

void CodeScreen::UpdateScreen() {
    for (size_t i = 0; i < codeLabels.size(); ++i) {
        if (Engine::Text* label = codeLabels[i].Get()) {
            // With "47" typed and four labels, the first two show 4 and 7 and the rest are
            // blanked, which also wipes characters left from before a clear.
            label->text = i < enteredCode.size() ? std::string(1, enteredCode[i]) : std::string();
        }
    }
}

// The key acts at once and returns a finished task, so the token is not needed; the clear and
// enter keys work the same way.
Engine::Task<> AddCaracterToCodeScreenOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (CodeScreen* screen = codeScreen.Get()) {
        screen->AddCaracter(caracter);
    }
    return Engine::CompletedTask();
}

Engine::Task<> ClearCodeScreenOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (CodeScreen* screen = codeScreen.Get()) {
        screen->PressClear();
    }
    return Engine::CompletedTask();
}

Engine::Task<> EnterCodeScreenOnInteract::DoOnInteract(Engine::CancellationToken) {
    if (CodeScreen* screen = codeScreen.Get()) {
        screen->PressEnterCode();
    }
    return Engine::CompletedTask();
}

void AchieveCheckableEventOnEnterScreenCode::Start() {
    if (CodeScreen* screen = codeScreen.Get()) {
        screen->OnEnteredCode().Add(this, &AchieveCheckableEventOnEnterScreenCode::OnCodeEntered);
        listening_ = true;
    }
}

void AchieveCheckableEventOnEnterScreenCode::OnDestroy() {
    if (CodeScreen* screen = codeScreen.Get(); screen != nullptr && listening_) {
        screen->OnEnteredCode().Remove(this, &AchieveCheckableEventOnEnterScreenCode::OnCodeEntered);
    }
    listening_ = false;
}

void AchieveCheckableEventOnEnterScreenCode::OnCodeEntered(const std::string& code) {
    // An empty entry is refused before the lookup, so it cannot match even an empty password.
    // Without a provider no code is right.
    if (code.empty() || passwordsProvider == nullptr || passwordsProvider->GetPassword(passwordID) != code) {
        return;
    }
    if (checkableEventsProvider != nullptr) {
        checkableEventsProvider->GetCheckableEvent(eventToAchieveOnValidateCode)->Achieve();
    }
    // Unsubscribes after the first success; listening_ is then false, so the later call at
    // destruction skips the removal.
    OnDestroy();
}

}  // namespace Zundrel::Game::Interaction

namespace Zundrel::Game::Environment {

void PlaySoundOnEnterWrongScreenCode::Start() {
    if (Interaction::CodeScreen* screen = codeScreen.Get()) {
        // The lambda calls OnCodeEntered virtually, so a subclass changes the response by
        // overriding it and needs no subscription of its own.
        handle_ = screen->OnEnteredCode().Add([this](const std::string& code) { OnCodeEntered(code); });
    }
}

void PlaySoundOnEnterWrongScreenCode::OnDestroy() {
    if (Interaction::CodeScreen* screen = codeScreen.Get()) {
        screen->OnEnteredCode().Remove(handle_);
    }
}

bool PlaySoundOnEnterWrongScreenCode::IsWrong(const std::string& code) const {
    // Without a provider each non-empty code counts as wrong.
    return !code.empty() &&
           (passwordsProvider == nullptr || passwordsProvider->GetPassword(passwordID) != code);
}

void PlaySoundOnEnterWrongScreenCode::MakeSoundAndNoise() {
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(audioName, transform());
    }
    if (noiseManager != nullptr) {
        noiseManager->AddNoise(transform().position(), noiseIntensity);
    }
}

void PlaySoundOnEnterWrongScreenCode::OnCodeEntered(const std::string& code) {
    if (IsWrong(code)) {
        MakeSoundAndNoise();
    }
}

}  // namespace Zundrel::Game::Environment

namespace Vorn::Game::Puzzles {

void PlaySoundOnEnterWrongScreenCodeWithChances::OnCodeEntered(const std::string& code) {
    if (!IsWrong(code)) {
        return;
    }
    // With numberOfChances 3, the first two wrong codes are silent, the third sounds and the count
    // restarts. A right or empty entry leaves the count as it is, and a setting of 1 or less
    // sounds every time.
    ++counter;
    if (counter >= numberOfChances) {
        MakeSoundAndNoise();
        counter = 0;
    }
}

}  // namespace Vorn::Game::Puzzles
