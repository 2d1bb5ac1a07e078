#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"
#include "game/flow/interface/IPoolService.h"
#include "game/interaction/interface/ICollectable.h"
#include "game/interaction/interface/ICollectablesFactory.h"

namespace Zundrel::Game::Interaction::Collectables {

// The level's collectable templates; each is found by the name its collectable carries.
class CollectablesProvider : public Engine::Component, public ICollectablesProvider {
public:
    std::vector<Engine::AssetRef<Engine::Template>> collectables;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("collectables", &CollectablesProvider::collectables);
    }

    std::shared_ptr<const Engine::Template> GetCollectable(const std::string& cName) override;
};

// Makes collectables from their pools and lays them out where a level script asks.
class CollectablesFactory : public Engine::Component, public ICollectablesFactory {
public:
    Engine::Ref<CollectablesProvider> provider;
    // Looked up in the container at the first Populate when not set: the pools' spawner is given this
    // factory, so the two cannot be made one from the other.
    Spawn::Pooling::IPoolService* poolService = nullptr;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("provider", &CollectablesFactory::provider);
    }
    void Inject(Engine::Container* container) { container_ = container; }

    std::vector<ICollectable*> Populate(const std::vector<CollectableSpawnData>& spawnData) override;
    std::shared_ptr<const Engine::Template> GetCollectable(const std::string& name) override;

private:
    Engine::Container* container_ = nullptr;
};

// The collectableName written on the template root's collectable; empty when it has none.
std::string CollectableNameOf(const Engine::Template& source);
// The pool name written on the template root's poolable; empty when it has none.
std::string PoolNameOf(const Engine::Template& source);

}  // namespace Zundrel::Game::Interaction::Collectables
