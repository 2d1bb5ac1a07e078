/*
 * Owns scenes and objects, and drives component callbacks from their creation to their
 * destruction. Objects live in one flat array, while scenes list only their roots and the
 * transforms hold the rest of the tree. Destroy only flags and queues a target; FlushDestroys
 * later tears it down through the same code that DestroyImmediate runs at once. Enabled components
 * sit in per-callback lists and in a start queue. Entries removed there become null instead of
 * being erased, so that a pass in progress keeps valid indices.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include <cxxabi.h>

#include "engine/core/Guarded.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

using Detail::Guarded;

std::string Detail::TypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer is allocated with malloc and belongs to the caller, hence the copy into
    // a string before std::free. If demangling fails, the raw type name is used, and freeing null
    // does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
    std::free(demangled);
    return name;
}

void Detail::ReportCallbackFailure(const Component& c, const char* callback, const char* what) {
    Log::Error(std::string(callback) + " of " + TypeName(typeid(c)) + " on '" + std::string(c.name()) +
               "' threw: " + what);
}

World::World() {
    // Created first, so it stays at the front of scenes_. The destructor works from the back and
    // therefore tears it down last, after the ordinary scenes.
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1, std::string{}));
    persistentScene_ = scenes_.back().get();
    for (auto& list : lists_) {
        list.reserve(1024);
    }
    startQueue_.reserve(256);
    destroyQueue_.reserve(256);
}

World::~World() {
    // Tear down in an orderly way so OnDisable/OnDestroy still see a consistent world.
    while (!scenes_.empty()) {
        Scene& scene = *scenes_.back();
        // Copied because DestroyTrees removes each root from scene.roots_ while it goes through
        // the span.
        const std::vector<SceneObject*> roots = scene.roots_;
        DestroyTrees(roots);
        scenes_.pop_back();
    }
}

Scene& World::CreateScene(std::string name, int buildIndex, std::string path) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex, std::move(path)));
    Scene& scene = *scenes_.back();
    // The first scene created while none is active becomes the active one; activeScene() relies on
    // this when it creates "Untitled".
    if (activeScene_ == nullptr) {
        activeScene_ = &scene;
    }
    return scene;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == persistentScene_) {
        return;
    }
    // Cleared before the teardown, so ForEachObject already skips this scene when OnDestroy
    // callbacks search the world.
    scene.loaded_ = false;
    const std::vector<SceneObject*> roots = scene.roots_;
    DestroyTrees(roots);
    // Looked up only after the teardown, because callbacks may have changed scenes_ and made an
    // earlier iterator invalid.
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it == scenes_.end()) {
        return;
    }
    const bool wasActive = activeScene_ == &scene;
    scenes_.erase(it);
    if (wasActive) {
        activeScene_ = nullptr;
        // The earliest remaining scene takes over, but never the persistent one. If there is none,
        // activeScene_ stays null until activeScene() creates a scene.
        for (const auto& s : scenes_) {
            if (s.get() != persistentScene_) {
                activeScene_ = s.get();
                break;
            }
        }
    }
}

Scene& World::activeScene() {
    if (activeScene_ == nullptr) {
        CreateScene("Untitled");
    }
    return *activeScene_;
}

Scene* World::FindScene(std::string_view name) const {
    for (const auto& s : scenes_) {
        if (s->name == name && s.get() != persistentScene_) {
            return s.get();
        }
    }
    return nullptr;
}

void World::DontDestroyOnLoad(SceneObject& object) {
    // Scenes list roots only, so the whole tree moves, even when the call names an object deep
    // inside it.
    SceneObject& root = object.transform().root().Owner();
    if (root.scene_ == persistentScene_) {
        return;
    }
    // Must come before scene_ changes, since RemoveRoot searches the list of the scene the object
    // currently points to.
    RemoveRoot(root);
    persistentScene_->roots_.push_back(&root);
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->scene_ = persistentScene_;
        for (Transform* child : o->transform().children()) {
            stack.push_back(&child->Owner());
        }
    }
}

SceneObject& World::NewObject(std::string name, SceneObject* parent, Scene& scene, bool live) {
    auto object =
        std::make_unique<SceneObject>(*this, parent != nullptr ? *parent->scene_ : scene, std::move(name));
    SceneObject& o = *object;
    // Records the object's slot in objects_, which lets FreeObject find it without a search.
    o.worldIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent != nullptr) {
        o.transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o.transform_);
    } else {
        o.scene_->roots_.push_back(&o);
    }
    o.live_ = live;
    if (live) {
        o.RefreshActive(parent == nullptr || parent->activeInHierarchy_);
    }
    return o;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent, Scene* scene) {
    if (scene == nullptr) {
        scene = &activeScene();
    }
    return NewObject(std::move(name), parent, *scene, true);
}

// The object is linked into the hierarchy but not live, so ForEachObject passes over it and its
// subtree until Awaken runs.
SceneObject& World::CreateDormant(std::string name, SceneObject* parent, Scene& scene) {
    return NewObject(std::move(name), parent, scene, false);
}

// Marks the whole subtree live first and only then refreshes activity from the root, so no
// descendant is still dormant when RefreshActive runs.
void World::Awaken(SceneObject& root) {
    std::vector<SceneObject*> stack{&root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->live_ = true;
        for (Transform* child : o->transform().children()) {
            stack.push_back(&child->Owner());
        }
    }
    const SceneObject* parent = root.ParentObject();
    root.activeInHierarchy_ = false;
    root.RefreshActive(parent == nullptr || parent->activeInHierarchy_);
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    if (object.destroyRequested_) {
        return;
    }
    if (delaySeconds > 0.0f) {
        // The object is not flagged yet, so an immediate Destroy still works in the meantime. At
        // clock.time 10 a delay of 2.5 falls due at 12.5 and is carried out by the first flush at
        // or after that time.
        timedDestroys_.push_back({object.GetHandle(), clock.time + delaySeconds});
        return;
    }
    object.destroyRequested_ = true;
    destroyQueue_.push_back(object.GetHandle());
}

void World::Destroy(Component& component) {
    if (component.destroyRequested_) {
        return;
    }
    component.destroyRequested_ = true;
    destroyQueue_.push_back(component.GetHandle());
}

void World::DestroyImmediate(SceneObject& object) {
    DestroyTree(object);
}
void World::DestroyImmediate(std::span<SceneObject* const> roots) {
    DestroyTrees(roots);
}
void World::DestroyImmediate(Component& component) {
    DestroyComponentNow(component);
}

void World::FlushDestroys() {
    // A flush requested by a callback during a flush returns here; the outer loop picks up
    // whatever was queued.
    if (destroying_) {
        return;
    }
    destroying_ = true;
    for (size_t i = 0; i < timedDestroys_.size();) {
        if (timedDestroys_[i].dueTime <= clock.time) {
            if (auto* o = dynamic_cast<SceneObject*>(HandleTable::Resolve(timedDestroys_[i].object))) {
                Destroy(*o);
            }
            // The last entry fills the gap, so i stays put and that entry is checked next. Order
            // among timed entries is not kept.
            timedDestroys_[i] = timedDestroys_.back();
            timedDestroys_.pop_back();
        } else {
            ++i;
        }
    }
    // OnDestroy may ask for more destroys; they go in this same flush.
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        // The queue holds handles instead of pointers, as a target may have been destroyed by
        // other means since it was queued. An entry that resolves to neither an object nor a
        // component is skipped.
        Object* target = HandleTable::Resolve(destroyQueue_[i]);
        if (auto* o = dynamic_cast<SceneObject*>(target)) {
            DestroyTree(*o);
        } else if (auto* c = dynamic_cast<Component*>(target)) {
            DestroyComponentNow(*c);
        }
    }
    destroyQueue_.clear();
    destroying_ = false;
}

void World::DestroyTree(SceneObject& root) {
    SceneObject* const roots[] = {&root};
    DestroyTrees(roots);
}

// Works in phases over the whole batch: collect, disable, OnDestroy, drop pending starts, unlink
// the roots, free. The order matters because callbacks in the early phases may still reach any
// object of the batch.
void World::DestroyTrees(std::span<SceneObject* const> roots) {
    std::vector<SceneObject*> all;  // preorder, root by root
    std::vector<SceneObject*> stack;
    for (SceneObject* root : roots) {
        stack.push_back(root);
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            all.push_back(o);
            const auto& children = o->transform().children();
            // Pushed in reverse so they pop in hierarchy order. Root A with children B and C is
            // collected as A, B, C, and OnDestroy then runs on C, B, A.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                stack.push_back(&(*it)->Owner());
            }
        }
    }
    for (SceneObject* o : all) {
        // Set before the callbacks run, so a Destroy call on an object already reached returns
        // early and world walks skip it.
        o->destroyRequested_ = true;
        for (const auto& c : o->components_) {
            c->destroyRequested_ = true;
            o->RunDisable(*c);
        }
        o->activeInHierarchy_ = false;
    }
    // Children go before their parents, later roots before earlier ones; everything stays allocated until
    // every OnDestroy of the batch ran, so one may still unsubscribe from another it was given.
    bool startsQueued = false;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        for (const auto& c : (*it)->components_) {
            if (c->awoken_) {
                Guarded(*c, "OnDestroy", [&] { c->OnDestroy(); });
            }
            c->EndLifetime();
            startsQueued = startsQueued || c->startQueued_;
        }
    }
    // One pass for the whole batch (a scene unloaded before its first frame has thousands waiting):
    // the batch's components are the queued ones whose lifetime just ended, and are still allocated.
    if (startsQueued) {
        for (Component*& queued : startQueue_) {
            if (queued != nullptr && queued->LifetimeToken().IsCancellationRequested()) {
                // Nulled in place, because RunStarts may be going through the queue by index right
                // now.
                queued = nullptr;
            }
        }
    }
    // Only the roots are unlinked, since the links further down join objects that are all about to
    // be freed.
    for (SceneObject* root : roots) {
        if (root->transform_.parent_ == nullptr) {
            RemoveRoot(*root);
        } else {
            root->transform_.DetachFromParent();
        }
    }
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        FreeObject(**it);
    }
}

// Follows the order of DestroyTrees for a single component: disable, OnDestroy if it was awoken,
// end of lifetime, removal from the start queue. The component leaves its owner last, so the
// callbacks can still use both.
void World::DestroyComponentNow(Component& c) {
    SceneObject& owner = c.gameObject();
    c.destroyRequested_ = true;
    owner.RunDisable(c);
    if (c.awoken_) {
        Guarded(c, "OnDestroy", [&] { c.OnDestroy(); });
    }
    c.EndLifetime();
    if (c.startQueued_) {
        std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
    }
    auto& comps = owner.components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](const auto& p) { return p.get() == &c; });
    if (it != comps.end()) {
        comps.erase(it);
        ++owner.componentsVersion_;
    }
}

void World::FreeObject(SceneObject& object) {
    // Copied first, because the assignment below frees the object. Freeing slot 1 of 5 moves the
    // object from slot 4 into slot 1 and updates its worldIndex_; the last slot is simply popped.
    const size_t index = object.worldIndex_;
    if (index != objects_.size() - 1) {
        objects_[index] = std::move(objects_.back());
        objects_[index]->worldIndex_ = index;
    }
    objects_.pop_back();
}

void World::RemoveRoot(SceneObject& object) {
    auto& roots = object.scene_->roots_;
    auto it = std::find(roots.begin(), roots.end(), &object);
    if (it != roots.end()) {
        // erase keeps the order of the remaining roots, which is the order ForEachObject visits
        // them in.
        roots.erase(it);
    }
}

namespace {

// The walk stacks of ForEachObject, kept between calls so a walk allocates nothing once warm; one per
// nesting level, since a visit may walk the world again.
struct WalkStacks {
    // Held by pointer, so a nested walk that grows the outer vector does not move a stack still
    // used by an outer walk.
    std::vector<std::unique_ptr<std::vector<SceneObject*>>> stacks;
    size_t depth = 0;
};
thread_local WalkStacks walkStacks;

// Takes the stack of the next nesting level for the length of one walk, even one a visit throws out of.
class WalkStack {
public:
    WalkStack() {
        if (walkStacks.depth == walkStacks.stacks.size()) {
            walkStacks.stacks.push_back(std::make_unique<std::vector<SceneObject*>>());
        }
        stack_ = walkStacks.stacks[walkStacks.depth++].get();
        stack_->clear();
    }
    WalkStack(const WalkStack&) = delete;
    WalkStack& operator=(const WalkStack&) = delete;
    ~WalkStack() {
        stack_->clear();
        --walkStacks.depth;
    }
    std::vector<SceneObject*>& get() { return *stack_; }

private:
    std::vector<SceneObject*>* stack_;
};

}  // namespace

// Visits parents before children, in hierarchy order. The stack holds plain pointers, so a visit
// must not free objects still waiting on it; the queued Destroy is fine, as flagged objects are
// skipped. Scenes must not be added or removed during the walk either, since it iterates scenes_
// directly.
void World::ForEachObject(const std::function<void(SceneObject&)>& visit, bool includeInactive) const {
    WalkStack walk;
    std::vector<SceneObject*>& stack = walk.get();
    for (const auto& scene : scenes_) {
        if (!scene->loaded_) {
            continue;
        }
        for (auto r = scene->roots_.rbegin(); r != scene->roots_.rend(); ++r) {
            stack.push_back(*r);
        }
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            // Skipping an object skips its subtree too. Dormant objects and those flagged for
            // destruction are left out even when inactive ones are included.
            if (!o->live_ || o->destroyRequested_ || (!includeInactive && !o->activeInHierarchy_)) {
                continue;
            }
            visit(*o);
            // Read after the visit, so children that the visit added to this object are walked as
            // well.
            const auto& children = o->transform().children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                stack.push_back(&(*it)->Owner());
            }
        }
    }
}

SceneObject* World::FindObjectByName(std::string_view name) const {
    SceneObject* found = nullptr;
    ForEachObject([&](SceneObject& o) {
        // The walk cannot stop early, so this check keeps the first match in hierarchy order.
        if (found == nullptr && o.name == name) {
            found = &o;
        }
    });
    return found;
}

void World::AddToLists(Component& c) {
    for (int l = 0; l < 3; ++l) {
        // Bit l of callbacks_ selects list l, so a value of 5 joins lists 0 and 2. A negative
        // index means the component is not in that list, which prevents double entries.
        if ((c.callbacks_ & (1u << l)) != 0 && c.listIndex_[l] < 0) {
            c.listIndex_[l] = static_cast<int32_t>(lists_[l].size());
            lists_[l].push_back(&c);
        }
    }
}

void World::RemoveFromLists(Component& c) {
    for (int l = 0; l < 3; ++l) {
        if (c.listIndex_[l] >= 0) {
            // Leaves a hole for Compact to close, so the indices stored in other components remain
            // correct.
            lists_[l][static_cast<size_t>(c.listIndex_[l])] = nullptr;
            c.listIndex_[l] = -1;
            listHoles_[l] = true;
        }
    }
}

void World::QueueStart(Component& c) {
    if (!c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(&c);
    }
}

// Closes the holes in place and keeps the order: A, null, B becomes A, B, and B's index drops from
// 2 to 1. Writing never overtakes reading, because out grows by at most one per entry.
void World::Compact(List list) {
    auto& entries = lists_[list];
    size_t out = 0;
    for (Component* c : entries) {
        if (c != nullptr) {
            c->listIndex_[list] = static_cast<int32_t>(out);
            entries[out++] = c;
        }
    }
    entries.resize(out);
    listHoles_[list] = false;
}

template <class Fn>
void World::Dispatch(List list, Fn&& call) {
    // Compacted only before the pass starts, as callbacks can leave new holes while it runs.
    if (listHoles_[list]) {
        Compact(list);
    }
    auto& entries = lists_[list];
    // Components enabled during this pass join from the next frame.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Fetched by index each time, since a callback that enables a component may reallocate the
        // list. Null marks a component that was removed earlier in this pass.
        Component* c = entries[i];
        if (c != nullptr) {
            // Caught per component, so one that throws does not keep the rest from updating.
            try {
                call(*c);
            } catch (const std::exception& e) {
                Detail::ReportCallbackFailure(*c, "update", e.what());
            } catch (...) {
                Detail::ReportCallbackFailure(*c, "update", "unknown exception");
            }
        }
    }
}

void World::RunStarts() {
    // The size is read again each round, so components queued by a Start call get their own Start
    // in this same pass.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (c == nullptr) {
            continue;
        }
        c->startQueued_ = false;
        // A component disabled while waiting loses its place without being marked started, so it
        // can be queued again later.
        if (c->enabledNow_ && !c->started_) {
            c->started_ = true;
            Guarded(*c, "Start", [&] { c->Start(); });
        }
    }
    startQueue_.clear();
}

void World::RunFixedUpdate() {
    Dispatch(kFixedList, [](Component& c) { c.FixedUpdate(); });
}
void World::RunUpdate() {
    Dispatch(kUpdateList, [](Component& c) { c.Update(); });
}
void World::RunLateUpdate() {
    Dispatch(kLateList, [](Component& c) { c.LateUpdate(); });
}

}  // namespace Zundrel::Engine
