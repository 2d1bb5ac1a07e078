#pragma once

#include "engine/core/InterfaceRef.h"
#include "engine/events/Event.h"
#include "game/input/interface/IGameInputController.h"
#include "game/input/interface/InputAction.h"

namespace Zundrel::Game::Input {

// An action raising no value, bound to one button of the current scheme.
class SimpleInputAction : public InputAction, public virtual ISimpleInputAction {};

// An action carrying a two-axis value.
class BidimensionalInputAction : public InputAction, public virtual IBidimensionalInputAction {};

// A simple action bound to the view that View() takes from a scheme. Binding removes the press handler
// from the old view before adding it to the new one, so repeated bindings leave one handler.
template <class Marker>
class ButtonInputAction : public SimpleInputAction, public virtual Marker {
public:
    void ChangeControls(IGameInputController* gameInputController) override {
        if (Views::Input::IGameInputView* old = bound_.Get()) {
            old->OnActionBegin().Remove(this, &ButtonInputAction::OnPressed);
        }
        bound_.Reset(gameInputController != nullptr ? View(*gameInputController) : nullptr);
        if (Views::Input::IGameInputView* view = bound_.Get()) {
            view->OnActionBegin().Add(this, &ButtonInputAction::OnPressed);
        }
    }
    Engine::Event<>& OnActionBegin() override { return onActionBegin_; }
    void OnDestroy() override {
        if (Views::Input::IGameInputView* view = bound_.Get()) {
            view->OnActionBegin().Remove(this, &ButtonInputAction::OnPressed);
        }
        bound_.Reset(nullptr);
    }

protected:
    virtual Views::Input::IGameInputView* View(const IGameInputController& controller) const = 0;

private:
    void OnPressed() { onActionBegin_.Invoke(); }

    Engine::InterfaceRef<Views::Input::IGameInputView> bound_;  // reads null once the view is destroyed
    Engine::Event<> onActionBegin_;
};

class InteractInputAction final : public ButtonInputAction<IInteractInputAction> {
protected:
    Views::Input::IGameInputView* View(const IGameInputController& c) const override {
        return c.InteractInputView();
    }
};
class DropItemInputAction final : public ButtonInputAction<IDropItemInputAction> {
protected:
    Views::Input::IGameInputView* View(const IGameInputController& c) const override {
        return c.DropItemInputView();
    }
};
class CrouchInputAction final : public ButtonInputAction<ICrouchInputAction> {
protected:
    Views::Input::IGameInputView* View(const IGameInputController& c) const override {
        return c.BendDownInputView();
    }
};
class StandUpInputAction final : public ButtonInputAction<IStandUpInputAction> {
protected:
    Views::Input::IGameInputView* View(const IGameInputController& c) const override {
        return c.StandUpInputView();
    }
};
class PauseInputAction final : public ButtonInputAction<IPauseInputAction> {
protected:
    Views::Input::IGameInputView* View(const IGameInputController& c) const override {
        return c.PauseGameInputView();
    }
};
class OpenHintsInputAction final : public ButtonInputAction<IOpenHintsInputAction> {
protected:
    Views::Input::IGameInputView* View(const IGameInputController& c) const override {
        return c.OpenHintsInputButton();
    }
};
// Bound to the action button, not to the scheme's shoot view.
class ShootWeaponInputAction final : public ButtonInputAction<IShootWeaponInputAction> {
protected:
    Views::Input::IGameInputView* View(const IGameInputController& c) const override {
        return c.ActionButtonInputView();
    }
};

// The look value of the first look view among the scheme's input views.
class LookInputAction final : public BidimensionalInputAction, public virtual ILookInputAction {
public:
    void ChangeControls(IGameInputController* gameInputController) override;
    Engine::Event<Data::BidimensionalInput>& OnActionBegin() override { return onActionBegin_; }
    void OnDestroy() override;

private:
    void OnLook();
    Views::Input::IGameLookInputView* Bound() const;

    Views::Input::IGameLookInputView* gameLookInputView_ = nullptr;
    Engine::Ref<Engine::Component> gameLookInputComponent_;  // to see the view die
    Engine::Event<Data::BidimensionalInput> onActionBegin_;
};

// The movement value of the first movement view among the scheme's input views. Its end subscribers are
// handed to the view as they stand at each binding: one added later reaches the view at the next binding.
class MovementInputAction final : public BidimensionalInputAction, public virtual IMovementInputAction {
public:
    void ChangeControls(IGameInputController* gameInputController) override;
    Engine::Event<Data::BidimensionalInput>& OnActionBegin() override { return onActionBegin_; }
    Engine::Event<>& OnActionEnd() override { return onActionEnd_; }
    void OnDestroy() override;

private:
    void OnMove();
    void Unbind();
    Views::Input::IGameMovementInputView* Bound() const;

    Views::Input::IGameMovementInputView* gameMovementInputView_ = nullptr;
    Engine::Ref<Engine::Component> gameMovementInputComponent_;  // to see the view die
    Engine::Event<Data::BidimensionalInput> onActionBegin_;
    Engine::Event<> onActionEnd_;
    Engine::Event<> handedEnd_;      // onActionEnd_'s subscribers as they were at the last binding
    Engine::EventHandle endHandle_;  // the forwarder on the bound view's OnActionEnd
};

}  // namespace Zundrel::Game::Input
