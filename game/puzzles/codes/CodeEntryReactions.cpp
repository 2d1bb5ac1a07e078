/*
 * Holds the effects that follow entries on a password device or a met condition: score, speed,
 * copies, meshes, messages and timed blocking. Two base classes do the wiring, each finding its
 * source on the same object in Start, subscribing there and unsubscribing in OnDestroy. The DoOn
 * methods carry the effects and quietly do nothing when the object they act on is not set. Effects
 * that take time are started as tasks and not awaited, so the event handler returns without
 * waiting for them.
 */
#include "game/puzzles/codes/CodeEntryReactions.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "game/flow/interface/ICopyMaker.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/puzzles/codes/CodeText.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Interaction {

namespace {

// Gives null both for an unset object and for one without the wanted component, so callers need a
// single test.
template <class I>
I* On(const Engine::Ref<Engine::SceneObject>& object) {
    Engine::SceneObject* target = object.Get();
    return target != nullptr ? target->GetComponent<I>() : nullptr;
}

// Falls back to a default-built token, which lets callers pass the result on without checking the
// provider.
Engine::CancellationToken AppToken(Utils::ICancellationTokenProvider* provider) {
    return provider != nullptr ? provider->GetToken() : Engine::CancellationToken();
}

}  // namespace

// An object without a password enterer is accepted silently; no handler is added and the reaction
// stays idle.
void PasswordEntererReaction::Start() {
    IPasswordEnterer* enterer = gameObject().GetComponent<IPasswordEnterer>();
    if (enterer == nullptr) {
        return;
    }
    passwordEnterer_ = Engine::InterfaceRef(enterer);
    // SourceEvent decides which event is followed. It must return the same event again in
    // OnDestroy, since the handle is given back to whatever it returns there.
    handle_ = SourceEvent(*enterer).Add([this] { React(); });
}

void PasswordEntererReaction::OnDestroy() {
    if (IPasswordEnterer* enterer = passwordEnterer_.Get()) {
        SourceEvent(*enterer).Remove(handle_);
    }
}

// Unlike the password reactions, a missing source is logged as an error here, and the component
// then stays idle.
void OnConditionMet::Start() {
    IConditionToInteract* condition = gameObject().GetComponent<IConditionToInteract>();
    if (condition == nullptr) {
        Engine::Log::Error(Where(*this, "OnConditionMet") + ": no condition to interact on the object");
        return;
    }
    conditionToInteract_ = Engine::InterfaceRef(condition);
    handle_ = condition->OnConditionMet().Add([this] { DoOnConditionMet(); });
}

void OnConditionMet::OnDestroy() {
    // Resolves to null if Start found no condition, so there is no handle to give back.
    if (IConditionToInteract* condition = conditionToInteract_.Get()) {
        condition->OnConditionMet().Remove(handle_);
    }
}

void AddScoreOnPasswordEntered::DoOnPasswordEntered() {
    if (Score::GameScore* score = gameScore.Get()) {
        score->AddScore(scoreToAdd);
    }
}

void AddSpeedOnPasswordEntered::DoOnPasswordEntered() {
    if (Environment::MovementController* controller = movementController.Get()) {
        controller->AddSpeed(addSpeedValue);
    }
}

void CopyObjectOnPasswordEntered::DoOnPasswordEntered() {
    CopyLater().Forget();
}

// The copy maker is looked up after the delay, so one that has stopped resolving in the meantime
// is skipped. Without a time adapter the copy is made at once.
Engine::Task<> CopyObjectOnPasswordEntered::CopyLater() {
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(delaySeconds), AppToken(ctProvider));
    }
    if (Utils::ICopyMaker* maker = On<Utils::ICopyMaker>(copyMaker)) {
        maker->MakeCopy();
    }
}

void GenerateCodePasswordOnPasswordEntered::DoOnPasswordEntered() {
    if (CodePasswordGeneratorBasic* generator = codePasswordGenerator.Get()) {
        generator->GeneratePassword();
    }
}

// Only the mesh is taken away; the objects stay active, so their other components are left alone.
void HideMeshesOnPasswordEntered::DoOnPasswordEntered() {
    for (const Engine::Ref<Engine::MeshFilter>& each : meshFilters) {
        if (Engine::MeshFilter* holder = each.Get()) {
            holder->sharedMesh = nullptr;
        }
    }
}

void InteractOnPasswordEntered::DoOnPasswordEntered() {
    if (IInteractable* target = On<IInteractable>(interactable)) {
        // The interaction runs on its own; nothing here waits for its end or looks at its result.
        target->Interact(AppToken(ctProvider)).Forget();
    }
}

void LevelUpSpeedOnPasswordEntered::DoOnPasswordEntered() {
    if (Environment::MovementSpeedManager* manager = movementSpeedManager.Get()) {
        manager->SetToCurrentLevel();
    }
}

void SetSpeedOnPasswordEntered::DoOnPasswordEntered() {
    if (Environment::MovementController* controller = movementController.Get()) {
        controller->SetSpeed(speedValue);
    }
}

void DisableInteractableForSecondsOnDigitEntered::DoOnDigitEntered() {
    DisableForAWhile().Forget();
}

// Switches the target off, waits, and switches it on again. Without a time adapter both happen
// back to back, so the target is not blocked for any time.
Engine::Task<> DisableInteractableForSecondsOnDigitEntered::DisableForAWhile() {
    if (IInteractable* target = On<IInteractable>(interactableToDisable)) {
        target->SetEnabled(false);
    }
    if (timeAdapter != nullptr) {
        co_await timeAdapter->Delay(Utils::TimeSpan(secondsToDisable), AppToken(ctProvider));
    }
    // Looked up a second time because the pointer found before the wait may no longer be valid
    // after it.
    if (IInteractable* target = On<IInteractable>(interactableToDisable)) {
        target->SetEnabled(true);
    }
}

void PauseMovementControllerOnDigitEntered::DoOnDigitEntered() {
    if (Environment::MovementController* controller = movementController.Get()) {
        controller->PauseMovementForSeconds(secondsToPause);
    }
}

void AddSpeedOnDigitEnteredRight::DoOnDigitEnteredRight() {
    Environment::MovementController* controller = movementController.Get();
    Utils::ByDifficultyFloatProvider* values = addSpeedValues.Get();
    if (controller != nullptr) {
        // A missing value provider counts as 0, so the controller is still called but gains no
        // speed.
        controller->AddSpeed(values != nullptr ? values->GetData() : 0.0f);
    }
}

// The difficulty sets how many makers are used, from the front of the list, one copy each. A count
// of 5 with three makers gives at most three copies; zero, a negative count or no provider gives
// none.
void CopyNObjectsByDifficultOnDigitEnterWrong::DoOnDigitEnteredWrong() {
    Utils::ByDifficultyIntProvider* counts = nCopies.Get();
    for (size_t i = 0; counts != nullptr && static_cast<int>(i) < counts->GetData(); ++i) {
        if (i >= copyMakers.size()) {
            break;
        }
        // An unset entry still uses up its turn: a count of 3 over maker, gap, maker yields two
        // copies.
        if (Utils::ICopyMaker* maker = On<Utils::ICopyMaker>(copyMakers[i])) {
            maker->MakeCopy();
        }
    }
}

void SetSpeedOnDigitEnteredWrong::DoOnDigitEnteredWrong() {
    if (Environment::MovementController* controller = movementController.Get()) {
        controller->SetSpeed(speedValue);
    }
}

void SetSpeedToLevelOnDigitEnteredWrong::DoOnDigitEnteredWrong() {
    if (Environment::MovementSpeedManager* manager = movementSpeedManager.Get()) {
        manager->SetToCurrentLevel();
    }
}

void ShowMessageOnConditionMet::DoOnConditionMet() {
    // The null canvas root is handled here, so the test below covers both a missing canvas and a
    // canvas without a message view.
    auto* view = canvasRoot != nullptr
                     ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(
                           canvasRoot->GameViews())
                     : nullptr;
    if (view == nullptr || localizationService == nullptr) {
        return;
    }
    // The text is localized at the moment of showing, so it follows whatever the service returns
    // then.
    view->ShowMessage(localizationService->GetLocalizedText(message), AppToken(ctProvider),
                      Engine::Color{0.0f, 0.0f, 0.0f, 0.0f})
        .Forget();
}

}  // namespace Zundrel::Game::Interaction
