#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/Template.h"

namespace Zundrel::Engine {

// The files of one data folder: data assets ({"type": ..., "fields": {...}}) and templates (the scene
// format), loaded by path relative to the folder, cached and shared. Scenes are read fresh each time.
// Every failure is a LoadError naming the file and field. Register it with world.Set<AssetDatabase>
// so instantiation finds it.
class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path dataFolder,
                           const TypeRegistry& types = TypeRegistry::Default());
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::filesystem::path& dataFolder() const { return dataFolder_; }
    const TypeRegistry& types() const { return types_; }

    // A data asset or a template, whichever the file holds.
    std::shared_ptr<const Asset> Load(std::string_view path);
    template <class T>
    std::shared_ptr<const T> Load(std::string_view path) {
        auto asset = std::dynamic_pointer_cast<const T>(Load(path));
        if (asset == nullptr) {
            throw LoadError(std::string(path), "", "",
                            "the file does not hold an asset of the expected type");
        }
        return asset;
    }
    std::shared_ptr<const Template> LoadTemplate(std::string_view path) { return Load<Template>(path); }
    std::shared_ptr<const SceneData> LoadSceneData(std::string_view path) const;

    // The file parsed as JSON.
    Json ReadJson(std::string_view path) const;
    // The path in normal form ("a/./b" -> "a/b"); paths that leave the folder are refused.
    std::string NormalizePath(std::string_view path) const;

    // Forgets every cached asset (those still referenced stay alive with their holders).
    void Clear() { cache_.clear(); }
    size_t cachedCount() const { return cache_.size(); }

private:
    std::shared_ptr<const Asset> LoadDataAsset(const Json& document, const std::string& path);

    std::filesystem::path dataFolder_;
    const TypeRegistry& types_;
    std::unordered_map<std::string, std::shared_ptr<const Asset>> cache_;  // by normalised path
    std::unordered_set<std::string> loading_;  // assets being read, to refuse loops of references
};

}  // namespace Zundrel::Engine
