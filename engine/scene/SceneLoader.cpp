/*
 * Turns parsed scene data into live objects, for whole scenes, template instances and copies of
 * live trees. Each path goes through SceneBuild::Create, where a Builder first creates the objects
 * and components dormant and then reads component fields, resolving object and asset references on
 * the way. The caller then runs the before-awake hook and finally Awaken, in that order. Until
 * Awaken the SceneBuild owns the objects: an exception or a dropped build destroys them. Errors
 * carry the file, object and field that the Builder tracks while it works.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <utility>

namespace Zundrel::Engine {

namespace {

// Fills in the objects of one build and resolves what their fields refer to.
class Builder final : public ReferenceResolver {
public:
    Builder(World& world, Scene& scene, const SceneData& data, const BuildOptions& options,
            std::vector<SceneObject*>& objects, std::vector<SceneObject*>& roots,
            std::vector<Ref<SceneObject>>& rootRefs)
        : world_(world),
          scene_(scene),
          data_(data),
          options_(options),
          objects_(objects),
          roots_(roots),
          rootRefs_(rootRefs) {
        const auto& entries = data_.objects();
        if (options_.onlySubtreeOf == BuildOptions::kAll) {
            begin_ = 0;
            end_ = entries.size();
        } else {
            // Hierarchy order keeps a subtree contiguous, so a range is enough to describe it.
            // With onlySubtreeOf 3 and that entry's subtreeEnd 6, entries 3, 4 and 5 are built and
            // land at 0, 1 and 2 in objects_. The at() throws if the index is past the end.
            begin_ = options_.onlySubtreeOf;
            end_ = entries.at(begin_).subtreeEnd;
        }
    }

    // Every object and component first, so fields can refer to any of them.
    void CreateObjects() {
        const auto& entries = data_.objects();
        objects_.reserve(end_ - begin_);
        for (size_t i = begin_; i < end_; ++i) {
            const SceneObjectEntry& e = entries[i];
            object_ = e.name;
            field_.clear();
            // A parent before begin_ lies outside the built subtree, so the object counts as a
            // root here even though it has a parent in the file. Building [3, 6), entry 3 with
            // parent 1 goes under options_.parent, while entry 4 with parent 3 goes under
            // objects_[0]. Parents precede children, so that slot is already filled.
            const bool isRoot = e.parent == SceneObjectEntry::kNoParent || e.parent < begin_;
            SceneObject* parent = isRoot ? options_.parent : objects_[e.parent - begin_];
            SceneObject& o = world_.CreateDormant(e.name, parent, scene_);
            objects_.push_back(&o);
            if (isRoot) {
                roots_.push_back(&o);
                rootRefs_.emplace_back(&o);
            }
            o.tag = e.tag;
            o.SetLayer(e.layer);
            o.isStatic = e.isStatic;
            o.fileId = e.id;
            o.SetActive(e.active);
            Transform& t = o.transform();
            t.SetLocalPosition(e.position);
            t.SetLocalRotation(e.rotation);
            t.SetLocalScale(e.scale);
            for (const SceneComponentEntry& c : e.components) {
                // Only for errors: a throw while the component is created or attached is reported
                // against its type name.
                field_ = c.type->name;
                Component& component = o.AttachComponent(c.type->create(), c.type->callbacks);
                component.SetEnabled(c.enabled);
            }
        }
    }

    // Must follow CreateObjects: it uses the objects by position, and a field may refer to an
    // object later in the file. Components are paired by index as well, so they have to stay in
    // the order in which the entry lists them.
    void ReadAllFields() {
        const auto& entries = data_.objects();
        for (size_t i = begin_; i < end_; ++i) {
            const SceneObjectEntry& e = entries[i];
            SceneObject& o = *objects_[i - begin_];
            object_ = e.name;
            for (size_t k = 0; k < e.components.size(); ++k) {
                ReadComponentFields(*o.components()[k], e.components[k]);
            }
        }
    }

    // Looks in the data first and in the externals only for ids the data does not have. An id that
    // is in the file but outside the built range is an error, not an external, because no object
    // was created for it in this build. On success the target is handed to `assign` at once; it is
    // still dormant, and its own fields may not have been read yet.
    void ResolveObject(int64_t fileId, std::function<void(SceneObject&)> assign) override {
        SceneObject* target = nullptr;
        const size_t index = data_.IndexOf(fileId);
        if (index != SceneObjectEntry::kNoParent) {
            if (index < begin_ || index >= end_) {
                Fail("object id " + std::to_string(fileId) +
                     " is outside the template root and its children");
            }
            target = objects_[index - begin_];
        } else if (options_.externals != nullptr) {
            if (const auto it = options_.externals->find(fileId); it != options_.externals->end()) {
                target = it->second;
            }
        }
        if (target == nullptr) {
            Fail("no object with id " + std::to_string(fileId) + " in the file");
        }
        assign(*target);
    }

    std::shared_ptr<const Asset> LoadAsset(std::string_view path) override {
        // A null return makes the field's reader fail naming the full field path; the reason is
        // put back in ReadComponentFields.
        if (options_.assets == nullptr) {
            assetFailure_ = "asset '" + std::string(path) + "' cannot be loaded: no asset database";
            return nullptr;
        }
        try {
            return options_.assets->Load(path);
        } catch (const LoadError& e) {
            assetFailure_ = "asset '" + std::string(path) + "' could not be loaded: " + e.what();
            return nullptr;
        }
    }

    // Reports the position last stored in object_ and field_, so both have to be updated before
    // any step that can throw.
    [[noreturn]] void Fail(const std::string& message) const {
        throw LoadError(data_.file(), object_, field_, message);
    }

private:
    // Goes through the keys present in the file, not the registered fields: a field the file omits
    // keeps the value the component was created with.
    void ReadComponentFields(Component& component, const SceneComponentEntry& entry) {
        if (entry.fields == nullptr) {
            return;
        }
        // The field list is the registered type's; address the object as that type, whatever base
        // Component is in it.
        void* owner = dynamic_cast<void*>(&component);
        const std::vector<FieldInfo>& fields = *entry.type->fields;
        // One context for every field, its strings refilled in place: no allocation per field.
        context_.object = object_;
        for (auto it = entry.fields->begin(); it != entry.fields->end(); ++it) {
            // The path used in errors, such as "Light.color" for key "color" of type "Light".
            field_.assign(entry.type->name).append(".").append(it.key());
            const auto info = std::find_if(fields.begin(), fields.end(),
                                           [&](const FieldInfo& f) { return f.name == it.key(); });
            // Unknown keys refuse the build instead of being skipped, so a misspelled field name
            // cannot pass unnoticed.
            if (info == fields.end()) {
                Fail("unknown field of " + entry.type->name);
            }
            context_.field = field_;
            // Cleared for each field; otherwise the reason of an earlier asset failure could
            // replace the message of an unrelated error.
            assetFailure_.clear();
            try {
                info->access->Read(owner, it.value(), context_);
            } catch (const LoadError& e) {
                // Keeps the location the reader reported, which can be more exact than field_, and
                // swaps in the reason LoadAsset recorded.
                if (!assetFailure_.empty()) {
                    throw LoadError(e.file, e.object, e.field, assetFailure_);
                }
                throw;
            }
        }
        field_.clear();
    }

    World& world_;
    Scene& scene_;
    const SceneData& data_;
    const BuildOptions& options_;
    std::vector<SceneObject*>& objects_;
    std::vector<SceneObject*>& roots_;
    std::vector<Ref<SceneObject>>& rootRefs_;
    size_t begin_ = 0;  // the entries being built: [begin_, end_)
    size_t end_ = 0;
    std::string object_;  // where the build is, for errors
    std::string field_;
    std::string assetFailure_;  // why the last asset load returned nothing
    // Initialised from data_, so it has to stay declared after it. Passing `this` makes the
    // readers call back into ResolveObject and LoadAsset.
    ReadContext context_{data_.file(), "", "", this};
};

}  // namespace

// The builder fills the vectors of `build` through references, so even a half-finished build knows
// which roots to destroy. Exceptions other than LoadError are rethrown as one, with the builder's
// last position; Fail still works after Discard because it reads only the builder's own strings
// and the data's file name.
SceneBuild SceneBuild::Create(World& world, Scene& scene, const SceneData& data,
                              const BuildOptions& options) {
    SceneBuild build(world, data.file());
    Builder builder(world, scene, data, options, build.objects_, build.roots_, build.rootRefs_);
    try {
        builder.CreateObjects();
        builder.ReadAllFields();
    } catch (const LoadError&) {
        build.Discard();
        throw;
    } catch (const std::exception& e) {
        build.Discard();
        builder.Fail(e.what());
    }
    return build;
}

// Takes over the duty to destroy the objects: with pending_ false, the destructor of the
// moved-from build does nothing.
SceneBuild::SceneBuild(SceneBuild&& other) noexcept
    : world_(other.world_),
      file_(std::move(other.file_)),
      objects_(std::move(other.objects_)),
      roots_(std::move(other.roots_)),
      rootRefs_(std::move(other.rootRefs_)),
      pending_(std::exchange(other.pending_, false)) {}

SceneBuild::~SceneBuild() {
    Discard();
}

// Does nothing for an empty hook or a build already awoken or discarded. The hook may touch any
// object of the build, since all fields are read by now.
void SceneBuild::RunBeforeAwake(Scene& scene, const BeforeAwake& hook) {
    if (!hook || !pending_) {
        return;
    }
    try {
        hook(scene, objects_);
    } catch (const LoadError&) {
        Discard();
        throw;
    } catch (const std::exception& e) {
        Discard();
        throw LoadError(file_, "", "", e.what());
    }
}

void SceneBuild::Awaken() {
    if (!pending_) {
        return;
    }
    // Cleared before the first object awakes, so from here on neither Discard nor the destructor
    // destroys anything, even if awakening throws.
    pending_ = false;
    for (const Ref<SceneObject>& root : rootRefs_) {
        // Awakening one root can run code that destroys another, so each is looked up again
        // through its Ref.
        if (SceneObject* o = root.Get()) {
            world_->Awaken(*o);
        }
    }
}

void SceneBuild::Discard() {
    if (!pending_) {
        return;
    }
    // Set first so that a nested or repeated call returns at once.
    pending_ = false;
    // Only roots are destroyed, last created first; their children go with them.
    for (auto it = rootRefs_.rbegin(); it != rootRefs_.rend(); ++it) {
        if (SceneObject* o = it->Get()) {
            world_->DestroyImmediate(*o);
        }
    }
    objects_.clear();
    roots_.clear();
    rootRefs_.clear();
}

Scene& SceneLoader::Load(World& world, std::string_view path, int buildIndex,
                         const BeforeAwake& beforeAwake) const {
    // `data` has to live until the build is done, as the component entries point into its JSON
    // document.
    const auto data = assets_.LoadSceneData(path);
    return Load(world, *data, SceneNameFromPath(data->file()), buildIndex, beforeAwake);
}

Scene& SceneLoader::LoadFromText(World& world, std::string_view text, std::string file, int buildIndex,
                                 const BeforeAwake& beforeAwake) const {
    const auto data = SceneData::ParseText(text, std::move(file), assets_.types());
    return Load(world, *data, SceneNameFromPath(data->file()), buildIndex, beforeAwake);
}

Scene& SceneLoader::Load(World& world, const SceneData& data, std::string sceneName, int buildIndex,
                         const BeforeAwake& beforeAwake) const {
    Scene& scene = world.CreateScene(std::move(sceneName), buildIndex, data.file());
    try {
        BuildOptions options;
        options.assets = &assets_;
        // Declared inside the try block so that a failure destroys the build, and with it any
        // dormant objects, before the handler unloads their scene.
        SceneBuild build = SceneBuild::Create(world, scene, data, options);
        build.RunBeforeAwake(scene, beforeAwake);
        build.Awaken();
    } catch (...) {
        world.UnloadScene(scene);
        throw;
    }
    return scene;
}

Scene& ActiveSceneOrNew(World& world) {
    // Only the persistent scene: there is no active scene to read.
    if (world.scenes().size() <= 1) {
        return world.CreateScene("Untitled");
    }
    return world.activeScene();
}

namespace {

SceneObject& InstantiateInto(World& world, const Template& source, Scene& scene, SceneObject* parent,
                             const BeforeAwake& beforeAwake) {
    BuildOptions options;
    options.parent = parent;
    options.onlySubtreeOf = source.rootIndex();
    options.assets = world.Get<AssetDatabase>();
    SceneBuild build = SceneBuild::Create(world, scene, source.data(), options);
    build.RunBeforeAwake(scene, beforeAwake);
    // A subtree build has exactly one root, because every later entry's parent lies inside the
    // range.
    SceneObject& root = *build.roots().front();
    build.Awaken();
    return root;
}

}  // namespace

SceneObject& Instantiate(World& world, const Template& source, SceneObject* parent,
                         const BeforeAwake& beforeAwake) {
    // A parent decides the scene; the active one matters only without a parent.
    Scene& scene = parent != nullptr ? parent->scene() : ActiveSceneOrNew(world);
    return InstantiateInto(world, source, scene, parent, beforeAwake);
}

SceneObject& Instantiate(World& world, const Template& source, Scene& scene, const BeforeAwake& beforeAwake) {
    return InstantiateInto(world, source, scene, nullptr, beforeAwake);
}

// Copies by writing the live tree to the scene format and building it again, so only what that
// format holds is carried over. The same registry is used for writing and parsing, so type names
// match on both sides.
SceneObject& Instantiate(World& world, const SceneObject& original, SceneObject* parent,
                         const BeforeAwake& beforeAwake) {
    AssetDatabase* assets = world.Get<AssetDatabase>();
    const TypeRegistry& types = assets != nullptr ? assets->types() : TypeRegistry::Default();
    WrittenTree tree = WriteObjectTree(original, types);
    const auto data = SceneData::Parse(std::move(tree.document), "copy of '" + original.name + "'", types);
    Scene& scene = parent != nullptr ? parent->scene() : ActiveSceneOrNew(world);
    BuildOptions options;
    options.parent = parent;
    options.onlySubtreeOf = 0;
    options.assets = assets;
    // A copied tree of three objects uses ids 1 to 3, and an outside object it refers to gets 4.
    // Id 4 is not in the data, so ResolveObject finds the live object here. The map is held by
    // pointer, so `tree` must outlive the build.
    options.externals = &tree.externals;
    SceneBuild build = SceneBuild::Create(world, scene, *data, options);
    build.RunBeforeAwake(scene, beforeAwake);
    SceneObject& root = *build.roots().front();
    build.Awaken();
    return root;
}

}  // namespace Zundrel::Engine
