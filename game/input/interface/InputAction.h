#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/BidimensionalInput.h"

namespace Zundrel::Game::Input {

class IGameInputController;

// An action that stays bound to the matching control of the current scheme; logic subscribes to it.
class IInputAction {
public:
    virtual ~IInputAction() = default;
    // Detaches from the views it was bound to and attaches to those of the given scheme.
    virtual void ChangeControls(IGameInputController* gameInputController) = 0;
};

class ISimpleInputAction : public virtual IInputAction {
public:
    virtual Engine::Event<>& OnActionBegin() = 0;
};

class IBidimensionalInputAction : public virtual IInputAction {
public:
    // Carries the bound view's Input at the moment the view raised its event.
    virtual Engine::Event<Data::BidimensionalInput>& OnActionBegin() = 0;
};

class IEndingInputAction {
public:
    virtual ~IEndingInputAction() = default;
    // Subscribers reach the view at the next binding.
    virtual Engine::Event<>& OnActionEnd() = 0;
};

// Markers, to find each action by type.
class IInteractInputAction : public virtual ISimpleInputAction {};
class IDropItemInputAction : public virtual ISimpleInputAction {};
class ICrouchInputAction : public virtual ISimpleInputAction {};
class IStandUpInputAction : public virtual ISimpleInputAction {};
class IPauseInputAction : public virtual ISimpleInputAction {};
class IOpenHintsInputAction : public virtual ISimpleInputAction {};
class IShootWeaponInputAction : public virtual ISimpleInputAction {};
class ILookInputAction : public virtual IBidimensionalInputAction {};
class IMovementInputAction : public virtual IBidimensionalInputAction, public virtual IEndingInputAction {};

// The component base of every input action, as the manager lists them.
class InputAction : public Engine::Component, public virtual IInputAction {};

struct InputActionExtensions {
    // The first action of the list that is a T, in list order; null when none is.
    template <class T>
    static T* GetFirstInputOfType(const std::vector<Engine::Ref<InputAction>>& inputActions) {
        for (const Engine::Ref<InputAction>& action : inputActions) {
            if (auto* match = dynamic_cast<T*>(action.Get())) {
                return match;
            }
        }
        return nullptr;
    }
};

}  // namespace Zundrel::Game::Input
