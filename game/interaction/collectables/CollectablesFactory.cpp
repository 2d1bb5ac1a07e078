/*
 * Finds collectable templates by name and turns spawn requests into pooled, placed objects. A
 * request's name leads through the provider to a template, the template's root gives the pool
 * name, and the pool service supplies the object. Names are read from the template's stored
 * fields, so no template has to be instantiated for a lookup.
 */
#include "game/interaction/collectables/CollectablesFactory.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Interaction::Collectables {

namespace {

// The string field `field` of the first root component of the template that is an I.
template <class I>
std::string RootFieldOf(const Engine::Template& source, const char* field) {
    const Engine::SceneObjectEntry& root = source.data().objects()[source.rootIndex()];
    for (const Engine::SceneComponentEntry& entry : root.components) {
        if (entry.type == nullptr) {
            continue;
        }
        // A throwaway instance tells what the type is; templates name types, not interfaces.
        const std::unique_ptr<Engine::Component> probe = entry.type->create();
        if (dynamic_cast<I*>(probe.get()) == nullptr) {
            continue;
        }
        if (entry.fields == nullptr) {
            return {};
        }
        const auto it = entry.fields->find(field);
        return it != entry.fields->end() && it->is_string() ? it->template get<std::string>() : std::string();
    }
    return {};
}

}  // namespace

std::string CollectableNameOf(const Engine::Template& source) {
    return RootFieldOf<ICollectable>(source, "collectableName");
}

std::string PoolNameOf(const Engine::Template& source) {
    return RootFieldOf<Spawn::Pooling::IPoolable>(source, "poolName");
}

std::shared_ptr<const Engine::Template> CollectablesProvider::GetCollectable(const std::string& cName) {
    // Null references are skipped, and with duplicate names the earliest in the list wins.
    for (const Engine::AssetRef<Engine::Template>& source : collectables) {
        if (source != nullptr && CollectableNameOf(*source) == cName) {
            return source;
        }
    }
    return nullptr;
}

std::shared_ptr<const Engine::Template> CollectablesFactory::GetCollectable(const std::string& name) {
    // An unset provider gives null, the same answer as an unknown name.
    CollectablesProvider* templates = provider.Get();
    return templates != nullptr ? templates->GetCollectable(name) : nullptr;
}

std::vector<ICollectable*> CollectablesFactory::Populate(const std::vector<CollectableSpawnData>& spawnData) {
    std::vector<ICollectable*> spawned;
    // A successful lookup is kept for later calls; a failed one is tried again at the next
    // Populate.
    if (poolService == nullptr && container_ != nullptr) {
        poolService = container_->TryResolve<Spawn::Pooling::IPoolService>();
    }
    if (poolService == nullptr) {
        Engine::Log::Error("CollectablesFactory on '" + gameObject().name +
                           "': no pool service; nothing spawned");
        return spawned;
    }
    // Entries that cannot be served are skipped, so the result may be shorter than the request.
    // With three entries and an unknown second name, two collectables return, and index 1 holds
    // the third entry's. Do not pair the lists by index.
    for (const CollectableSpawnData& entry : spawnData) {
        const std::shared_ptr<const Engine::Template> source = GetCollectable(entry.collectableName);
        if (source == nullptr) {
            continue;
        }
        Spawn::Pooling::IPoolable* element = poolService->Spawn(PoolNameOf(*source));
        if (element == nullptr) {
            continue;
        }
        Engine::SceneObject& object = element->GameObject();
        auto* collectable = object.GetComponent<ICollectable>();
        if (collectable == nullptr) {
            Engine::Log::Error("CollectablesFactory: the pooled '" + object.name +
                               "' carries no collectable");
            continue;
        }
        object.transform().SetPosition(entry.position);
        // Pooled objects are reused, so the amount is written on each spawn and replaces what the
        // last use left.
        collectable->SetAmount(entry.amount);
        if (entry.parent != nullptr) {
            object.transform().SetParent(entry.parent, true);
        }
        spawned.push_back(collectable);
    }
    return spawned;
}

}  // namespace Zundrel::Game::Interaction::Collectables
