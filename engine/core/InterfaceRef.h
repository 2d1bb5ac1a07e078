#pragma once

#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zundrel::Engine {

// The component behind an interface pointer, or null when the target is a plain object (a service
// class that lives for the run).
template <class I>
Component* ComponentOf(I* target) {
    return dynamic_cast<Component*>(target);
}

// A pointer to something behind an interface, held across frames and awaits: when the target is a
// component it reads null once that component is destroyed; a plain object is taken to live for the run.
template <class I>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(I* target) { Reset(target); }

    void Reset(I* target = nullptr) {
        target_ = target;
        Component* component = ComponentOf(target);
        owner_ = component;
        isComponent_ = component != nullptr;
    }

    I* Get() const { return isComponent_ && owner_.Get() == nullptr ? nullptr : target_; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const I* other) const { return Get() == other; }
    // The component behind it while it lives, else null.
    Component* Owner() const { return owner_.Get(); }

private:
    I* target_ = nullptr;
    Ref<Component> owner_;      // set when the target is a component
    bool isComponent_ = false;  // false for plain objects, which never read null
};

}  // namespace Zundrel::Engine
