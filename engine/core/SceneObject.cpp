/*
 * Runs a scene object's component lifecycle and keeps its place in the hierarchy. Activation
 * changes from SetActive and Reparent go through RefreshActive, which first marks the subtree and
 * then runs callbacks on the objects that changed. AttachComponent takes a shorter path for an
 * object that is already active. RunEnable and RunDisable also keep the World's lists in step, and
 * per-component flags stop a callback from being repeated when user code re-enters.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"

namespace Zundrel::Engine {

using Detail::Guarded;

SceneObject::SceneObject(World& world, Scene& scene, std::string objectName)
    : name(std::move(objectName)), world_(world), scene_(&scene), transform_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, Layers::kCount - 1);
}

void SceneObject::SetActive(bool value) {
    if (activeSelf_ == value) {
        return;
    }
    activeSelf_ = value;
    const SceneObject* parent = ParentObject();
    // Under an inactive parent only activeSelf_ changes: the effective state stays false, so no
    // callback runs.
    RefreshActive(parent == nullptr || parent->activeInHierarchy_);
}

Component& SceneObject::AttachComponent(std::unique_ptr<Component> component, uint8_t callbacks) {
    Component& c = *component;
    c.owner_ = this;
    c.callbacks_ = callbacks;
    contactCallbacks_ |= static_cast<uint8_t>(callbacks & kCallbackContacts);
    components_.push_back(std::move(component));
    ++componentsVersion_;
    // Otherwise Awake waits until RunActiveCallbacks finds the object active.
    if (live_ && activeInHierarchy_) {
        c.awoken_ = true;
        Guarded(c, "Awake", [&] { c.Awake(); });
        RunEnable(c);
    }
    return c;
}

void SceneObject::RunEnable(Component& c) {
    if (c.enabledNow_ || !c.enabled_ || c.destroyRequested_ || !activeInHierarchy_) {
        return;
    }
    // Set before OnEnable runs, so a nested refresh cannot enable the component twice, and a
    // callback that deactivates the object still gets its OnDisable.
    c.enabledNow_ = true;
    world_.AddToLists(c);
    if (!c.started_) {
        world_.QueueStart(c);
    }
    Guarded(c, "OnEnable", [&] { c.OnEnable(); });
}

void SceneObject::RunDisable(Component& c) {
    if (!c.enabledNow_) {
        return;
    }
    c.enabledNow_ = false;
    world_.RemoveFromLists(c);
    Guarded(c, "OnDisable", [&] { c.OnDisable(); });
}

namespace {

// Objects whose activeInHierarchy changed and whose callbacks are still to run. Shared by nested refreshes
// (a callback may switch other objects): each runs its own entries past the size it found and trims back.
std::vector<Ref<SceneObject>>& PendingActivations() {
    static std::vector<Ref<SceneObject>> pending;
    return pending;
}

}  // namespace

void SceneObject::RefreshActive(bool parentActive) {
    // The whole subtree takes its new state before any callback runs, so an Awake or OnEnable sees its
    // children, and the rest of a scene being loaded, as active already.
    std::vector<Ref<SceneObject>>& pending = PendingActivations();
    // If the outer refresh listed three objects, a nested one starts at 3, handles its own entries
    // and trims back to 3, leaving the outer list intact.
    const size_t first = pending.size();
    MarkActive(parentActive, pending);
    for (size_t i = first; i < pending.size(); ++i) {
        // An earlier callback may have destroyed this object; its Ref then reads null and the
        // entry is skipped.
        if (SceneObject* o = pending[i].Get()) {
            o->RunActiveCallbacks();
        }
    }
    pending.resize(first);
}

void SceneObject::MarkActive(bool parentActive, std::vector<Ref<SceneObject>>& changed) {
    const bool nowActive = live_ && activeSelf_ && parentActive;
    // Descent can stop here: the children's state depends on this object's, which has not changed.
    if (nowActive == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = nowActive;
    changed.emplace_back(this);
    for (Transform* child : transform_.children()) {
        child->Owner().MarkActive(nowActive, changed);
    }
}

void SceneObject::RunActiveCallbacks() {
    // Index loop: callbacks may add components while we walk; the state is read again after each one.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // If a callback deactivates the object midway, the nested refresh disables what was
        // enabled. The remaining components then reach RunDisable, which ignores them, and stay
        // unawoken until the next activation.
        if (activeInHierarchy_) {
            if (!c.awoken_) {
                c.awoken_ = true;
                Guarded(c, "Awake", [&] { c.Awake(); });
            }
            RunEnable(c);
        } else {
            RunDisable(c);
        }
    }
}

void SceneObject::Reparent(Transform* newParent, bool worldPositionStays) {
    transform_.Touch();
    // World values are copied before the parent changes, since afterwards they would be computed
    // from the new parent.
    const Vector3 worldPosition = transform_.position();
    const Quaternion worldRotation = transform_.rotation();
    const Vector3 worldScale = transform_.lossyScale();

    if (transform_.parent_ == nullptr) {
        world_.RemoveRoot(*this);
    } else {
        transform_.DetachFromParent();
    }
    Scene* newScene = scene_;
    if (newParent != nullptr) {
        transform_.parent_ = newParent;
        newParent->children_.push_back(&transform_);
        transform_.Touch();
        newScene = newParent->Owner().scene_;
    } else {
        scene_->roots_.push_back(this);
    }
    // Each object stores its own scene pointer, so a move across scenes must update the whole
    // subtree.
    if (newScene != scene_) {
        std::vector<SceneObject*> stack{this};
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            o->scene_ = newScene;
            for (Transform* child : o->transform_.children()) {
                stack.push_back(&child->Owner());
            }
        }
    }
    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
        // Local scale is world scale divided by the parent's, per axis: 6 under a parent of 2
        // becomes 3. A zero parent axis gives 0 instead of a division by zero.
        const Vector3 parentScale = newParent != nullptr ? newParent->lossyScale() : Vector3(1.0f);
        transform_.SetLocalScale(Vector3(parentScale.x != 0.0f ? worldScale.x / parentScale.x : 0.0f,
                                         parentScale.y != 0.0f ? worldScale.y / parentScale.y : 0.0f,
                                         parentScale.z != 0.0f ? worldScale.z / parentScale.z : 0.0f));
    }
    const SceneObject* parentObject = ParentObject();
    // The new parent may be active where the old one was not, or the reverse, so moving an object
    // can itself run enable or disable callbacks.
    RefreshActive(parentObject == nullptr || parentObject->activeInHierarchy_);
}

int SceneObject::RootIndex() const {
    const auto& roots = scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void SceneObject::SetRootIndex(int index) {
    auto& roots = scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), this));
    // Clamped after the removal, so the index counts only the other roots: with A, B, C, moving A
    // to 5 clamps to 2 and gives B, C, A. The object must already be a root of its scene.
    const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(roots.size())));
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(at), this);
}

}  // namespace Zundrel::Engine
