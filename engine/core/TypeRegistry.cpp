/*
 * Stores type descriptions for lookup by name or by C++ type, with null for an unknown one.
 * Vectors own the entries through unique_ptr, so the raw pointers in both maps stay valid while
 * the vectors grow.
 */
#include "engine/core/TypeRegistry.h"

namespace Zundrel::Engine {

TypeRegistry& TypeRegistry::Default() {
    static TypeRegistry registry;
    return registry;
}

void TypeRegistry::AddComponent(ComponentType type) {
    // Registering twice (two tests, two runners) keeps the first entry.
    if (componentsByName_.count(type.name) != 0) {
        return;
    }
    components_.push_back(std::make_unique<ComponentType>(std::move(type)));
    ComponentType* t = components_.back().get();
    // Reads the name from the stored entry, since the argument has been moved from.
    componentsByName_[t->name] = t;
    // emplace keeps an existing entry: a type registered under two names is found by both, but
    // lookup by type returns the first.
    componentsByType_.emplace(t->type, t);
}

void TypeRegistry::AddAsset(AssetType type) {
    if (assetsByName_.count(type.name) != 0) {
        return;
    }
    assets_.push_back(std::make_unique<AssetType>(std::move(type)));
    AssetType* t = assets_.back().get();
    assetsByName_[t->name] = t;
    assetsByType_.emplace(t->type, t);
}

const ComponentType* TypeRegistry::FindComponent(std::string_view name) const {
    // The map is keyed by std::string with the default hash, so the view has to be copied into
    // one.
    auto it = componentsByName_.find(std::string(name));
    return it != componentsByName_.end() ? it->second : nullptr;
}

const ComponentType* TypeRegistry::FindComponent(std::type_index type) const {
    auto it = componentsByType_.find(type);
    return it != componentsByType_.end() ? it->second : nullptr;
}

const AssetType* TypeRegistry::FindAsset(std::string_view name) const {
    auto it = assetsByName_.find(std::string(name));
    return it != assetsByName_.end() ? it->second : nullptr;
}

const AssetType* TypeRegistry::FindAsset(std::type_index type) const {
    auto it = assetsByType_.find(type);
    return it != assetsByType_.end() ? it->second : nullptr;
}

}  // namespace Zundrel::Engine
