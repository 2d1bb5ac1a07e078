/*
 * Connects the hints screen to the cheat elements below this object. Each level start finds the
 * hints view anew and subscribes to its request event; a request names an element, which Cheat
 * looks up and runs between hiding and showing the pause button. The handlers capture this, so
 * OnDestroy removes them.
 */
#include "game/hints/cheat/CheaterManager.h"

#include <exception>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "ui/framework/interface/ViewExtensions.h"

namespace Zundrel::Data::Progression::Cheat {

void CheaterManager::Start() {
    if (gameRestarter != nullptr) {
        startLevelHandle_ = gameRestarter->OnStartLevel().Add([this] { InitCheater(); });
    }
}

void CheaterManager::OnDestroy() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartLevel().Remove(startLevelHandle_);
    }
    if (hintsView_) {
        hintsView_->OnCheat().Remove(cheatHandle_);
    }
}

void CheaterManager::InitCheater() {
    // The old handler goes before the view is replaced. Otherwise, if the same view were found at
    // a second level start, one request would start the cheat twice.
    if (hintsView_) {
        hintsView_->OnCheat().Remove(cheatHandle_);
    }
    // Without a canvas root the reference is emptied, and no request is heard until a later level
    // start finds a view.
    hintsView_.Reset(canvasRoot != nullptr
                         ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Vorn::Game::Hints::IHintsUIView>(
                               canvasRoot->GameViews())
                         : nullptr);
    if (hintsView_) {
        cheatHandle_ = hintsView_->OnCheat().Add([this](const std::string& name) { CheatRequested(name); });
    }
}

ICheatElement* CheaterManager::GetCheatElement(const std::string& elementName) const {
    ICheatElement* found = nullptr;
    int matches = 0;
    for (ICheatElement* element : gameObject().GetComponentsInChildren<ICheatElement>()) {
        // Counting goes on past the first match so that duplicates show: two elements of one name
        // give matches = 2, an error and null, not an arbitrary pick.
        if (element->Name() == elementName) {
            found = element;
            ++matches;
        }
    }
    if (matches == 1) {
        return found;
    }
    Engine::Log::Error(
        "Cheater manager '" + gameObject().name + "': " +
        (matches == 0 ? std::string("no cheat element") : std::to_string(matches) + " cheat elements") +
        " named '" + elementName + "' (exactly one must be)");
    return nullptr;
}

Views::IWindow* CheaterManager::PauseButton() const {
    if (gameInputControllerManager == nullptr ||
        gameInputControllerManager->GameInputController() == nullptr) {
        return nullptr;
    }
    return gameInputControllerManager->GameInputController()->PauseGameInputView();
}

// The name is taken by value because the coroutine still uses it after the wait, when the caller's
// string may be gone.
Engine::Task<> CheaterManager::Cheat(std::string elementName, Engine::CancellationToken cancellationToken) {
    ICheatElement* element = GetCheatElement(elementName);
    if (element == nullptr) {
        co_return;
    }
    Engine::InterfaceRef<ICheatElement> kept(element);
    Engine::Trace::Record("cheat", "Cheat", {{"element", elementName}});
    if (Views::IWindow* pause = PauseButton()) {
        pause->Hide(cancellationToken).Forget();
        Engine::Trace::Record("cheat", "PauseButtonHidden", {{"element", elementName}});
    }
    std::exception_ptr failure;
    try {
        co_await kept->DoCheat(cancellationToken);
    } catch (...) {
        // Stored so that success and failure share the one Show below; it is rethrown after that.
        failure = std::current_exception();
    }
    // Shown again on every way out: a failed cheat must not leave the player without a pause button.
    if (Views::IWindow* pause = PauseButton()) {
        // The button is looked up afresh, as the input controller may have changed while the cheat
        // ran.
        pause->Show(cancellationToken).Forget();
        Engine::Trace::Record("cheat", "PauseButtonShown", {{"element", elementName}});
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
    // Not recorded for a failed cheat, since the rethrow leaves first.
    Engine::Trace::Record("cheat", "CheatDone", {{"element", elementName}});
}

void CheaterManager::CheatRequested(const std::string& elementName) {
    Cheat(elementName, ctProvider != nullptr ? ctProvider->GetToken() : Engine::CancellationToken{}).Forget();
}

}  // namespace Zundrel::Data::Progression::Cheat
