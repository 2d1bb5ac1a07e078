#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/TypeRegistry.h"

namespace Zundrel::Engine {

// One component of an object in a scene file: its type and the raw fields, read when built.
struct SceneComponentEntry {
    const ComponentType* type = nullptr;
    bool enabled = true;
    const Json* fields = nullptr;  // the entry's "fields" object inside the document; null when absent
};

// One object of a scene file, checked and with its transform read.
struct SceneObjectEntry {
    static constexpr size_t kNoParent = static_cast<size_t>(-1);

    int64_t id = 0;
    std::string name = "Object";
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    bool isStatic = false;
    size_t parent = kNoParent;  // index in SceneData::objects()
    Vector3 position{0.0f};
    Quaternion rotation = glm::identity<Quaternion>();
    Vector3 scale{1.0f};
    std::vector<SceneComponentEntry> components;
    size_t subtreeEnd = 0;  // objects()[i .. subtreeEnd) is the object and everything below it
};

// A parsed scene-format file (a scene or a template): the structure is checked once here (ids, parents,
// transforms, component types); component fields stay JSON until the objects are built.
class SceneData {
public:
    ~SceneData();  // frees the document children first: faster on big scenes

    // Throws LoadError naming the file, the object and the field.
    static std::shared_ptr<const SceneData> Parse(Json document, std::string file, const TypeRegistry& types);
    static std::shared_ptr<const SceneData> ParseText(std::string_view text, std::string file,
                                                      const TypeRegistry& types);

    const std::string& file() const { return file_; }
    // Every object in hierarchy order (preorder, roots in file order): parents before their children.
    const std::vector<SceneObjectEntry>& objects() const { return objects_; }
    const std::vector<size_t>& roots() const { return roots_; }
    // Index in objects() of the object with that file id; kNoParent when there is none.
    size_t IndexOf(int64_t id) const;

private:
    std::string file_;
    std::unique_ptr<Json> document_;  // owns what SceneComponentEntry::fields point into
    std::vector<SceneObjectEntry> objects_;
    std::vector<size_t> roots_;
    std::unordered_map<int64_t, size_t> indexById_;
};

// "scenes/Menu.scene.json" -> "Menu": the file name up to its first dot.
std::string SceneNameFromPath(std::string_view path);

}  // namespace Zundrel::Engine
