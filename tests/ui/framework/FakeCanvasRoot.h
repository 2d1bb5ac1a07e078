#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Testing {

// A root canvas for tests: the views and the parts a test sets (null by default), and the crosshair's shows
// minus its hides. Not final, so a test can also note the crosshair's calls.
class FakeCanvasRoot : public Views::ICanvasRoot {
public:
    std::vector<Engine::Ref<Views::View>> views;
    Engine::RectTransform* centerPoint = nullptr;
    Engine::Image* holdingImage = nullptr;
    Engine::Image* hudsImage = nullptr;
    Engine::Canvas* canvas = nullptr;
    int centerShown = 0;

    const std::vector<Engine::Ref<Views::View>>& GameViews() const override { return views; }
    Engine::RectTransform* CenterPoint() const override { return centerPoint; }
    Engine::Image* HoldingInteractionImage() const override { return holdingImage; }
    Engine::Image* HudsImage() const override { return hudsImage; }
    Engine::Canvas* Canvas() const override { return canvas; }
    void HideCenterPoint() override { --centerShown; }
    void ShowCenterPoint() override { ++centerShown; }
};

}  // namespace Zundrel::Testing
