#pragma once

#include <memory>
#include <vector>

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class Sprite;
}

namespace Zundrel::Game::Player {

class IInteractableHUD;

// The screen icons over nearby interactables: keeps every interactable HUD of the level, makes their icons,
// and each frame shows the icons of those inside the player's detection volume that can be seen.
class IItemsInteractorPreview {
public:
    virtual ~IItemsInteractorPreview() = default;

    // Every registered HUD, in registration order.
    virtual const std::vector<IInteractableHUD*>& AllInteractableHuds() const = 0;
    // The HUDs inside the detection volume, in order of entry.
    virtual const std::vector<IInteractableHUD*>& CurrentInteractableHuds() const = 0;
    // Registers a HUD and makes its icon (the default icon when `icon` is null) if it has none.
    virtual void AddNewInteractable(IInteractableHUD* interactableHUD,
                                    std::shared_ptr<const Engine::Sprite> icon) = 0;
    // Forgets a HUD, without events or hiding.
    virtual void RemoveInteractable(IInteractableHUD* interactableHUD) = 0;
    virtual Engine::Event<IInteractableHUD*>& OnAddInteractable() = 0;
    virtual Engine::Event<IInteractableHUD*>& OnRemoveInteractable() = 0;
    // The detection sphere's radius; the default distance while no sphere is known.
    virtual float PreviewDistance() const = 0;
    virtual void SetPreviewDistance(float value) = 0;
    // Starts showing the icons for a day.
    virtual void Begin() = 0;
    virtual void Stop() = 0;
};

}  // namespace Zundrel::Game::Player
