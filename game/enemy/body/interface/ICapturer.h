#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Game::IA::Capture {

class Capturable;

// A capture device: captures every capturable within its reach once.
class ICapturer {
public:
    virtual ~ICapturer() = default;
    // True once it completed a capture.
    virtual bool CaptureDone() const = 0;
    virtual Engine::Event<Capturable*>& OnCaptureCapturable() = 0;
    virtual void TryCapture() = 0;
};

}  // namespace Zundrel::Game::IA::Capture
