#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Zundrel::Engine {
class Template;
class Transform;
}  // namespace Zundrel::Engine

namespace Zundrel::Game::Interaction::Collectables {

class ICollectable;

// One collectable to lay out: which, how much, where, and under what (null: at the top).
struct CollectableSpawnData {
    std::string collectableName;
    int amount = 0;
    Engine::Vector3 position{0.0f};
    Engine::Transform* parent = nullptr;
};

// The collectables a level can make, by name.
class ICollectablesFactory {
public:
    virtual ~ICollectablesFactory() = default;
    // Takes each entry's collectable from its pool, in order, placed and given its amount; entries whose
    // name has no template are skipped.
    virtual std::vector<ICollectable*> Populate(const std::vector<CollectableSpawnData>& spawnData) = 0;
    // The template of the collectable registered under that name; null when none is.
    virtual std::shared_ptr<const Engine::Template> GetCollectable(const std::string& name) = 0;
};

}  // namespace Zundrel::Game::Interaction::Collectables
