#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Capture {

// Something a capture device can catch: free until its first capture, captured for good afterwards.
class ICapturable {
public:
    virtual ~ICapturable() = default;
    virtual bool Captured() const = 0;
    // Raised once, at the capture.
    virtual Engine::Event<>& OnCapture() = 0;
    virtual void Capture() = 0;
};

// Marks an object (an enemy, a prop) that capture devices catch. Header-only, because the devices of other
// areas capture it.
class Capturable : public Engine::Component, public ICapturable {
public:
    bool Captured() const override { return captured_; }
    Engine::Event<>& OnCapture() override { return onCapture_; }
    // Nothing happens to one already captured.
    void Capture() override {
        if (captured_) {
            return;
        }
        captured_ = true;
        onCapture_.Invoke();
    }

private:
    Engine::Event<> onCapture_;
    bool captured_ = false;
};

}  // namespace Zundrel::Game::IA::Capture
