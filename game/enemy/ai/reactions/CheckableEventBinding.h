#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "foundation/interface/ICheckableEvent.h"
#include "foundation/interface/ICheckableEventsProvider.h"

namespace Zundrel::Game::IA::Enemy {

// One handler of a level-scripting component on the achieve or the fail of a checkable event named
// exactly; the event is kept, so the handler comes off the same event however the provider changes.
class CheckableEventBinding {
public:
    enum class On { Achieve, Fail };

    CheckableEventBinding() = default;
    CheckableEventBinding(const CheckableEventBinding&) = delete;
    CheckableEventBinding& operator=(const CheckableEventBinding&) = delete;
    ~CheckableEventBinding() { Unbind(); }

    // Nothing without a provider.
    template <class Owner>
    void Bind(CheckableEvents::ICheckableEventsProvider* provider, const std::string& name, On on,
              Owner* owner, void (Owner::*handler)()) {
        Unbind();
        if (provider == nullptr) {
            return;
        }
        event_ = provider->GetCheckableEvent(name);
        on_ = on;
        handle_ = Source().Add(owner, handler);
    }

    void Unbind() {
        if (event_ != nullptr) {
            Source().Remove(handle_);
        }
        event_.reset();
    }

    bool Bound() const { return event_ != nullptr; }

private:
    Engine::Event<>& Source() const { return on_ == On::Achieve ? event_->OnAchieve() : event_->OnFail(); }

    std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event_;
    On on_ = On::Achieve;
    Engine::EventHandle handle_;
};

}  // namespace Zundrel::Game::IA::Enemy
