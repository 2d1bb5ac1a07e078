#pragma once

#include <memory>
#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Engine {
class SceneObject;
class Template;
class Transform;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Interaction::Collectables {

// A pick-up taken by touching it.
class ICollectable {
public:
    virtual ~ICollectable() = default;
    virtual Engine::SceneObject& GameObject() const = 0;
    // The name templates are looked up by, and the name of the pool it returns to.
    virtual const std::string& CollectableName() const = 0;
    virtual const std::string& CollectableID() const = 0;
    virtual int Amount() const = 0;
    virtual Engine::Transform& Transform() const = 0;
    virtual Engine::Event<ICollectable*>& OnCollect() = 0;
    // Nothing while the player cannot move; else raises OnCollect, recycles when set to, runs its reactions.
    virtual void Collect() = 0;
    virtual void SetAmount(int amount) = 0;
};

// Markers that let listeners tell the kinds of collectable apart.
class ICollectableExp {
public:
    virtual ~ICollectableExp() = default;
};
class ICollectablePrize {
public:
    virtual ~ICollectablePrize() = default;
};
class ICollectablePuzzle {
public:
    virtual ~ICollectablePuzzle() = default;
};

// The collectable templates of a level, by name.
class ICollectablesProvider {
public:
    virtual ~ICollectablesProvider() = default;
    // The first template whose collectable has that exact name; null when none has it.
    virtual std::shared_ptr<const Engine::Template> GetCollectable(const std::string& cName) = 0;
};

}  // namespace Zundrel::Game::Interaction::Collectables
