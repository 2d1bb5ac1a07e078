#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zundrel::Game::Input {

// A pointer to a service or a view held across frames: when it is a component, it reads null once
// that component is destroyed; anything else (a plain service) is taken to live for the whole run.
template <class T>
class WeakInterface {
public:
    WeakInterface() = default;
    WeakInterface(T* target) { Set(target); }

    void Set(T* target) {
        target_ = target;
        auto* component = dynamic_cast<Engine::Component*>(target);
        isComponent_ = component != nullptr;
        component_ = component;
    }
    T* Get() const {
        if (isComponent_ && !component_) {
            return nullptr;
        }
        return target_;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    Engine::Ref<Engine::Component> component_;
    bool isComponent_ = false;
};

}  // namespace Zundrel::Game::Input
