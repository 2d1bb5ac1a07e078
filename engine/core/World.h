#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"

namespace Zundrel::Engine {

// Everything alive in the game: scenes, their objects, the per-frame component lists, the clocks,
// and the engine systems (physics, audio, ...) that components find through Get<T>().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Clock clock;
    AppSettings settings;

    // --- scenes
    Scene& CreateScene(std::string name, int buildIndex = -1, std::string path = {});
    // Destroys the scene's objects at once (OnDisable, OnDestroy) and forgets the scene.
    void UnloadScene(Scene& scene);
    // The scene new objects go to; an empty "Untitled" one is made when no other scene is loaded.
    Scene& activeScene();
    // Null when only the persistent scene exists.
    Scene* TryActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
    // The scene that keeps objects across loads.
    Scene& persistentScene() const { return *persistentScene_; }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    Scene* FindScene(std::string_view name) const;
    void DontDestroyOnLoad(SceneObject& object);

    // --- objects
    // A live, active, empty object at the root of `scene` (the active scene when null) or under `parent`.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr, Scene* scene = nullptr);
    // Like CreateObject, but nothing is awoken until Awaken: loaders fill in fields and inject first.
    SceneObject& CreateDormant(std::string name, SceneObject* parent, Scene& scene);
    // Makes a dormant subtree live: Awake and OnEnable run for what is active, preorder.
    void Awaken(SceneObject& root);

    // Deferred: the object (and its children) or component goes at the end of the frame.
    void Destroy(SceneObject& object, float delaySeconds = 0.0f);
    void Destroy(Component& component);
    void DestroyImmediate(SceneObject& object);
    // Several disjoint trees as one: every OnDisable, then every OnDestroy (later roots first), then the
    // frees.
    void DestroyImmediate(std::span<SceneObject* const> roots);
    void DestroyImmediate(Component& component);
    // Runs the deferred destroys that are due (the frame loop calls it once per frame).
    void FlushDestroys();

    // Every object of a loaded scene in hierarchy order (preorder), live ones only.
    void ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject([&](SceneObject& o) { o.GetComponents(out); }, includeInactive);
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject(
            [&](SceneObject& o) {
                if (found == nullptr) {
                    found = o.GetComponent<T>();
                }
            },
            includeInactive);
        return found;
    }
    SceneObject* FindObjectByName(std::string_view name) const;
    size_t objectCount() const { return objects_.size(); }

    // --- frame dispatch (the frame loop calls these in its order)
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();

    // --- engine systems, found by type
    template <class T>
    void Set(T* system) {
        const size_t key = SystemKey<T>();
        if (systems_.size() <= key) {
            systems_.resize(key + 1, nullptr);
        }
        systems_[key] = system;
    }
    template <class T>
    T* Get() const {
        const size_t key = SystemKey<T>();
        return key < systems_.size() ? static_cast<T*>(systems_[key]) : nullptr;
    }

private:
    friend class SceneObject;
    friend class Component;

    enum List { kUpdateList = 0, kLateList = 1, kFixedList = 2 };
    struct TimedDestroy {
        Handle object;
        double dueTime;
    };

    SceneObject& NewObject(std::string name, SceneObject* parent, Scene& scene, bool live);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    void QueueStart(Component& c);
    void Compact(List list);
    template <class Fn>
    void Dispatch(List list, Fn&& call);
    void DestroyTree(SceneObject& root);
    void DestroyTrees(std::span<SceneObject* const> roots);
    void DestroyComponentNow(Component& c);
    void FreeObject(SceneObject& object);
    void RemoveRoot(SceneObject& object);

    static size_t NextSystemKey() {
        static size_t next = 0;
        return next++;
    }
    template <class T>
    static size_t SystemKey() {
        static const size_t key = NextSystemKey();
        return key;
    }

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> objects_;  // every object; index kept in objectIndex_
    std::vector<Component*> lists_[3];                   // update, late update, fixed update
    bool listHoles_[3] = {false, false, false};          // some entries were nulled and await compaction
    std::vector<Component*> startQueue_;                 // enabled, not yet started; null when removed
    std::vector<Handle> destroyQueue_;                   // objects and components asked to go
    std::vector<TimedDestroy> timedDestroys_;            // objects asked to go later
    std::vector<void*> systems_;                         // by SystemKey
    bool destroying_ = false;                            // FlushDestroys is running
};

}  // namespace Zundrel::Engine
