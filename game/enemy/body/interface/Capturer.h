#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/enemy/body/interface/Capturable.h"
#include "game/interaction/interface/IOnReset.h"

namespace Zundrel::Game::IA::Capture {

// A capture device, as its users see it.
class ICapturer {
public:
    virtual ~ICapturer() = default;
    // True once a capture has been completed, until the device is reset.
    virtual bool CaptureDone() const = 0;
    // Raised with every capturable the device captures, also one that was captured before.
    virtual Engine::Event<Capturable*>& OnCaptureCapturable() = 0;
    virtual void TryCapture() = 0;
};

// A capture device: when used, it captures what can be captured around it. Its area gives the kinds. A reset
// of its resettable parent makes it ready again; what it captured stays captured.
class Capturer : public Engine::Component, public ICapturer, public Interaction::Resetables::IOnReset {
public:
    bool CaptureDone() const override { return captureDone_; }
    Engine::Event<Capturable*>& OnCaptureCapturable() override { return onCaptureCapturable_; }
    void DOReset() override { captureDone_ = false; }
    void TryCapture() override = 0;

    // Completes a capture: the capturable is captured (once) and OnCaptureCapturable is raised.
    void Capture(Capturable& capturable) {
        captureDone_ = true;
        capturable.Capture();
        onCaptureCapturable_.Invoke(&capturable);
    }

protected:
    bool captureDone_ = false;

private:
    Engine::Event<Capturable*> onCaptureCapturable_;
};

}  // namespace Zundrel::Game::IA::Capture
