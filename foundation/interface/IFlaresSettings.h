#pragma once

#include "engine/events/Event.h"

namespace Vorn::Code::Interfaces {

// Whether the level shows its flares. Every write raises OnUpdateFlares, also one that keeps the value.
class IFlaresSettings {
public:
    virtual ~IFlaresSettings() = default;

    virtual bool AreFlaresAllowed() const = 0;
    virtual void SetAreFlaresAllowed(bool value) = 0;
    virtual Zundrel::Engine::Event<>& OnUpdateFlares() = 0;
};

}  // namespace Vorn::Code::Interfaces
