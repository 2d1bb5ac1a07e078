/*
 * Declares the component that remembers which cutscene to play when a game ends. Its two private
 * handlers write the remembered name, and GetSelectedCutscene reads it, so the order of events
 * decides the result.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableTypedEventsProvider.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "game/flow/interface/IGameRestarter.h"

namespace Vorn::Code::Providers {

// Chooses the game-over cutscene: the last one level components announced during the game through a
// string checkable event, or the default.
class CutScenesProvider final : public Zundrel::Engine::Component {
public:
    // Key by which Start looks up the announcing event; a change after Start has no effect on the
    // subscription.
    std::string checkableEventName;
    std::string defaultCutSceneName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("checkableEventName", &CutScenesProvider::checkableEventName);
        f.Field("defaultCutSceneName", &CutScenesProvider::defaultCutSceneName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&CutScenesProvider::cutsceneManager);
        f.Inject(&CutScenesProvider::checkableEventsProvider);
        f.Inject(&CutScenesProvider::gameRestarter);
    }

    void Start() override;
    void OnDestroy() override;

    // Starts the chosen cutscene and returns the task of its playback.
    Zundrel::Engine::Task<> GetSelectedCutscene(float fadeOutTime, bool keepActiveOnEnd, bool showGameOnEnd,
                                                Zundrel::Engine::CancellationToken token);
    // Empty after a game start, until a cutscene is announced or GetSelectedCutscene fills in the
    // default.
    const std::string& CurrentSelectedCutSceneName() const { return currentSelectedCutSceneName_; }

    Zundrel::Game::Cutscenes::ICutsceneManager* cutsceneManager = nullptr;                       // injected
    Zundrel::CheckableEvents::CheckableStringEventsProvider* checkableEventsProvider = nullptr;  // injected
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;                                      // injected

private:
    void OnStartGame() { currentSelectedCutSceneName_.clear(); }
    // The latest announcement wins: after "A" and then "B", GetSelectedCutscene plays "B".
    void OnCutsceneAnnounced(const std::string& name) { currentSelectedCutSceneName_ = name; }

    std::string currentSelectedCutSceneName_;
    // Kept from Start to OnDestroy, so the handler is removed from the very event object it was
    // added to, without a second lookup by name.
    std::shared_ptr<Zundrel::CheckableEvents::ICheckableTypedEvent<std::string>> announcement_;
    // Set only once the handler has been added, so an empty reference means there is nothing to
    // remove.
    Zundrel::Engine::InterfaceRef<Zundrel::Game::IGameRestarter> subscribedRestarter_;
};

}  // namespace Vorn::Code::Providers
