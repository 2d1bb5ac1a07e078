/*
 * Gives the rest of the interface one place to reach the canvas, the shared images and the list of
 * views. The references are declared as fields and handed out through ICanvasRoot getters, while
 * both crosshair calls go through one private switch.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// The root canvas of the game's interface, holding the editor-filled registry of every view.
class CanvasRoot : public Engine::Component, public ICanvasRoot {
public:
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::RectTransform> centerPoint;  // carries the crosshair image
    Engine::Ref<Engine::Image> holdingInteractionImage;
    Engine::Ref<Engine::Image> hudsImage;
    std::vector<Engine::Ref<View>> gameViews;

    // Returns the member list itself, not a copy, so callers see later changes and must not
    // outlive this component with it.
    const std::vector<Engine::Ref<View>>& GameViews() const override { return gameViews; }
    // This getter and the pointer getters below resolve their reference at each call; the result
    // can be null when nothing is set.
    Engine::RectTransform* CenterPoint() const override { return centerPoint.Get(); }
    Engine::Image* HoldingInteractionImage() const override { return holdingInteractionImage.Get(); }
    Engine::Image* HudsImage() const override { return hudsImage.Get(); }
    Engine::Canvas* Canvas() const override { return canvas.Get(); }
    void HideCenterPoint() override { SwitchCenterPoint(false); }
    void ShowCenterPoint() override { SwitchCenterPoint(true); }

    // The crosshair starts hidden; the game loop and the cutscenes show it.
    void Awake() override { HideCenterPoint(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("canvas", &CanvasRoot::canvas);
        f.Field("centerPoint", &CanvasRoot::centerPoint);
        f.Field("holdingInteractionImage", &CanvasRoot::holdingInteractionImage);
        f.Field("hudsImage", &CanvasRoot::hudsImage);
        f.Field("gameViews", &CanvasRoot::gameViews);
    }

private:
    // Does nothing when centerPoint is unset, so Awake can call it without a check.
    void SwitchCenterPoint(bool on);
};

}  // namespace Zundrel::Views
