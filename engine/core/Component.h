#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/async/AsyncOwner.h"
#include "engine/core/Object.h"

namespace Zundrel::Engine {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;

// Which per-frame callbacks a component type overrides; types that do not are left out of the
// frame lists entirely, so thousands of passive components cost nothing per frame.
enum ComponentCallbacks : uint8_t {
    kCallbackUpdate = 1 << 0,
    kCallbackLateUpdate = 1 << 1,
    kCallbackFixedUpdate = 1 << 2,
    kCallbackAll = kCallbackUpdate | kCallbackLateUpdate | kCallbackFixedUpdate,
    // Contact callbacks: physics skips the components (and objects) that have none of a kind.
    kCallbackTrigger = 1 << 3,    // OnTriggerEnter, OnTriggerStay or OnTriggerExit
    kCallbackCollision = 1 << 4,  // OnCollisionEnter, OnCollisionStay or OnCollisionExit
    kCallbackContacts = kCallbackTrigger | kCallbackCollision,
};

// Behaviour attached to a scene object. The engine calls the lifecycle in this order:
// Awake (once, when the object is first active), OnEnable, Start (once, before the first Update),
// then FixedUpdate / Update / LateUpdate each frame while enabled and active, OnDisable, OnDestroy.
// Its member coroutines end (never resume) once it is destroyed: see AsyncOwner.
class Component : public Object, public AsyncOwner {
public:
    Component() = default;
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    std::string_view name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled, on an object active in the hierarchy, and awake.
    bool isActiveAndEnabled() const { return enabledNow_; }
    // True once Destroy was asked for, before the object is actually gone.
    bool IsBeingDestroyed() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    // The callbacks of T that need frame lists or contact deliveries (see ComponentCallbacks).
    template <class T>
    static constexpr uint8_t CallbacksOf();
    // False only when the component's type surely leaves all of `callbacks` as Component's own no-ops.
    bool Overrides(uint8_t callbacks) const { return (callbacks_ & callbacks) != 0; }

private:
    friend class SceneObject;
    friend class World;
    void EndLifetime() { CancelLifetime(); }

    SceneObject* owner_ = nullptr;
    uint8_t callbacks_ = kCallbackAll | kCallbackContacts;
    bool enabled_ = true;       // the component's own flag
    bool awoken_ = false;       // Awake ran
    bool started_ = false;      // Start ran
    bool enabledNow_ = false;   // OnEnable ran and OnDisable did not since
    bool startQueued_ = false;  // waiting in the world's start list
    bool destroyRequested_ = false;
    int32_t listIndex_[3] = {-1, -1, -1};  // slot in the world's update, late and fixed lists
};

// True unless T's `name` surely is Component's own no-op of type `signature`: a name T cannot resolve to
// one member (an overload, two bases) counts as overridden.
#define ZUNDREL_OVERRIDES(name, signature)                         \
    [] {                                                           \
        if constexpr (requires { &T::name; }) {                    \
            return !std::is_same_v<decltype(&T::name), signature>; \
        } else {                                                   \
            return true;                                           \
        }                                                          \
    }()

template <class T>
constexpr uint8_t Component::CallbacksOf() {
    using FrameCallback = void (Component::*)();
    using TriggerCallback = void (Component::*)(Collider&);
    using CollisionCallback = void (Component::*)(const Collision&);
    uint8_t mask = 0;
    mask |= ZUNDREL_OVERRIDES(Update, FrameCallback) ? kCallbackUpdate : 0;
    mask |= ZUNDREL_OVERRIDES(LateUpdate, FrameCallback) ? kCallbackLateUpdate : 0;
    mask |= ZUNDREL_OVERRIDES(FixedUpdate, FrameCallback) ? kCallbackFixedUpdate : 0;
    const bool triggers = ZUNDREL_OVERRIDES(OnTriggerEnter, TriggerCallback) ||
                          ZUNDREL_OVERRIDES(OnTriggerStay, TriggerCallback) ||
                          ZUNDREL_OVERRIDES(OnTriggerExit, TriggerCallback);
    const bool collisions = ZUNDREL_OVERRIDES(OnCollisionEnter, CollisionCallback) ||
                            ZUNDREL_OVERRIDES(OnCollisionStay, CollisionCallback) ||
                            ZUNDREL_OVERRIDES(OnCollisionExit, CollisionCallback);
    mask |= triggers ? kCallbackTrigger : 0;
    mask |= collisions ? kCallbackCollision : 0;
    return mask;
}

#undef ZUNDREL_OVERRIDES

}  // namespace Zundrel::Engine
