#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Zundrel::Engine {

class SceneObject;

// FNV-1a of a name, as an int: the ids of animator parameters, states and named methods.
constexpr int32_t NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

// The values a call by name carries. A member taking one argument receives the value of its
// type; the others are ignored.
struct CallArgs {
    std::string_view stringValue;
    float floatValue = 0.0f;
    int intValue = 0;
    bool boolValue = false;
    SceneObject* objectValue = nullptr;
};

// A component whose members data can call by name: animation events ("OnStep") and timeline
// signal reactions ("ShowSubtitle"). Usually implemented through MethodTarget<T> below.
class IMethodTarget {
public:
    virtual ~IMethodTarget() = default;
    // Calls the member registered under `name`; false when this type has none of that name.
    virtual bool CallMethod(std::string_view name, const CallArgs& args) = 0;
};

// The members of T callable by name, declared once:
//
//     template <class M> static void DeclareMethods(M& m) {
//         m.Add("OnStep", &PlayerSoundEvents::OnStep);          // void()
//         m.Add("PlaySound", &PlayerSoundEvents::PlaySound);    // void(std::string_view)
//     }
//
// Members may take nothing, std::string_view, const std::string&, float, int, bool or
// SceneObject*. A derived type calls Base::DeclareMethods(m) first to keep the base's names.
template <class T>
class MethodList {
public:
    using Invoker = std::function<void(T&, const CallArgs&)>;
    struct Entry {
        int32_t hash;
        std::string name;
        Invoker invoke;
    };

    template <class B, class R>
    requires std::is_base_of_v<B, T> MethodList& Add(std::string name, R (B::*member)()) {
        return Put(std::move(name), [member](T& t, const CallArgs&) { (t.*member)(); });
    }
    template <class B, class R, class A>
    requires std::is_base_of_v<B, T> MethodList& Add(std::string name, R (B::*member)(A)) {
        return Put(std::move(name), [member](T& t, const CallArgs& a) { (t.*member)(Pick<A>(a)); });
    }

    const std::vector<Entry>& entries() const { return entries_; }

private:
    template <class A>
    static decltype(auto) Pick(const CallArgs& a) {
        using V = std::remove_cvref_t<A>;
        if constexpr (std::is_same_v<V, std::string_view>) {
            return a.stringValue;
        } else if constexpr (std::is_same_v<V, std::string>) {
            return std::string(a.stringValue);
        } else if constexpr (std::is_same_v<V, float>) {
            return a.floatValue;
        } else if constexpr (std::is_same_v<V, bool>) {
            return a.boolValue;
        } else if constexpr (std::is_same_v<V, int>) {
            return a.intValue;
        } else if constexpr (std::is_same_v<V, SceneObject*>) {
            return a.objectValue;
        } else {
            static_assert(std::is_same_v<V, void>, "unsupported argument type for a named method");
        }
    }
    MethodList& Put(std::string name, Invoker invoke) {
        const int32_t hash = NameHash(name);
        for (Entry& e : entries_) {
            if (e.hash == hash && e.name == name) {
                e.invoke = std::move(invoke);  // a derived type's member replaces the base's
                return *this;
            }
        }
        entries_.push_back({hash, std::move(name), std::move(invoke)});
        return *this;
    }
    std::vector<Entry> entries_;
};

template <class T>
const std::vector<typename MethodList<T>::Entry>& MethodsOf() {
    static const std::vector<typename MethodList<T>::Entry> entries = [] {
        MethodList<T> list;
        T::DeclareMethods(list);
        return list.entries();
    }();
    return entries;
}

// Calls T's member of that name on `self`; false when T declares none.
template <class T>
bool CallDeclaredMethod(T& self, std::string_view name, const CallArgs& args) {
    const int32_t hash = NameHash(name);
    for (const auto& e : MethodsOf<T>()) {
        if (e.hash == hash && e.name == name) {
            e.invoke(self, args);
            return true;
        }
    }
    return false;
}

// Base for a component with a method table: derive from it and declare DeclareMethods.
template <class T>
class MethodTarget : public IMethodTarget {
public:
    bool CallMethod(std::string_view name, const CallArgs& args) override {
        return CallDeclaredMethod(static_cast<T&>(*this), name, args);
    }
};

}  // namespace Zundrel::Engine
