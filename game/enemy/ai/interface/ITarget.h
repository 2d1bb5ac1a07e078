#pragma once

#include <cstdint>

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class Transform;
class Collider;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::IA {

// Something enemies can see, catch and hit (the player, a character they hunt).
class ITarget {
public:
    virtual ~ITarget() = default;

    virtual Engine::Event<>& OnBeCatched() = 0;
    virtual bool IsVisible() const = 0;
    virtual void SetIsVisible(bool value) = 0;
    virtual bool Alive() const = 0;
    virtual int MaskedToEnemiesWithLevel() const = 0;
    virtual void SetMaskedToEnemiesWithLevel(int value) = 0;
    virtual bool CanBeCatched(Engine::Transform& feet, Engine::Transform& eyes, Engine::Transform& catcher,
                              uint32_t layersToCheck) = 0;
    virtual void OnCatch(Engine::Transform& t) = 0;
    virtual void OnHit() = 0;
    virtual void FinishCatch() = 0;
    // The point sight rays aim at.
    virtual Engine::Transform* CheckPosition() const = 0;
    virtual Engine::Transform* FeetPosition() const = 0;
    // The collider a sight ray must hit.
    virtual Engine::Collider* Collider() const = 0;
};

}  // namespace Zundrel::Game::IA
