#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Game::IA::Capture {

// A capture device: when used, it captures what can be captured around it. Its area gives the kinds.
class Capturer : public Engine::Component {
public:
    // True once a capture has been completed.
    virtual bool CaptureDone() const { return captureDone_; }
    virtual void TryCapture() = 0;

protected:
    bool captureDone_ = false;
};

}  // namespace Zundrel::Game::IA::Capture
