#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/interaction/interface/IOnCollision.h"
#include "game/interaction/interface/IOnConsume.h"
#include "game/interaction/interface/IOnCraft.h"
#include "game/interaction/interface/IOnDrop.h"
#include "game/interaction/interface/IOnFill.h"
#include "game/interaction/interface/IOnGrab.h"
#include "game/interaction/interface/IOnInteract.h"
#include "game/interaction/interface/IOnSelect.h"

// The bases of the reaction components that their owners call. They hold no state and subscribe to
// nothing: the owner looks its reactions up on its own object each time its trigger fires, whatever
// the reaction's enabled state.
namespace Zundrel::Game::Interaction {

// Runs when the interactable on its object responds; all of them run together and are awaited.
class OnInteract : public Engine::Component, public IOnInteract {
public:
    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override = 0;
};

// Runs when the selectable on its object is selected or unselected; never awaited.
class OnSelect : public Engine::Component, public IOnSelect {
public:
    Engine::Task<> DoOnSelect(Engine::CancellationToken cancellationToken) override = 0;
    Engine::Task<> DoOnUnselect(Engine::CancellationToken cancellationToken) override = 0;
};

// Runs when the item on its object reaches the hand, and when the item in the hand is hidden or shown.
class OnGrab : public Engine::Component, public IOnGrab {
public:
    void DoOnGrab() override = 0;
    void DoOnHide() override = 0;
    void DoOnShow() override = 0;
    void DoOnUpdate() override = 0;
};

// A grab reaction that also hears the drop; a gun also calls its update when its ammunition changes.
class OnGrabDrop : public Engine::Component, public IOnGrab, public IOnDrop {
public:
    void DoOnDrop() override = 0;
    void DoOnGrab() override = 0;
    void DoOnHide() override = 0;
    void DoOnShow() override = 0;
    void DoOnUpdate() override = 0;
};

// Runs when the item on its object is dropped.
class OnDrop : public Engine::Component, public IOnDrop {
public:
    void DoOnDrop() override = 0;
};

// Runs when the body on its object hits something fast enough while its collision events are on.
class OnCollision : public Engine::Component, public IOnCollision {
public:
    void DoOnCollision(const Engine::Collision& collision) override = 0;
};

// Runs when the fillable on its object is filled, with the name of the fill.
class OnFill : public Engine::Component, public IOnFill {
public:
    void DoOnFill(const std::string& eventName) override = 0;
};

// Runs when the consumable on its object is used up.
class OnConsume : public Engine::Component, public IOnConsume {
public:
    void DoOnConsume() override = 0;
};

// Runs when the item on its object is crafted.
class OnCraft : public Engine::Component, public IOnCraft {
public:
    void DoOnCraft() override = 0;
};

}  // namespace Zundrel::Game::Interaction
