#pragma once

#include <memory>
#include <string>

namespace Zundrel::Engine {
class Template;
}

namespace Zundrel::Game::Interaction::Collectables {

// The collectables a level can make, by name.
class ICollectablesFactory {
public:
    virtual ~ICollectablesFactory() = default;
    // The template of the collectable registered under that name; null when none is.
    virtual std::shared_ptr<const Engine::Template> GetCollectable(const std::string& name) = 0;
};

}  // namespace Zundrel::Game::Interaction::Collectables
