#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/interaction/interface/IGrabbable.h"

namespace Zundrel::Game::Player {

// A pointer to something behind an interface that reads null once the component behind it is destroyed.
// Plain objects (not components) are taken as they are.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(I* target) { Reset(target); }

    void Reset(I* target) {
        target_ = target;
        auto* component = dynamic_cast<Engine::Component*>(target);
        owner_ = component;
        isComponent_ = component != nullptr;
    }
    I* Get() const { return isComponent_ && !owner_ ? nullptr : target_; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The component behind it, or null.
    Engine::Component* Component() const { return owner_.Get(); }

private:
    I* target_ = nullptr;
    Engine::Ref<Engine::Component> owner_;
    bool isComponent_ = false;
};

// The object a grabbable's components sit on, or null.
inline Engine::SceneObject* GrabbableObject(Interaction::IGrabbable* item) {
    auto* component = dynamic_cast<Engine::Component*>(item);
    return component != nullptr ? &component->gameObject() : nullptr;
}

// The object that is carried: the item's transform, or the grabbable's own object without one.
inline Engine::SceneObject* CarriedObject(Interaction::IGrabbable* item) {
    if (item == nullptr) {
        return nullptr;
    }
    if (Engine::Transform* t = item->ItemTransform()) {
        return &t->Owner();
    }
    return GrabbableObject(item);
}

}  // namespace Zundrel::Game::Player
