#include "engine/scene/SceneData.h"

#include <algorithm>

#include "engine/core/JsonFailure.h"
#include "engine/core/JsonText.h"
#include "engine/core/Layers.h"

namespace Zundrel::Engine {

namespace {

// "[3]"; built by appending, as "[" + text trips a false -Wrestrict in GCC 12 at -O3.
std::string Bracketed(size_t index) {
    std::string text = "[";
    text += std::to_string(index);
    text += ']';
    return text;
}

struct RawObject {
    SceneObjectEntry entry;
    int64_t parentId = 0;
    std::string label;             // how errors name the object
    std::vector<size_t> children;  // raw indices, file order
};

void ReadLayer(int& layer, const Json& j, const ReadContext& c) {
    if (j.is_string()) {
        layer = Layers::NameToLayer(j.get_ref<const std::string&>());
        if (layer < 0) {
            c.Fail("unknown layer name '" + j.get<std::string>() + "'");
        }
        return;
    }
    if (!j.is_number_integer() || j.get<int64_t>() < 0 || j.get<int64_t>() >= Layers::kCount) {
        c.Fail("expected a layer name or a number from 0 to " + std::to_string(Layers::kCount - 1));
    }
    layer = j.get<int>();
}

void ReadComponents(std::vector<SceneComponentEntry>& out, const Json& list, ReadContext c,
                    const TypeRegistry& types) {
    if (!list.is_array()) {
        c.Fail("expected a list of components");
    }
    out.reserve(list.size());
    for (size_t k = 0; k < list.size(); ++k) {
        const Json& entry = list[k];
        // Contexts are built only where a value is read or refused: a scene has many components.
        auto at = [&] { return c.Nested(Bracketed(k)); };
        if (!entry.is_object()) {
            at().Fail("expected an object");
        }
        SceneComponentEntry component;
        const auto type = entry.find("type");
        if (type == entry.end() || !type->is_string()) {
            at().Nested(".type").Fail("expected a component type name");
        }
        component.type = types.FindComponent(type->get_ref<const std::string&>());
        if (component.type == nullptr) {
            at().Nested(".type").Fail("unknown component type '" + type->get<std::string>() + "'");
        }
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& name = it.key();
            if (name == "type") {
                continue;
            }
            if (name == "enabled") {
                FieldCodec<bool>::Read(component.enabled, it.value(), at().Nested("." + name));
            } else if (name == "fields") {
                if (!it.value().is_object()) {
                    at().Nested("." + name).Fail("expected an object of fields");
                }
                component.fields = &it.value();
            } else {
                at().Nested("." + name).Fail("unknown key (expected type, enabled or fields)");
            }
        }
        out.push_back(component);
    }
}

RawObject ReadObject(const Json& j, size_t index, const std::string& file, const TypeRegistry& types) {
    RawObject raw;
    raw.label = "objects" + Bracketed(index);
    ReadContext c{file, raw.label, "", nullptr};
    if (!j.is_object()) {
        c.Fail("expected an object");
    }
    SceneObjectEntry& e = raw.entry;
    if (const auto name = j.find("name"); name != j.end()) {
        c.field = "name";
        FieldCodec<std::string>::Read(e.name, *name, c);
        if (!e.name.empty()) {
            raw.label = e.name;
            c.object = e.name;
        }
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const Json& v = it.value();
        c.field = key;
        if (key == "id") {
            FieldCodec<int64_t>::Read(e.id, v, c);
            if (e.id <= 0) {
                c.Fail("ids are whole numbers above 0");
            }
        } else if (key == "name") {
            continue;
        } else if (key == "tag") {
            FieldCodec<std::string>::Read(e.tag, v, c);
        } else if (key == "layer") {
            ReadLayer(e.layer, v, c);
        } else if (key == "active") {
            FieldCodec<bool>::Read(e.active, v, c);
        } else if (key == "static") {
            FieldCodec<bool>::Read(e.isStatic, v, c);
        } else if (key == "parent") {
            if (!v.is_null()) {
                FieldCodec<int64_t>::Read(raw.parentId, v, c);
                if (raw.parentId < 0) {
                    c.Fail("expected the id of the parent object, or 0 for none");
                }
            }
        } else if (key == "position") {
            FieldCodec<Vector3>::Read(e.position, v, c);
        } else if (key == "rotation") {
            FieldCodec<Quaternion>::Read(e.rotation, v, c);
        } else if (key == "scale") {
            FieldCodec<Vector3>::Read(e.scale, v, c);
        } else if (key == "components") {
            ReadComponents(e.components, v, c, types);
        } else {
            c.Fail("unknown key");
        }
    }
    if (!j.contains("id")) {
        c.field = "id";
        c.Fail("every object needs an id");
    }
    return raw;
}

}  // namespace

std::shared_ptr<const SceneData> SceneData::Parse(Json document, std::string file,
                                                  const TypeRegistry& types) {
    auto data = std::make_shared<SceneData>();
    data->file_ = std::move(file);
    data->document_ = std::make_unique<Json>(std::move(document));
    const std::string& name = data->file_;
    const Json& doc = *data->document_;

    ReadContext top{name, "", "", nullptr};
    if (!doc.is_object()) {
        top.Fail("expected an object holding an \"objects\" list");
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() != "objects") {
            ReadContext{name, "", it.key(), nullptr}.Fail("unknown key");
        }
    }
    const auto list = doc.find("objects");
    if (list == doc.end() || !list->is_array()) {
        ReadContext{name, "", "objects", nullptr}.Fail("expected a list of objects");
    }

    std::vector<RawObject> raw;
    raw.reserve(list->size());
    std::unordered_map<int64_t, size_t> rawById;
    rawById.reserve(list->size());
    for (size_t i = 0; i < list->size(); ++i) {
        raw.push_back(ReadObject((*list)[i], i, name, types));
        const auto [at, added] = rawById.emplace(raw.back().entry.id, i);
        if (!added) {
            ReadContext{name, raw.back().label, "id", nullptr}.Fail(
                "duplicate id " + std::to_string(raw.back().entry.id) + " (also used by '" +
                raw[at->second].label + "')");
        }
    }

    std::vector<size_t> rawRoots;
    for (size_t i = 0; i < raw.size(); ++i) {
        const int64_t parentId = raw[i].parentId;
        if (parentId == 0) {
            rawRoots.push_back(i);
            continue;
        }
        auto c = [&] { return ReadContext{name, raw[i].label, "parent", nullptr}; };
        if (parentId == raw[i].entry.id) {
            c().Fail("an object cannot be its own parent");
        }
        const auto parent = rawById.find(parentId);
        if (parent == rawById.end()) {
            c().Fail("no object with id " + std::to_string(parentId) + " in the file");
        }
        raw[parent->second].children.push_back(i);
    }

    // Hierarchy order; whatever the walk from the roots does not reach sits on a parent loop.
    std::vector<size_t> order;
    order.reserve(raw.size());
    std::vector<size_t> stack(rawRoots.rbegin(), rawRoots.rend());
    std::vector<size_t> newIndex(raw.size(), SceneObjectEntry::kNoParent);
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        newIndex[i] = order.size();
        order.push_back(i);
        const auto& children = raw[i].children;
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            stack.push_back(*it);
        }
    }
    if (order.size() != raw.size()) {
        for (size_t i = 0; i < raw.size(); ++i) {
            if (newIndex[i] == SceneObjectEntry::kNoParent) {
                ReadContext{name, raw[i].label, "parent", nullptr}.Fail(
                    "the parent chain loops back to this object");
            }
        }
    }

    data->objects_.reserve(raw.size());
    data->indexById_.reserve(raw.size());
    for (size_t i : order) {
        SceneObjectEntry entry = std::move(raw[i].entry);
        entry.parent =
            raw[i].parentId == 0 ? SceneObjectEntry::kNoParent : newIndex[rawById[raw[i].parentId]];
        if (entry.parent == SceneObjectEntry::kNoParent) {
            data->roots_.push_back(data->objects_.size());
        }
        data->indexById_.emplace(entry.id, data->objects_.size());
        data->objects_.push_back(std::move(entry));
    }
    // A parent comes before its children, so walking backwards sums every subtree before its parent.
    std::vector<size_t> size(data->objects_.size(), 1);
    for (size_t i = data->objects_.size(); i-- > 0;) {
        const size_t parent = data->objects_[i].parent;
        if (parent != SceneObjectEntry::kNoParent) {
            size[parent] += size[i];
        }
        data->objects_[i].subtreeEnd = i + size[i];
    }
    return data;
}

std::shared_ptr<const SceneData> SceneData::ParseText(std::string_view text, std::string file,
                                                      const TypeRegistry& types) {
    Json document;
    try {
        document = ParseJsonText(text);
    } catch (const Json::exception& e) {
        // Any failure of the library, a number out of range as much as a missing brace.
        throw LoadError(std::move(file), "", "", "malformed JSON: " + JsonFailureText(e, text));
    }
    return Parse(std::move(document), std::move(file), types);
}

size_t SceneData::IndexOf(int64_t id) const {
    const auto it = indexById_.find(id);
    return it != indexById_.end() ? it->second : SceneObjectEntry::kNoParent;
}

std::string SceneNameFromPath(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace Zundrel::Engine
