#pragma once

#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Engine {
class Image;
class Text;
class Transform;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Player {

// The screen icon over an interactable, shown and hidden as a window.
class IHUD : public virtual Views::IWindow {
public:
    virtual Engine::Image* Icon() const = 0;
    virtual void SetIcon(Engine::Image* icon) = 0;
    virtual Engine::Text* IconText() const = 0;
    virtual void SetIconText(Engine::Text* text) = 0;
    virtual Engine::Transform& Transform() const = 0;
    virtual void SetOpacity(float opacityValue) = 0;
};

}  // namespace Zundrel::Game::Player
