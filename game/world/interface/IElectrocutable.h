#pragma once

#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Game::Environment {

// Something that can be electrocuted, for good or for a time (enemies, machines, lamps, props).
class IElectrocutable {
public:
    virtual ~IElectrocutable() = default;
    virtual bool Electrocuted() const = 0;
    // With the body's own default disable time.
    virtual Engine::Task<> Electrocute() = 0;
    virtual Engine::Task<> Electrocute(float disableTime) = 0;
    // Raised with the disable time in seconds when an electrocution starts.
    virtual Engine::Event<float>& OnTemporarilyElectrocuted() = 0;
    virtual Engine::Event<>& OnElectrocuted() = 0;
    virtual Engine::Event<>& OnRestored() = 0;
};

}  // namespace Zundrel::Game::Environment
