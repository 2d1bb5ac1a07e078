#pragma once

#include <memory>

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class Template;
}

namespace Zundrel::Game::Interaction::Weapons {

// A weapon whose ammunition can be refilled.
class IRechargable {
public:
    virtual ~IRechargable() = default;

    virtual void Empty() = 0;
    // With no bullets left, back to the weapon's recharge amount; otherwise set to it.
    virtual void Recharge() = 0;
    virtual void Recharge(int amount) = 0;
    // Takes the bullet template, then at least `amount` bullets.
    virtual void Recharge(std::shared_ptr<const Engine::Template> prefab, int amount) = 0;
    virtual void AddAmmo(int amount) = 0;
    virtual Engine::Event<>& CanBeFilled() = 0;
};

}  // namespace Zundrel::Game::Interaction::Weapons
