#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/BidimensionalInput.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Engine {
class Transform;
class RectTransform;
}  // namespace Zundrel::Engine

namespace Zundrel::Views::Input {

// One on-screen control of a control scheme (a button or a key), shown and hidden as a window.
class IGameInputView : public virtual IGameView {
public:
    // Raised when the control is pressed (or forced).
    virtual Engine::Event<>& OnActionBegin() = 0;
    // Where it sits on screen.
    virtual Engine::Transform& Transform() const = 0;
    virtual bool Visible() const = 0;
    virtual Game::Data::BidimensionalInput Input() const = 0;
    virtual void SetInput(Game::Data::BidimensionalInput input) = 0;
    // Sets the icon only when it differs from the one shown.
    virtual void ChangeIcon(Engine::AssetRef<Engine::Sprite> sprite) = 0;
    virtual void ChangeText(const std::string& text) = 0;
    // Acts as if pressed.
    virtual void ForceAction() = 0;
    // Enables or greys out the control.
    virtual void CanInteract(bool interactionAvailable) = 0;
};

// The walking control: raises OnActionBegin repeatedly while a movement is given, OnActionEnd when it stops.
class IGameMovementInputView : public virtual IGameView {
public:
    // Its screen rectangle; the settings resize it.
    virtual Engine::RectTransform* RectTransform() const = 0;
    virtual Engine::Event<>& OnActionBegin() = 0;
    virtual Engine::Event<>& OnActionEnd() = 0;
    virtual bool Visible() const = 0;
    virtual Game::Data::BidimensionalInput Input() const = 0;
    virtual void SetInput(float horizontal, float vertical) = 0;
    // Returns the control to rest and ends the movement (Input keeps its last value).
    virtual void SetToOrigin() = 0;
};

// The look control: raises OnActionBegin repeatedly while a look input is given.
class IGameLookInputView : public virtual IGameView {
public:
    virtual Engine::Event<>& OnActionBegin() = 0;
    virtual bool Visible() const = 0;
    virtual bool Available() const = 0;
    virtual void SetAvailable(bool value) = 0;
    virtual Game::Data::BidimensionalInput Input() const = 0;
    virtual void SetInput(float horizontal, float vertical) = 0;
};

// The cheat (skip-interaction) button of a scheme, found among its input views.
class IGameInputCheatButton : public virtual IGameView {};

// The hint button of the route hints widget.
class IGameInputHintButton : public virtual IGameView {};

}  // namespace Zundrel::Views::Input

namespace Zundrel::Views {

// The panel that names what the player looks at.
class IItemInfoView : public virtual IGameView {
public:
    virtual const std::string& ItemName() const = 0;
    virtual void SetItemName(const std::string& itemName) = 0;
};

}  // namespace Zundrel::Views

namespace Zundrel::Game::Interaction {

// The break-free view: its Show ends once the player has broken free.
class ICatchedInputView : public virtual Views::IGameView {
public:
    virtual void ForceAction() = 0;
};

}  // namespace Zundrel::Game::Interaction
