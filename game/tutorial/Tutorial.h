#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IPlayer.h"
#include "game/tutorial/ControlsTutorial.h"
#include "game/tutorial/interface/ITutorial.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Tutorial {

// The tutorial of a first game: it narrows the level (listed interactables and selectables off, listed
// objects on), plays the mini tutorials in order, waits until the level achieves the end event (or the
// game ends) and restores the level. True when completed; false when a kill or QuitTutorial ended it.
// A run that faults or is cancelled restores the level too before the fault reaches the caller.
class Tutorial final : public Engine::Component, public virtual ITutorial {
public:
    bool playerBeginStandUp = true;
    std::vector<Engine::Ref<ControlsTutorial>> miniTutorials;  // at least one
    std::vector<Engine::Ref<Engine::SceneObject>> interactablesToDisable;
    std::vector<Engine::Ref<Engine::SceneObject>> selectablesToDisable;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToActive;
    std::vector<std::string> eventsToFailOnBeginTutorial;
    std::string startTutorialMessage;  // localisation key
    std::string endTutorialMessage;    // localisation key; empty: none
    std::string eventToEndTutorial;
    std::string endTutorialSound;  // sound group

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playerBeginStandUp", &Tutorial::playerBeginStandUp);
        f.Field("miniTutorials", &Tutorial::miniTutorials);
        f.Field("interactablesToDisable", &Tutorial::interactablesToDisable);
        f.Field("selectablesToDisable", &Tutorial::selectablesToDisable);
        f.Field("objectsToActive", &Tutorial::objectsToActive);
        f.Field("eventsToFailOnBeginTutorial", &Tutorial::eventsToFailOnBeginTutorial);
        f.Field("startTutorialMessage", &Tutorial::startTutorialMessage);
        f.Field("endTutorialMessage", &Tutorial::endTutorialMessage);
        f.Field("eventToEndTutorial", &Tutorial::eventToEndTutorial);
        f.Field("endTutorialSound", &Tutorial::endTutorialSound);
    }
    void Inject(CheckableEvents::ICheckableEventsProvider* checkableEvents, Views::ICanvasRoot* canvas,
                Localization::ILocalizationService* locService, Audio::IAudioProvider* audio,
                IGameRestarter* restarter, Player::IPlayer* thePlayer,
                Input::IGameInputControllerManager* manager) {
        checkableEventsProvider = checkableEvents;
        canvasRoot = canvas;
        localizationService = locService;
        audioProvider = audio;
        gameRestarter = restarter;
        player = thePlayer;
        gameInputControllerManager = manager;
    }

    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override;
    void QuitTutorial() override { cancelTutorialEvent_.Invoke(); }
    void OnDestroy() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                                      // injected
    Localization::ILocalizationService* localizationService = nullptr;             // injected
    Audio::IAudioProvider* audioProvider = nullptr;                                // injected
    IGameRestarter* gameRestarter = nullptr;                                       // injected
    Player::IPlayer* player = nullptr;                                             // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;      // injected

private:
    struct Run;

    void Narrow();
    void Restore();
    void Subscribe(const std::shared_ptr<Run>& run, Engine::CancellationToken cancellationToken);
    void Unsubscribe(Run& run);

    Engine::Event<> cancelTutorialEvent_;
    std::weak_ptr<Run> running_;  // the run under way, if any
    // Built from the editor lists at each run.
    std::vector<Engine::InterfaceRef<Interaction::IInteractable>> interactables_;
    std::vector<Engine::InterfaceRef<Interaction::ISelectable>> selectables_;
};

}  // namespace Zundrel::Game::Tutorial
