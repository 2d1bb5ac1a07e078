/*
 * Turns a scene document into a flat list of objects in hierarchy order, where a parent comes
 * before its children and each subtree is one unbroken range. Parse reads objects in file order,
 * resolves parent ids to positions, groups children by parent, walks the tree from the roots, then
 * moves the entries into that order and rewrites the indices. The resulting SceneData owns the
 * JSON document, because component entries point into it. Code after a Fail call relies on it not
 * returning.
 */
#include "engine/scene/SceneData.h"

#include <algorithm>
#include <string_view>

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

// An object as read, at its place in the file. Its parent can stand later in the file, so links
// are settled only once all objects are read.
struct RawObject {
    SceneObjectEntry entry;
    // 0 means no parent, whether the key is absent, null or 0; this is why object ids must be
    // above 0.
    int64_t parentId = 0;
    size_t parentRaw = SceneObjectEntry::kNoParent;  // raw index of the parent
    bool named = false;                              // has a non-empty name, which errors use
};

// The member `key` of an object, or null: a scan with view compares (a scene's objects have few keys,
// and the library's find compares through std::string).
const Json* FindMember(const Json& object, std::string_view key) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::string_view(it.key()) == key) {
            return &it.value();
        }
    }
    return nullptr;
}

// How errors name an object: its name, or its place in the file when it has none.
std::string LabelOf(const RawObject& raw, size_t index) {
    // An unnamed fourth object is called objects[3].
    return raw.named ? raw.entry.name : "objects" + Bracketed(index);
}

void ReadLayer(int& layer, const Json& j, const ReadContext& c) {
    if (j.is_string()) {
        layer = Layers::NameToLayer(j.get_ref<const std::string&>());
        if (layer < 0) {
            c.Fail("unknown layer name '" + j.get<std::string>() + "'");
        }
        return;
    }
    // The range is checked at 64 bits before narrowing to int; checked afterwards, 4294967296
    // could already have turned into 0 and passed.
    if (!j.is_number_integer() || j.get<int64_t>() < 0 || j.get<int64_t>() >= Layers::kCount) {
        c.Fail("expected a layer name or a number from 0 to " + std::to_string(Layers::kCount - 1));
    }
    layer = j.get<int>();
}

void ReadComponents(std::vector<SceneComponentEntry>& out, const Json& list, const ReadContext& c,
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
        // The type is looked up before the other keys are walked, so a bad type is reported first
        // wherever it stands in the object.
        const Json* type = FindMember(entry, "type");
        if (type == nullptr || !type->is_string()) {
            at().Nested(".type").Fail("expected a component type name");
        }
        component.type = types.FindComponent(type->get_ref<const std::string&>());
        if (component.type == nullptr) {
            at().Nested(".type").Fail("unknown component type '" + type->get<std::string>() + "'");
        }
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string_view name = it.key();
            if (name == "type") {
                continue;
            }
            if (name == "enabled") {
                FieldCodec<bool>::Read(component.enabled, it.value(), at().Nested(".enabled"));
            } else if (name == "fields") {
                if (!it.value().is_object()) {
                    at().Nested(".fields").Fail("expected an object of fields");
                }
                // Points into the document instead of copying, so the document must neither change
                // nor move while entries exist. Only the shape is checked here, not the fields
                // against the component type.
                component.fields = &it.value();
            } else {
                at().Nested("." + it.key()).Fail("unknown key (expected type, enabled or fields)");
            }
        }
        out.push_back(component);
    }
}

// `c` is the parse's one context: its object and field are set here, its file stays.
void ReadObject(RawObject& raw, const Json& j, size_t index, ReadContext& c, const TypeRegistry& types) {
    // Errors use the place in the file until the name is known. Appending to the existing string
    // lets its memory be reused from object to object.
    c.object.assign("objects").append(Bracketed(index));
    c.field.clear();
    if (!j.is_object()) {
        c.Fail("expected an object");
    }
    SceneObjectEntry& e = raw.entry;
    // The name first, so that errors in keys before it name the object.
    if (const Json* name = FindMember(j, "name"); name != nullptr) {
        c.field = "name";
        FieldCodec<std::string>::Read(e.name, *name, c);
        if (!e.name.empty()) {
            raw.named = true;
            c.object = e.name;
        }
    }
    bool hasId = false;
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string_view key = it.key();
        const Json& v = it.value();
        // Set before the value is read, so a codec that fails through this context reports the
        // right key.
        c.field = key;
        if (key == "id") {
            hasId = true;
            FieldCodec<int64_t>::Read(e.id, v, c);
            if (e.id <= 0) {
                c.Fail("ids are whole numbers above 0");
            }
        } else if (key == "name") {
            // Already read before the loop.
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
            // An explicit null leaves parentId at 0, making the object a root.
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
    if (!hasId) {
        c.field = "id";
        c.Fail("every object needs an id");
    }
}

}  // namespace

std::shared_ptr<const SceneData> SceneData::Parse(Json document, std::string file,
                                                  const TypeRegistry& types) {
    auto data = std::make_shared<SceneData>();
    data->file_ = std::move(file);
    // The document moves to its final place on the heap before anything is read, so pointers taken
    // into it stay valid when the SceneData is handed out.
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

    // An empty list is valid: the loops below do nothing and the scene has no objects.
    const size_t count = list->size();
    std::vector<RawObject> raw(count);
    // Ids to raw indices while reading; to hierarchy indices once the order is known.
    std::unordered_map<int64_t, size_t> byId;
    byId.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        ReadObject(raw[i], (*list)[i], i, top, types);
        // emplace keeps the existing entry on a duplicate, so `at` leads to the first object with
        // that id and the error can name both.
        const auto [at, added] = byId.emplace(raw[i].entry.id, i);
        if (!added) {
            ReadContext{name, LabelOf(raw[i], i), "id", nullptr}.Fail(
                "duplicate id " + std::to_string(raw[i].entry.id) + " (also used by '" +
                LabelOf(raw[at->second], at->second) + "')");
        }
    }

    // Children of each object in file order, as ranges of one list.
    std::vector<size_t> rawRoots;
    // Holds counts first, shifted by one slot, and start positions after the running sum. Then the
    // children of p are children[firstChild[p]] up to, not including, children[firstChild[p + 1]].
    // If objects 1 and 2 are children of 0, the counts {0, 2, 0, 0} become {0, 2, 2, 2}.
    std::vector<size_t> firstChild(count + 1, 0);
    for (size_t i = 0; i < count; ++i) {
        const int64_t parentId = raw[i].parentId;
        if (parentId == 0) {
            rawRoots.push_back(i);
            continue;
        }
        auto c = [&] { return ReadContext{name, LabelOf(raw[i], i), "parent", nullptr}; };
        if (parentId == raw[i].entry.id) {
            c().Fail("an object cannot be its own parent");
        }
        const auto parent = byId.find(parentId);
        if (parent == byId.end()) {
            c().Fail("no object with id " + std::to_string(parentId) + " in the file");
        }
        // Ids are resolved in this second pass because byId has to hold the whole file first.
        raw[i].parentRaw = parent->second;
        ++firstChild[parent->second + 1];
    }
    for (size_t i = 0; i < count; ++i) {
        firstChild[i + 1] += firstChild[i];
    }
    std::vector<size_t> children(firstChild[count]);
    {
        // The next free slot for each parent. It is a copy because firstChild is needed unchanged
        // for the walk; going through i in rising order keeps siblings in file order.
        std::vector<size_t> filled(firstChild.begin(), firstChild.end() - 1);
        for (size_t i = 0; i < count; ++i) {
            if (raw[i].parentRaw != SceneObjectEntry::kNoParent) {
                children[filled[raw[i].parentRaw]++] = i;
            }
        }
    }

    // Hierarchy order; whatever the walk from the roots does not reach sits on a parent loop.
    std::vector<size_t> order;
    order.reserve(count);
    // A stack pops its last entry first, so roots go in reversed to come out in file order. Using
    // a vector rather than recursion keeps deep hierarchies off the call stack.
    std::vector<size_t> stack(rawRoots.rbegin(), rawRoots.rend());
    std::vector<size_t> newIndex(count, SceneObjectEntry::kNoParent);
    while (!stack.empty()) {
        const size_t i = stack.back();
        stack.pop_back();
        newIndex[i] = order.size();
        order.push_back(i);
        // Children are pushed last to first for the same reason. The test compares before it
        // decrements, so a range starting at 0 ends properly although k is unsigned.
        for (size_t k = firstChild[i + 1]; k-- > firstChild[i];) {
            stack.push_back(children[k]);
        }
    }
    // Members of a loop all have a parent, so none is a root and the walk never gets to them.
    if (order.size() != count) {
        for (size_t i = 0; i < count; ++i) {
            if (newIndex[i] == SceneObjectEntry::kNoParent) {
                ReadContext{name, LabelOf(raw[i], i), "parent", nullptr}.Fail(
                    "the parent chain loops back to this object");
            }
        }
    }

    data->objects_.reserve(count);
    for (size_t i : order) {
        const size_t parent = raw[i].parentRaw;
        // The raw entry's name is moved away here, so errors that use LabelOf have to be raised
        // before this point.
        data->objects_.push_back(std::move(raw[i].entry));
        SceneObjectEntry& entry = data->objects_.back();
        // Positions in the file become positions in objects_. The parent was visited earlier, so
        // its new index is known and smaller than this one's.
        entry.parent = parent == SceneObjectEntry::kNoParent ? SceneObjectEntry::kNoParent : newIndex[parent];
        if (entry.parent == SceneObjectEntry::kNoParent) {
            data->roots_.push_back(data->objects_.size() - 1);
        }
    }
    // The ids stay and only the positions change, so the map is updated in place and IndexOf
    // answers in hierarchy order.
    for (auto& [id, index] : byId) {
        index = newIndex[index];
    }
    data->indexById_ = std::move(byId);
    // A parent comes before its children, so walking backwards sums every subtree before its parent.
    std::vector<size_t> size(data->objects_.size(), 1);
    // By the time i is reached, its descendants, all at higher indices, have been added to
    // size[i]. subtreeEnd is one past the last descendant: for A holding B and D, with C under B,
    // the order A, B, C, D has sizes 4, 2, 1, 1 and ends 4, 3, 3, 4.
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

// The entries' fields pointers die with the document, so whoever reads them must hold on to the
// SceneData.
SceneData::~SceneData() {
    if (document_ != nullptr) {
        ReleaseJson(*document_);
    }
}

// An unknown id gives kNoParent, which callers must test for before indexing.
size_t SceneData::IndexOf(int64_t id) const {
    const auto it = indexById_.find(id);
    return it != indexById_.end() ? it->second : SceneObjectEntry::kNoParent;
}

// Cuts at the first dot, not the last: "levels/forest.scene.json" gives "forest". Only '/'
// separates folders, and a path ending in '/' gives an empty name.
std::string SceneNameFromPath(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace Zundrel::Engine
