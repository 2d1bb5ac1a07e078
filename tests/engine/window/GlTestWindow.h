#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/window/Window.h"

namespace Zundrel::Engine::Testing {

// A hidden window with a current GL context, for the cases that draw. Their test target is declared
// with GL (see zundrel_test), so they get a display and Mesa's software renderer.
class GlTest : public ::testing::Test {
protected:
    void SetUp() override { Open({}); }

    // Reopens it with other settings (hidden whatever they say).
    void Open(WindowSettings settings) {
        window_.reset();
        settings.hidden = true;
        settings.vsync = false;
        Result<std::unique_ptr<Window>> opened = Window::Open(settings);
        ASSERT_TRUE(opened.Ok()) << opened.Error();
        window_ = std::move(opened).Value();
    }

    Window& window() { return *window_; }

private:
    std::unique_ptr<Window> window_;
};

}  // namespace Zundrel::Engine::Testing
