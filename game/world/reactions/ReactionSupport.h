#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::Game::Environment {

// A reference the level must set: when it is empty the reaction is skipped and the gap logged, naming
// the component, its object and the field.
template <class T>
T* RequiredField(const Engine::Component& self, const char* type, const Engine::Ref<T>& ref,
                 const char* field) {
    T* target = ref.Get();
    if (target == nullptr) {
        Engine::Log::Error(std::string(type) + " on '" + self.gameObject().name + "': field '" + field +
                           "' is empty");
    }
    return target;
}

// The component of type I on a referenced object, logged like RequiredField when the object or the
// component is missing.
template <class I>
I* RequiredOn(const Engine::Component& self, const char* type, const Engine::Ref<Engine::SceneObject>& ref,
              const char* field, const char* what) {
    Engine::SceneObject* object = RequiredField(self, type, ref, field);
    if (object == nullptr) {
        return nullptr;
    }
    I* found = object->GetComponent<I>();
    if (found == nullptr) {
        Engine::Log::Error(std::string(type) + " on '" + self.gameObject().name + "': field '" + field +
                           "' names '" + object->name + "', which has no " + what);
    }
    return found;
}

}  // namespace Zundrel::Game::Environment
