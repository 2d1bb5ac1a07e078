#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views::Testing {

// A canvas root that only lists the views a test gives it.
class FakeCanvasRoot final : public ICanvasRoot {
public:
    std::vector<Engine::Ref<View>> views;

    const std::vector<Engine::Ref<View>>& GameViews() const override { return views; }
    Engine::RectTransform* CenterPoint() const override { return nullptr; }
    Engine::Image* HoldingInteractionImage() const override { return nullptr; }
    Engine::Image* HudsImage() const override { return nullptr; }
    Engine::Canvas* Canvas() const override { return nullptr; }
    void HideCenterPoint() override {}
    void ShowCenterPoint() override {}
};

}  // namespace Zundrel::Views::Testing
