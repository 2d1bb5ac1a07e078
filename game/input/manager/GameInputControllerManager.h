#pragma once

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Game::Input {

// The game's one way to its on-screen controls: holds the control schemes (the second one listed is
// current from the start), switches between them, keeps the input actions bound to the current one and
// shows or hides the named groups of controls.
class GameInputControllerManager final : public Engine::Component,
                                         public virtual IGameInputControllerManager {
public:
    // Holds every input control: showing or hiding it shows or hides all input at once.
    Engine::Ref<Views::View> canvasView;
    std::vector<Engine::Ref<InputAction>> inputActions;
    // Extra views found by interface (caught view, cutscene skip, telescope, ...).
    std::vector<Engine::Ref<Views::View>> gameInputViews;
    // The objects carrying the control schemes, in a fixed order.
    std::vector<Engine::Ref<Engine::SceneObject>> gameInputControllersObjects;

    const std::vector<Engine::Ref<Views::View>>& GameInputViews() const override { return gameInputViews; }
    IGameInputController* GameInputController() const override { return current_.Get(); }
    const std::vector<Engine::Ref<InputAction>>& InputActions() const override { return inputActions; }
    Engine::Task<> ShowMoveCameraInput(Engine::CancellationToken token) override;
    Engine::Task<> ShowMovePlayerInput(Engine::CancellationToken token) override;
    Engine::Task<> ShowControlsView(bool standingUp, Engine::CancellationToken token) override;
    Engine::Task<> HideControlsView(Engine::CancellationToken token) override;
    Engine::Task<> ShowMovementControlsView(bool standingUp, Engine::CancellationToken token) override;
    Engine::Task<> HideMovementControlsView(Engine::CancellationToken token) override;
    Engine::Task<> ShowInteractionControlsView(Engine::CancellationToken token) override;
    Engine::Task<> HideInteractionControlsView(Engine::CancellationToken token) override;
    Engine::Task<> ShowItemInfoView(const std::string& itemName, Engine::CancellationToken token) override;
    Engine::Task<> HideItemInfoView(Engine::CancellationToken token) override;
    Engine::Task<> Show(Engine::CancellationToken token) override;
    Engine::Task<> Hide(Engine::CancellationToken token) override;
    Engine::Task<> ShowInput(Engine::CancellationToken token) override;
    Engine::Task<> HideInput(Engine::CancellationToken token) override;
    void ForceHide() override;
    Engine::Task<> ChangeControls() override;
    // An index outside the list fails the task with std::out_of_range, after the old controls hid.
    Engine::Task<> ChangeControls(int nControls) override;
    Engine::Event<int>& OnControllersChanged() override { return onControllersChanged_; }

    void Awake() override;

    template <class F>
    static void DeclareFields(F& f) {
        using T = GameInputControllerManager;
        f.Field("canvasView", &T::canvasView);
        f.Field("inputActions", &T::inputActions);
        f.Field("gameInputViews", &T::gameInputViews);
        f.Field("gameInputControllersObjects", &T::gameInputControllersObjects);
    }

private:
    // Every action, in list order, to the current scheme.
    void RebindActions();
    std::string Describe() const;

    std::vector<Engine::InterfaceRef<IGameInputController>> controllers_;
    Engine::InterfaceRef<IGameInputController> current_;
    Engine::CancellationToken cancellationToken_;  // the last ShowControlsView's
    Engine::Event<int> onControllersChanged_;
};

}  // namespace Zundrel::Game::Input
