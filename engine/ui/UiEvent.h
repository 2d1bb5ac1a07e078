#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

class SceneObject;

// An editor-set listener: a method, registered by name with PersistentMethods, on a component of
// the target object. Written in scene files as { "target": <object id>, "method": "Type.Method" }.
struct PersistentCall {
    Ref<SceneObject> target;
    std::string method;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("target", &PersistentCall::target);
        f.Field("method", &PersistentCall::method);
    }
};

namespace Detail {
// Resolves a persistent call to a callable; logs and returns an empty function when the method
// is not registered or the target is gone.
std::function<void()> BindPersistent(const PersistentCall& call, const std::string& owner);
}  // namespace Detail

// A UI control's event (a click, a value change), over the engine's Event. Listeners added at run
// time can be removed one by one (by handle, or by object and method) or all at once; persistent
// listeners (set in the editor, or added in code standing in for the editor) stay through
// RemoveAllListeners, as screens expect when they drop only what they added themselves.
// Persistent listeners run first, then run-time ones; adding or removing during an invoke counts from
// the next one; a listener that throws is logged and the others still run.
template <class... Args>
class UiEvent {
public:
    template <class Handler>
    requires std::is_invocable_v < std::decay_t<Handler>
    &, Args... > EventHandle AddListener(Handler&& handler) {
        return runtime_.Add(std::forward<Handler>(handler));
    }
    template <class Target, class Class>
    EventHandle AddListener(Target* target, void (Class::*method)(Args...)) {
        return runtime_.Add(target, method);
    }
    // Removes one run-time listener; false when it is not there.
    bool RemoveListener(EventHandle handle) { return runtime_.Remove(handle); }
    template <class Target, class Class>
    bool RemoveListener(Target* target, void (Class::*method)(Args...)) {
        return runtime_.Remove(target, method);
    }
    // Removes every run-time listener; persistent ones stay.
    void RemoveAllListeners() { runtime_.Clear(); }

    template <class Handler>
    requires std::is_invocable_v < std::decay_t<Handler>
    &, Args... > EventHandle AddPersistentListener(Handler&& handler) {
        return persistent_.Add(std::forward<Handler>(handler));
    }
    size_t runtimeListenerCount() const { return runtime_.Count(); }
    size_t persistentListenerCount() const { return persistent_.Count() + persistentCalls.size(); }

    void Invoke(Args... args) {
        persistent_.Invoke(args...);
        if (boundCount_ != persistentCalls.size()) {
            bound_.Clear();
            for (const auto& call : persistentCalls) {
                if (auto fn = Detail::BindPersistent(call, owner)) {
                    bound_.Add(std::move(fn));
                }
            }
            boundCount_ = persistentCalls.size();
        }
        bound_.Invoke();
        runtime_.Invoke(args...);
    }

    // Editor-set calls to methods without arguments, bound on the first invoke.
    std::vector<PersistentCall> persistentCalls;
    // Names the control in log lines ("Button 'Play'.onClick").
    std::string owner;

private:
    Event<Args...> persistent_;  // added in code by whoever stands in for the editor
    Event<> bound_;              // persistentCalls resolved to callables
    size_t boundCount_ = 0;      // how many persistentCalls bound_ covers
    Event<Args...> runtime_;
};

// Methods that editor-set listeners may name, registered once per type by the module that owns it:
//     PersistentMethods::Register<Door>("Door.Open", &Door::Open);
class PersistentMethods {
public:
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name), [method](SceneObject& target) -> bool {
            T* component = target.GetComponent<T>();
            if (component == nullptr) {
                return false;
            }
            (component->*method)();
            return true;
        });
    }
    // Calls the method on the target; false when it is not registered or the target lacks the type.
    using Invoker = std::function<bool(SceneObject&)>;
    static const Invoker* Find(const std::string& name);

private:
    static void Add(std::string name, Invoker invoker);
};

// In scene files an event field holds its editor-set calls: "onClick": [ { "target": 4, "method": "Menu.Open"
// } ].
template <class... Args>
struct FieldCodec<UiEvent<Args...>> {
    static void Read(UiEvent<Args...>& v, const Json& j, const ReadContext& c) {
        if (!j.is_array()) {
            c.Fail("expected a list of editor listeners");
        }
        v.persistentCalls.clear();
        v.persistentCalls.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // Built piecewise: GCC 12 at -O3 warns falsely about "[" + to_string(i) + "]".
            std::string suffix = "[";
            suffix += std::to_string(i);
            suffix += ']';
            FieldCodec<PersistentCall>::Read(v.persistentCalls[i], j[i], c.Nested(suffix));
        }
    }
    static void Write(const UiEvent<Args...>& v, Json& j, const WriteContext& c) {
        j = Json::array();
        for (const PersistentCall& call : v.persistentCalls) {
            Json item;
            FieldCodec<PersistentCall>::Write(call, item, c);
            j.push_back(std::move(item));
        }
    }
};

}  // namespace Zundrel::Engine
