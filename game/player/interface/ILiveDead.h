#pragma once

#include "engine/events/Event.h"

namespace Zundrel::Utils {

// Something that lives and can be killed, caught or stunned by an enemy.
class ILiveDead {
public:
    virtual ~ILiveDead() = default;

    virtual Engine::Event<>& OnLive() = 0;
    virtual Engine::Event<>& OnKilledByEnemy() = 0;
    virtual Engine::Event<>& OnCatched() = 0;
    virtual Engine::Event<>& OnDeadByAccident() = 0;
    virtual bool CanBeCatched() const = 0;
    virtual void SetCanBeCatched(bool value) = 0;
    virtual bool CanBeStunned() const = 0;
    virtual void SetCanBeStunned(bool value) = 0;
};

}  // namespace Zundrel::Utils
