#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Views {

// Anything that can be faded in and out as a screen: every view, and the screens other areas find by
// their interfaces. Interfaces derive from it virtually, so a view that implements several of them is
// still one window.
class IWindow {
public:
    virtual ~IWindow() = default;

    // Raised when a fade-in starts; add and remove handlers here.
    virtual Engine::Event<>& OnShow() = 0;
    // Raised after a fade-out has finished, before the object is switched off.
    virtual Engine::Event<>& OnHide() = 0;
    // Starts or stops the highlight pulse.
    virtual void SetHighLight(bool value) = 0;
    // Fades in over the window's own show time.
    virtual Engine::Task<> Show(Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> Show(float showSeconds, Engine::CancellationToken cancellationToken) = 0;
    // Shows and remembers `previousWindow`, which is shown again after every completed hide.
    virtual Engine::Task<> Show(IWindow* previousWindow, Engine::CancellationToken cancellationToken) = 0;
    // Fades out over the window's own hide time.
    virtual Engine::Task<> Hide(Engine::CancellationToken cancellationToken) = 0;
    virtual Engine::Task<> Hide(float hideSeconds, Engine::CancellationToken cancellationToken) = 0;
};

// A window of the game's interface; the popup interfaces extend it.
class IGameView : public virtual IWindow {};

}  // namespace Zundrel::Views
