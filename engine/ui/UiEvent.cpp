/*
 * Keeps a process-wide table from method names to invokers and turns editor-set calls into
 * callables. The name is looked up once at binding, while the target is resolved again on each
 * call.
 */
#include "engine/ui/UiEvent.h"

#include <unordered_map>

#include "engine/core/SceneObject.h"

namespace Zundrel::Engine {

namespace {
std::unordered_map<std::string, PersistentMethods::Invoker>& Methods() {
    // Built on first use, so registration during static initialization works in any order.
    static std::unordered_map<std::string, PersistentMethods::Invoker> methods;
    return methods;
}
}  // namespace

void PersistentMethods::Add(std::string name, Invoker invoker) {
    // Registering a name again replaces its earlier invoker.
    Methods()[std::move(name)] = std::move(invoker);
}

const PersistentMethods::Invoker* PersistentMethods::Find(const std::string& name) {
    auto it = Methods().find(name);
    // Map elements keep their address when the table grows, so bound callables can hold this
    // pointer.
    return it != Methods().end() ? &it->second : nullptr;
}

namespace Detail {

std::function<void()> BindPersistent(const PersistentCall& call, const std::string& owner) {
    const PersistentMethods::Invoker* invoker = PersistentMethods::Find(call.method);
    if (invoker == nullptr) {
        Log::Error(owner + ": editor listener names unknown method '" + call.method + "'");
        return {};
    }
    return [target = call.target, invoker, method = call.method, owner] {
        SceneObject* object = target.Get();
        if (object == nullptr) {
            Log::Warning(owner + ": target of editor listener '" + method + "' is gone");
            return;
        }
        if (!(*invoker)(*object)) {
            Log::Error(owner + ": object '" + object->name + "' has no component for '" + method + "'");
        }
    };
}

}  // namespace Detail
}  // namespace Zundrel::Engine
