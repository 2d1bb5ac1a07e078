/*
 * Holds the name of one cutscene, which an announcement overwrites and a game start clears, and
 * plays it on request through the cutscene manager. Start hooks both events and OnDestroy unhooks
 * them. A request made while no name is held falls back to the default name.
 */
#include "game/flow/loop/CutScenesProvider.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Vorn::Code::Providers {

namespace Engine = Zundrel::Engine;

void CutScenesProvider::Start() {
    if (gameRestarter != nullptr) {
        gameRestarter->OnStartGame().Add(this, &CutScenesProvider::OnStartGame);
        subscribedRestarter_ = Zundrel::Engine::InterfaceRef(gameRestarter);
    }
    if (checkableEventsProvider != nullptr) {
        announcement_ = checkableEventsProvider->GetCheckableEvent(checkableEventName);
        announcement_->OnAchieve().Add(this, &CutScenesProvider::OnCutsceneAnnounced);
    }
}

void CutScenesProvider::OnDestroy() {
    // The restarter may be gone before this component, so it is reached through the reference
    // taken at subscription and not through the raw injected pointer.
    if (Zundrel::Game::IGameRestarter* restarter = subscribedRestarter_.Get()) {
        restarter->OnStartGame().Remove(this, &CutScenesProvider::OnStartGame);
    }
    subscribedRestarter_ = {};
    if (announcement_ != nullptr) {
        announcement_->OnAchieve().Remove(this, &CutScenesProvider::OnCutsceneAnnounced);
        announcement_.reset();
    }
}

Engine::Task<> CutScenesProvider::GetSelectedCutscene(float fadeOutTime, bool keepActiveOnEnd,
                                                      bool showGameOnEnd, Engine::CancellationToken token) {
    // The fallback is stored, so CurrentSelectedCutSceneName reports the default from here on,
    // until an announcement or a game start changes it.
    if (currentSelectedCutSceneName_.empty()) {
        currentSelectedCutSceneName_ = defaultCutSceneName;
    }
    if (cutsceneManager == nullptr) {
        Engine::Log::Error("CutScenesProvider on '" + gameObject().name +
                           "': no ICutsceneManager was injected; no game-over cutscene plays");
        return Engine::CompletedTask();
    }
    return cutsceneManager->PlayCutscene(currentSelectedCutSceneName_, fadeOutTime, keepActiveOnEnd,
                                         showGameOnEnd, std::move(token));
}

}  // namespace Vorn::Code::Providers
