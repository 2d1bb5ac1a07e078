#pragma once

#include <memory>

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class Collider;
class Sprite;
class Transform;
}  // namespace Zundrel::Engine
namespace Zundrel::Game::Interaction {
class ISelectable;
}

namespace Zundrel::Game::Player {

class IHUD;

// A small body on or near a marked object; it reports entering and leaving the player's detection volume,
// and carries the screen icon the interaction preview shows for it.
class IInteractableHUD {
public:
    virtual ~IInteractableHUD() = default;

    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool value) = 0;
    // Shown only while its selectable can be interacted with.
    virtual bool NeedsInteractable() const = 0;
    virtual void SetNeedsInteractable(bool value) = 0;
    virtual std::shared_ptr<const Engine::Sprite> Icon() const = 0;
    virtual Engine::Transform& Transform() const = 0;
    virtual Engine::Collider* Collider() const = 0;
    // The screen icon; null until the preview made one.
    virtual IHUD* Hud() const = 0;
    // The object it marks, or null.
    virtual Interaction::ISelectable* Selectable() const = 0;
    virtual Engine::Event<IInteractableHUD*>& OnEnterInteractZone() = 0;
    virtual Engine::Event<IInteractableHUD*>& OnExitInteractZone() = 0;
    virtual void SetHUD(IHUD* hud) = 0;
};

}  // namespace Zundrel::Game::Player
