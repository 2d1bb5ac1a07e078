#pragma once

#include "engine/core/Fields.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/tutorial/ControlsTutorial.h"
#include "ui/framework/interface/ICanvasRoot.h"

// The steps that show one control and wait until the player uses it.
namespace Zundrel::Game::Tutorial {

// Shows the drag-to-look panel and the look control; done at the first look input after that.
class CameraControlTutorial final : public ControlsTutorial {
public:
    void Inject(Views::ICanvasRoot* canvas, Input::IGameInputControllerManager* manager) {
        canvasRoot = canvas;
        gameInputControllerManager = manager;
    }
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override;

    Views::ICanvasRoot* canvasRoot = nullptr;                                  // injected
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
};

// Shows and highlights the walking control; done at its first movement.
class PlayerMovementControlTutorial final : public ControlsTutorial {
public:
    void Inject(Input::IGameInputControllerManager* manager) { gameInputControllerManager = manager; }
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override;

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
};

// Shows and highlights the crouch button; done when it is pressed.
class BendDownControlTutorial final : public ControlsTutorial {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        ControlsTutorial::DeclareInjections(f);
        f.Inject(&BendDownControlTutorial::gameInputControllerManager);
    }
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override;

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
};

// Shows and highlights the stand-up button; done when it is pressed.
class StandUpControlTutorial final : public ControlsTutorial {
public:
    template <class F>
    static void DeclareInjections(F& f) {
        ControlsTutorial::DeclareInjections(f);
        f.Inject(&StandUpControlTutorial::gameInputControllerManager);
    }
    Engine::Task<bool> PlayGameSequence(Engine::CancellationToken cancellationToken) override;

    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
};

}  // namespace Zundrel::Game::Tutorial
