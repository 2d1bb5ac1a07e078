#pragma once

#include <memory>

namespace Zundrel::Engine {
class Sprite;
}

namespace Zundrel::Game::Player {

// The makers of interactable icons, whose icon a level may swap (by route, for one).
class IInteractableHUDIcon {
public:
    virtual ~IInteractableHUDIcon() = default;
    virtual void SetSprite(std::shared_ptr<const Engine::Sprite> sprite) = 0;
};

}  // namespace Zundrel::Game::Player
