#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneData.h"
#include "engine/scene/Template.h"

namespace Zundrel::Engine {

// Runs on objects that were just built, in hierarchy order, before any of them awakes: the DI
// container injects here. A throw refuses the whole load.
using BeforeAwake = std::function<void(Scene& scene, const std::vector<SceneObject*>& objects)>;

// Where built objects go and what their references may reach.
struct BuildOptions {
    static constexpr size_t kAll = static_cast<size_t>(-1);

    SceneObject* parent = nullptr;    // roots go under it (and into its scene); null: scene roots
    size_t onlySubtreeOf = kAll;      // index in SceneData::objects(): build that object and below only
    AssetDatabase* assets = nullptr;  // for asset references; null makes them errors
    // Ids beyond the data that references may still name (live objects, for copies of live trees).
    const std::unordered_map<int64_t, SceneObject*>* externals = nullptr;
};

// Objects a loader made dormant: fields read and references resolved, not yet awoken.
// Dropping a build before Awaken destroys its objects.
class SceneBuild {
public:
    // Throws LoadError naming the file, object and field, after destroying whatever it created.
    static SceneBuild Create(World& world, Scene& scene, const SceneData& data, const BuildOptions& options);

    SceneBuild(SceneBuild&& other) noexcept;
    SceneBuild& operator=(SceneBuild&&) = delete;
    ~SceneBuild();

    const std::vector<SceneObject*>& objects() const { return objects_; }
    const std::vector<SceneObject*>& roots() const { return roots_; }
    // A throw from the hook discards the objects and comes out as a LoadError naming the file.
    void RunBeforeAwake(Scene& scene, const BeforeAwake& hook);
    void Awaken();
    void Discard();

private:
    SceneBuild(World& world, std::string file) : world_(&world), file_(std::move(file)) {}

    World* world_;
    std::string file_;
    std::vector<SceneObject*> objects_;  // hierarchy order
    std::vector<SceneObject*> roots_;
    std::vector<Ref<SceneObject>> rootRefs_;  // to tell whether a root is still there when discarding
    bool pending_ = true;                     // neither awoken nor discarded yet
};

// Loads scene files (the format in SceneData.h) into new scenes of a world.
class SceneLoader {
public:
    explicit SceneLoader(AssetDatabase& assets) : assets_(assets) {}

    // `path` is relative to the data folder; the scene is named after the file ("scenes/Menu.scene.json"
    // is "Menu"). Throws LoadError; a refused load leaves neither objects nor the scene behind.
    Scene& Load(World& world, std::string_view path, int buildIndex = -1,
                const BeforeAwake& beforeAwake = {}) const;
    Scene& LoadFromText(World& world, std::string_view text, std::string file, int buildIndex = -1,
                        const BeforeAwake& beforeAwake = {}) const;
    Scene& Load(World& world, const SceneData& data, std::string sceneName, int buildIndex,
                const BeforeAwake& beforeAwake) const;

    AssetDatabase& assets() const { return assets_; }

private:
    AssetDatabase& assets_;
};

// A fresh copy of the template root and everything below it, under `parent` (or at the root of the
// active scene), with references inside the template pointing into the copy. Assets come from
// world.Get<AssetDatabase>(). Throws LoadError and leaves nothing behind.
SceneObject& Instantiate(World& world, const Template& source, SceneObject* parent = nullptr,
                         const BeforeAwake& beforeAwake = {});
// The same, at the root of the given scene.
SceneObject& Instantiate(World& world, const Template& source, Scene& scene,
                         const BeforeAwake& beforeAwake = {});
// A copy of a live object tree made through its declared fields. References to objects outside the
// tree keep pointing at them; components whose type is not registered are left out, with a log line.
SceneObject& Instantiate(World& world, const SceneObject& original, SceneObject* parent = nullptr,
                         const BeforeAwake& beforeAwake = {});

// A live tree written in the scene format: ids from 1 in hierarchy order; references to objects
// outside the tree get the ids after those, listed in `externals`.
struct WrittenTree {
    Json document;
    std::unordered_map<int64_t, SceneObject*> externals;
};
WrittenTree WriteObjectTree(const SceneObject& root, const TypeRegistry& types);

// The active scene, made ("Untitled") when only the persistent scene exists.
Scene& ActiveSceneOrNew(World& world);

}  // namespace Zundrel::Engine
