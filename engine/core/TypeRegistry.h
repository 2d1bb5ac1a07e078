#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// A component type that scene files can name.
struct ComponentType {
    std::string name;
    std::type_index type;
    std::unique_ptr<Component> (*create)();
    uint8_t callbacks;
    const std::vector<FieldInfo>* fields;
};

// A data-asset type that asset files can name.
struct AssetType {
    std::string name;
    std::type_index type;
    std::shared_ptr<Asset> (*create)();
    // Reads the asset's fields from its file's "fields" object.
    void (*read)(Asset& asset, const Json& fields, const ReadContext& context);
    void (*write)(const Asset& asset, Json& fields, const WriteContext& context);
};

// Names of component and asset types for the loaders. Each module registers its types once
// (RegisterXComponents(TypeRegistry&)); the runner and tests call those registration functions.
class TypeRegistry {
public:
    // The registry the runner and the loaders use unless given another.
    static TypeRegistry& Default();

    template <class T>
    void RegisterComponent(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        AddComponent(ComponentType{std::move(name), std::type_index(typeid(T)),
                                   [] { return std::unique_ptr<Component>(std::make_unique<T>()); },
                                   Component::CallbacksOf<T>(), &FieldsOf<T>()});
    }
    template <class T>
    void RegisterAsset(std::string name) {
        static_assert(std::is_base_of_v<Asset, T>);
        AddAsset(AssetType{
            std::move(name), std::type_index(typeid(T)),
            [] { return std::shared_ptr<Asset>(std::make_shared<T>()); },
            [](Asset& a, const Json& j, const ReadContext& c) { ReadRecord(static_cast<T&>(a), j, c); },
            [](const Asset& a, Json& j, const WriteContext& c) {
                j = WriteRecord(static_cast<const T&>(a), c);
            }});
    }

    const ComponentType* FindComponent(std::string_view name) const;
    const ComponentType* FindComponent(std::type_index type) const;
    const AssetType* FindAsset(std::string_view name) const;
    const AssetType* FindAsset(std::type_index type) const;

private:
    void AddComponent(ComponentType type);
    void AddAsset(AssetType type);

    std::vector<std::unique_ptr<ComponentType>> components_;
    std::unordered_map<std::string, ComponentType*> componentsByName_;
    std::unordered_map<std::type_index, ComponentType*> componentsByType_;
    std::vector<std::unique_ptr<AssetType>> assets_;
    std::unordered_map<std::string, AssetType*> assetsByName_;
    std::unordered_map<std::type_index, AssetType*> assetsByType_;
};

}  // namespace Zundrel::Engine
