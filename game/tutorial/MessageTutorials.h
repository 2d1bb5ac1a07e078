#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/tutorial/ControlsTutorial.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/hud/interface/IGameMessageView.h"

// The steps that only show a message.
namespace Zundrel::Game::Tutorial {

// Points at the open-hints button with a message, once: a player who opened the hints before the step
// skips it. The highlight ends when the message hides or the next message shows.
class HintsButtonTutorial final : public ControlsTutorial {
public:
    std::string text;  // localisation key
    float duration = 4.0f;
    bool tutorialCanceled = false;  // run time: the step is over or was skipped

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &HintsButtonTutorial::text);
        f.Field("duration", &HintsButtonTutorial::duration);
    }
    void Inject(Views::ICanvasRoot* canvas, Localization::ILocalizationService* locService,
                Input::IGameInputControllerManager* manager) {
        canvasRoot = canvas;
        localizationService = locService;
        gameInputControllerManager = manager;
    }

    // Listens to the open-hints button instead of the kill.
    void Start() override;
    void OnDestroy() override;
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override;

    Views::ICanvasRoot* canvasRoot = nullptr;                                  // injected
    Localization::ILocalizationService* localizationService = nullptr;         // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected

private:
    void CancelTutorial();
    void StopHighlight();
    void LeaveOpenHints();
    void LeaveMessageView();

    Engine::InterfaceRef<Views::Input::IGameInputView> openHints_;   // the button listened to
    Engine::InterfaceRef<Views::IGameMessageView> gameMessageView_;  // found at play
};

// Shows a message for a while.
class ShowTextTutorial final : public ControlsTutorial {
public:
    std::string text;  // localisation key
    float duration = 2.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &ShowTextTutorial::text);
        f.Field("duration", &ShowTextTutorial::duration);
    }
    void Inject(Views::ICanvasRoot* canvas, Localization::ILocalizationService* locService) {
        canvasRoot = canvas;
        localizationService = locService;
    }

    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override;

    Views::ICanvasRoot* canvasRoot = nullptr;                           // injected
    Localization::ILocalizationService* localizationService = nullptr;  // injected
};

}  // namespace Zundrel::Game::Tutorial
