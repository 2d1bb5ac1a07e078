/*
 * Loads data assets and templates from JSON files and shares them through a cache. Load normalises
 * the path, tries the cache, marks the path as being read, and parses the file; a top-level
 * "objects" key makes it a template, anything else goes to LoadDataAsset. That runs the type's
 * reader, which asks AssetResolver for referenced assets and so re-enters Load, with loading_
 * stopping loops. Only finished assets enter the cache, so a failed file is read again at the next
 * request.
 */
#include "engine/scene/AssetDatabase.h"

#include "engine/core/DataPath.h"
#include "engine/core/JsonFailure.h"
#include "engine/core/JsonText.h"
#include "engine/storage/Files.h"

namespace Zundrel::Engine {

namespace {

// Reads a data asset's fields: other assets come from the database, object references are refused.
class AssetResolver final : public ReferenceResolver {
public:
    explicit AssetResolver(AssetDatabase& database) : database_(database) {}

    // The message is stored as well as thrown, because LoadDataAsset sees only a general exception
    // and uses the stored text to tell this case from others.
    void ResolveObject(int64_t fileId, std::function<void(SceneObject&)>) override {
        objectFailure =
            "object references are not allowed in data assets (found id " + std::to_string(fileId) + ")";
        throw std::runtime_error(objectFailure);
    }
    std::shared_ptr<const Asset> LoadAsset(std::string_view path) override {
        // A null return makes the field's reader fail naming the field; the reason is put back after.
        try {
            return database_.Load(path);
        } catch (const LoadError& e) {
            assetFailure = "asset '" + std::string(path) + "' could not be loaded: " + e.what();
            return nullptr;
        }
    }

    // Both messages stay empty until the matching failure happens; LoadDataAsset tests for that
    // after the reader has thrown.
    std::string assetFailure;
    std::string objectFailure;

private:
    AssetDatabase& database_;
};

}  // namespace

AssetDatabase::AssetDatabase(std::filesystem::path dataFolder, const TypeRegistry& types)
    : dataFolder_(std::move(dataFolder)), types_(types) {}

// The result is the cache key, so different spellings of one path must come out equal.
// generic_string gives forward slashes on every platform.
std::string AssetDatabase::NormalizePath(std::string_view path) const {
    const std::optional<std::filesystem::path> p = DataRelativePath(path);
    if (!p) {
        throw LoadError(std::string(path), "", "",
                        "asset paths are relative to the data folder and stay inside it");
    }
    return p->generic_string();
}

Json AssetDatabase::ReadJson(std::string_view path) const {
    const std::string name = NormalizePath(path);
    // Read at its size in one go: a level file is megabytes.
    const Result<std::string> content = Files::ReadAllText(dataFolder_ / name);
    if (!content) {
        throw LoadError(name, "", "", "cannot open the file (looked in " + dataFolder_.string() + ")");
    }
    try {
        return ParseJsonText(content.Value());
    } catch (const Json::exception& e) {
        throw LoadError(name, "", "", "malformed JSON: " + JsonFailureText(e, content.Value()));
    }
}

std::shared_ptr<const SceneData> AssetDatabase::LoadSceneData(std::string_view path) const {
    const std::string name = NormalizePath(path);
    return SceneData::Parse(ReadJson(name), name, types_);
}

std::shared_ptr<const Asset> AssetDatabase::Load(std::string_view path) {
    const std::string name = NormalizePath(path);
    if (const auto hit = cache_.find(name); hit != cache_.end()) {
        return hit->second;
    }
    // If A refers to B and B back to A, loading A marks A, then B, and B's request for A finds the
    // mark and throws here instead of recursing without end.
    if (!loading_.insert(name).second) {
        throw LoadError(name, "", "", "the asset refers back to itself through its fields");
    }
    // Clears the mark on exceptions too; otherwise a file that failed once would be reported as a
    // loop the next time. It refers to name, which is declared earlier and so destroyed later.
    struct Unmark {
        std::unordered_set<std::string>& set;
        const std::string& key;
        ~Unmark() { set.erase(key); }
    } unmark{loading_, name};

    Json document = ReadJson(name);
    std::shared_ptr<const Asset> asset;
    if (document.is_object() && document.contains("objects")) {
        asset = std::make_shared<const Template>(SceneData::Parse(std::move(document), name, types_));
    } else {
        asset = LoadDataAsset(document, name);
    }
    // Nested loads may have added entries since the lookup above, so no iterator is kept across
    // them and the entry is inserted afresh.
    cache_.emplace(name, asset);
    return asset;
}

std::shared_ptr<const Asset> AssetDatabase::LoadDataAsset(const Json& document, const std::string& path) {
    if (!document.is_object()) {
        throw LoadError(path, "", "", "expected {\"type\": ..., \"fields\": {...}} or a template");
    }
    // Unknown keys are refused so that a misspelt "fields" fails instead of silently leaving
    // defaults.
    for (auto it = document.begin(); it != document.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields") {
            throw LoadError(path, "", it.key(), "unknown key (expected type and fields)");
        }
    }
    const auto type = document.find("type");
    if (type == document.end() || !type->is_string()) {
        throw LoadError(path, "", "type", "expected the asset's type name");
    }
    const AssetType* assetType = types_.FindAsset(type->get_ref<const std::string&>());
    if (assetType == nullptr) {
        throw LoadError(path, "", "type", "unknown asset type '" + type->get<std::string>() + "'");
    }
    // Gives the reference below something to bind to when the file has no fields; the reader then
    // runs on an empty object.
    static const Json kNoFields = Json::object();
    const auto found = document.find("fields");
    const Json& fields = found != document.end() ? *found : kNoFields;
    if (!fields.is_object()) {
        throw LoadError(path, "", "fields", "expected an object of fields");
    }

    std::shared_ptr<Asset> asset = assetType->create();
    asset->path = path;
    AssetResolver resolver(*this);
    const ReadContext context{path, "", "", &resolver};
    try {
        assetType->read(*asset, fields, context);
    } catch (const LoadError& e) {
        // The reader knows which field failed, the resolver knows why: the new error joins the
        // reader's file, object and field with the resolver's reason.
        if (!resolver.assetFailure.empty()) {
            throw LoadError(e.file, e.object, e.field, resolver.assetFailure);
        }
        throw;
    } catch (const std::exception& e) {
        // No object reference was involved, so the exception's own text is reported without a
        // field.
        if (resolver.objectFailure.empty()) {
            throw LoadError(path, "", "", e.what());
        }
        // The reader does not pass the field to the resolver; find it by reading the fields one by one.
        std::string field;
        // Each field is read alone into a scratch asset with a fresh resolver, and the first one
        // to set objectFailure is the culprit. Other exceptions are ignored, since only the
        // reference error is being traced. With fields a, b and c and the reference in b, a
        // passes, b is named and c is never tried.
        for (auto it = fields.begin(); it != fields.end() && field.empty(); ++it) {
            AssetResolver probe(*this);
            std::shared_ptr<Asset> scratch = assetType->create();
            try {
                assetType->read(*scratch, Json::object({{it.key(), it.value()}}), {path, "", "", &probe});
            } catch (...) {
                if (!probe.objectFailure.empty()) {
                    field = it.key();
                }
            }
        }
        throw LoadError(path, "", field, resolver.objectFailure);
    }
    return asset;
}

}  // namespace Zundrel::Engine
