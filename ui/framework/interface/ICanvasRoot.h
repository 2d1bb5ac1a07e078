#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Zundrel::Engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace Zundrel::Engine

namespace Zundrel::Views {

class View;

// The root canvas of the game's interface and the registry of every view, as filled in the editor.
// Code reaches a view by asking it for the first view that implements an interface
// (UI::Utilities::ViewExtensions::GetFirstViewOfType).
class ICanvasRoot {
public:
    virtual ~ICanvasRoot() = default;

    // Every view, in editor order; nothing adds or removes views at run time.
    virtual const std::vector<Engine::Ref<View>>& GameViews() const = 0;
    // The screen-centre crosshair.
    virtual Engine::RectTransform* CenterPoint() const = 0;
    // Shows the progress of a hold-to-interact.
    virtual Engine::Image* HoldingInteractionImage() const = 0;
    // Parent of the on-screen interactable icons.
    virtual Engine::Image* HudsImage() const = 0;
    virtual Engine::Canvas* Canvas() const = 0;
    // Switches the crosshair's image off (the object stays active) and on.
    virtual void HideCenterPoint() = 0;
    virtual void ShowCenterPoint() = 0;
};

}  // namespace Zundrel::Views
