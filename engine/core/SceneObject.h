#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Zundrel::Engine {

class Scene;
class World;

// An object in a scene: a name, tag and layer, a transform in the hierarchy, and components.
// Created and destroyed through the World; the World owns it.
class SceneObject final : public Object {
public:
    SceneObject(World& world, Scene& scene, std::string objectName);
    ~SceneObject() override;

    std::string name;
    std::string tag = "Untagged";
    bool isStatic = false;
    int64_t fileId = 0;  // id in the scene or template file it came from; 0 when made in code

    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return world_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating runs Awake/OnEnable below; deactivating runs OnDisable below.
    void SetActive(bool value);
    bool IsBeingDestroyed() const { return destroyRequested_; }

    // Adds a component; on an active, live object it is awoken and enabled at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        AttachComponent(std::move(component), Component::CallbacksOf<T>());
        return result;
    }
    Component& AttachComponent(std::unique_ptr<Component> component, uint8_t callbacks);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed, so lookups over the list can be kept until then.
    uint32_t componentsVersion() const { return componentsVersion_; }
    // False when no component ever attached here overrides any of the contact `callbacks`
    // (kCallbackTrigger, kCallbackCollision), so physics need not walk the list for them.
    bool MayReceive(uint8_t callbacks) const { return (contactCallbacks_ & callbacks) != 0; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyRequested_) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->destroyRequested_) {
                out.push_back(t);
            }
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // Depth first, this object first, in hierarchy order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* t = GetComponent<T>()) {
            return t;
        }
        for (Transform* child : transform_.children()) {
            if (T* t = child->Owner().GetComponentInChildren<T>(includeInactive)) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        GetComponents(out);
        for (Transform* child : transform_.children()) {
            child->Owner().GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o != nullptr; o = o->ParentObject()) {
            if (includeInactive || o->activeInHierarchy_) {
                if (T* t = o->GetComponent<T>()) {
                    return t;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const SceneObject* o = this; o != nullptr; o = o->ParentObject()) {
            if (includeInactive || o->activeInHierarchy_) {
                o->GetComponents(out);
            }
        }
        return out;
    }

    SceneObject* ParentObject() const {
        return transform_.parent() != nullptr ? &transform_.parent()->Owner() : nullptr;
    }

private:
    friend class Transform;
    friend class World;
    friend class Component;

    void Reparent(Transform* newParent, bool worldPositionStays);
    int RootIndex() const;
    void SetRootIndex(int index);
    // Recomputes activeInHierarchy below and runs enable or disable callbacks where it changed.
    void RefreshActive(bool parentActive);
    // Sets the new activeInHierarchy of this subtree, listing the objects that changed, in hierarchy order.
    void MarkActive(bool parentActive, std::vector<Ref<SceneObject>>& changed);
    // Awake and OnEnable, or OnDisable, of the components, by the object's state as it is now.
    void RunActiveCallbacks();
    void RunEnable(Component& c);
    void RunDisable(Component& c);

    World& world_;
    Scene* scene_;  // the scene whose hierarchy holds this object
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;  // in the order they were added
    uint32_t componentsVersion_ = 0;                      // bumped by every add and removal
    uint8_t contactCallbacks_ = 0;                        // contact bits of every component attached
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // false until live and every parent is active
    bool live_ = false;               // false while a loader is still filling it in
    size_t worldIndex_ = 0;           // slot in the world's object list
    bool destroyRequested_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Zundrel::Engine
