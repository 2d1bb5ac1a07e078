#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/scene/Template.h"

namespace Zundrel::Engine {

// A binding that cannot be made or a dependency that cannot be resolved; the message names the
// interface and who asked for it.
class InjectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Who asks for a dependency, for messages.
struct Requester {
    const std::type_info* type = nullptr;  // the class being injected
    const SceneObject* object = nullptr;   // its object, for components
    std::string Describe() const;
};

// An Inject parameter that stays null when nothing is bound: `void Inject(IFoo* foo,
// OptionalDependency<IHints> hints)`.
template <class I>
struct OptionalDependency {
    I* value = nullptr;
    operator I*() const { return value; }
    I* operator->() const { return value; }
    explicit operator bool() const { return value != nullptr; }
};

class Container;
template <class I>
class BindingBuilder;

namespace Detail {

template <class T>
class InjectionList;

template <class T>
concept HasDeclaredInjections = requires(InjectionList<T>& f) {
    T::DeclareInjections(f);
};
template <class T>
concept HasInjectMethod = requires {
    &T::Inject;
};

}  // namespace Detail

// Types the container injects: an `Inject(I1*, I2*, ...)` method (each parameter an interface pointer,
// OptionalDependency<I> or Container*), or injected fields declared like editor fields:
//     template <class F> static void DeclareInjections(F& f) { f.Inject(&Door::sounds_);
//     f.InjectOptional(&Door::hints_); }
template <class T>
concept Injectable = Detail::HasDeclaredInjections<T> || Detail::HasInjectMethod<T>;

// The DI container: interfaces bound to single shared instances (plain classes it creates, given
// instances, or components of templates it instantiates), made on first request or at once
// (NonLazy), and injection into components and classes before they start. Resolution falls back
// to the parent container (the project one, for a scene's container).
class Container {
public:
    // Template singletons are instantiated into `scene` (null: the persistent scene, kept across loads).
    explicit Container(World& world, Container* parent = nullptr, Scene* scene = nullptr);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    // container.Bind<IFoo>().To<Foo>().AsSingle(); one binding per interface and container.
    template <class I>
    BindingBuilder<I> Bind();

    // Throws InjectionError naming the interface and the requester when nothing is bound.
    template <class I>
    I* Resolve(const Requester& requester = {}) {
        if constexpr (std::is_same_v<I, Container>) {
            return this;
        } else {
            return static_cast<I*>(ResolveRaw(typeid(I), requester, false));
        }
    }
    // Null when nothing is bound; a bound instance that cannot be made still throws.
    template <class I>
    I* TryResolve(const Requester& requester = {}) {
        if constexpr (std::is_same_v<I, Container>) {
            return this;
        } else {
            return static_cast<I*>(ResolveRaw(typeid(I), requester, true));
        }
    }
    template <class I>
    bool HasBinding() const {
        return FindBinding(typeid(I)) != nullptr;
    }

    // Fields first, then the Inject method.
    template <class T>
    void Inject(T& target);
    // Through the injection registered for the component's type (RegisterInjectable); others are skipped.
    void InjectComponent(Component& component);
    void InjectObjects(const std::vector<SceneObject*>& objects);

    // Instantiates a template and injects its components before they awake.
    SceneObject& InstantiatePrefab(const Template& source, SceneObject* parent = nullptr);
    SceneObject& InstantiatePrefab(const Template& source, Scene& scene);

    // Makes the NonLazy bindings' instances; run once the installers are done.
    void CreateNonLazy();
    // Drops every binding and what they made (template instances are destroyed).
    void Clear();

    World& world() const { return world_; }
    Container* parent() const { return parent_; }
    Scene* scene() const { return scene_; }

private:
    template <class I>
    friend class BindingBuilder;

    struct Provider {
        enum class Kind { Class, Prefab };
        Kind kind = Kind::Class;
        std::string description;                   // the class or the template's path
        const std::type_info* concrete = nullptr;  // the class, for Kind::Class
        void* (*create)(Container&) = nullptr;
        void (*destroy)(void*) = nullptr;
        void* instance = nullptr;
        std::shared_ptr<const Template> keep;  // keeps a template given by reference-counted pointer alive
        const Template* source = nullptr;
        Ref<SceneObject> root;
        bool made = false;
        bool creating = false;
    };
    struct Binding {
        enum class Kind { None, Instance, Class, Prefab };
        const std::type_info* iface = nullptr;
        Kind kind = Kind::None;
        void* instance = nullptr;
        Provider* provider = nullptr;
        void* (*fromConcrete)(void*) = nullptr;            // class: T* -> I*
        void* (*fromObject)(SceneObject& root) = nullptr;  // template: I* found in the copy, or null
        bool nonLazy = false;
    };

    void* ResolveRaw(const std::type_info& iface, const Requester& requester, bool optional);
    void* Provide(Binding& binding, const Requester& requester);
    void* MakeClass(Binding& binding);
    SceneObject& MakePrefab(Binding& binding);
    Binding* FindBinding(const std::type_info& iface) const;
    Binding& AddBinding(const std::type_info& iface);
    Provider& ClassProvider(const std::type_info& concrete, void* (*create)(Container&),
                            void (*destroy)(void*));
    Provider& PrefabProvider(const Template& source, std::shared_ptr<const Template> keep);

    World& world_;
    Container* parent_;
    Scene* scene_;
    std::unordered_map<std::type_index, std::unique_ptr<Binding>> bindings_;
    std::vector<Binding*> bindingOrder_;  // in the order bound
    std::vector<std::unique_ptr<Provider>> providers_;
    std::vector<Provider*> made_;  // class instances in the order made; destroyed in reverse
};

// One binding being described; every binding is a single shared instance.
template <class I>
class BindingBuilder {
public:
    // A plain class the container creates (and injects) itself. Bindings of several interfaces to
    // the same class share one instance.
    template <class T>
    BindingBuilder& To() {
        static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>,
                      "the class must implement the interface");
        static_assert(!std::is_base_of_v<Component, T>,
                      "components come from templates: FromComponentInNewPrefab");
        binding_.kind = Container::Binding::Kind::Class;
        binding_.provider = &container_.ClassProvider(
            typeid(T),
            [](Container& c) -> void* {
                auto instance = std::make_unique<T>();
                c.Inject(*instance);
                return instance.release();
            },
            [](void* p) { delete static_cast<T*>(p); });
        binding_.fromConcrete = [](void* p) -> void* { return static_cast<I*>(static_cast<T*>(p)); };
        return *this;
    }
    // An instance owned elsewhere.
    BindingBuilder& FromInstance(I* instance) {
        if (instance == nullptr) {
            throw InjectionError("FromInstance of " + Name() + " was given no instance");
        }
        binding_.kind = Container::Binding::Kind::Instance;
        binding_.instance = instance;
        return *this;
    }
    // The component implementing I on a copy of the template (its root or below), made once.
    // Bindings from the same template share the copy.
    BindingBuilder& FromComponentInNewPrefab(const Template& source) { return FromPrefab(source, nullptr); }
    BindingBuilder& FromComponentInNewPrefab(std::shared_ptr<const Template> source) {
        if (source == nullptr) {
            throw InjectionError("FromComponentInNewPrefab of " + Name() + " was given no template");
        }
        const Template& t = *source;
        return FromPrefab(t, std::move(source));
    }
    // Every binding is single; this names it, and binds a concrete class to itself when nothing else was
    // said.
    BindingBuilder& AsSingle() {
        if constexpr (std::is_default_constructible_v<I> && !std::is_abstract_v<I> &&
                      !std::is_base_of_v<Component, I>) {
            if (binding_.kind == Container::Binding::Kind::None) {
                To<I>();
            }
        }
        return *this;
    }
    // Made when the container is built (CreateNonLazy) instead of on first request.
    BindingBuilder& NonLazy() {
        binding_.nonLazy = true;
        return *this;
    }

private:
    friend class Container;
    BindingBuilder(Container& container, Container::Binding& binding)
        : container_(container), binding_(binding) {}

    BindingBuilder& FromPrefab(const Template& source, std::shared_ptr<const Template> keep) {
        binding_.kind = Container::Binding::Kind::Prefab;
        binding_.provider = &container_.PrefabProvider(source, std::move(keep));
        binding_.fromObject = [](SceneObject& root) -> void* { return root.GetComponentInChildren<I>(true); };
        return *this;
    }
    static std::string Name();

    Container& container_;
    Container::Binding& binding_;
};

namespace Detail {

// What DeclareInjections receives.
template <class T>
class InjectionList {
public:
    InjectionList(T& target, Container& container, const Requester& requester)
        : target_(target), container_(container), requester_(requester) {}

    template <class I, class B>
    requires std::is_base_of_v<B, T>
    void Inject(I* B::*member) {
        static_cast<B&>(target_).*member = container_.Resolve<std::remove_cv_t<I>>(requester_);
    }
    template <class I, class B>
    requires std::is_base_of_v<B, T>
    void InjectOptional(I* B::*member) {
        static_cast<B&>(target_).*member = container_.TryResolve<std::remove_cv_t<I>>(requester_);
    }

private:
    T& target_;
    Container& container_;
    const Requester& requester_;
};

template <class A>
struct InjectArgument {
    static_assert(std::is_pointer_v<A>,
                  "Inject parameters are interface pointers, OptionalDependency<I> or Container*");
    static A Resolve(Container& c, const Requester& r) {
        return c.Resolve<std::remove_cv_t<std::remove_pointer_t<A>>>(r);
    }
};
template <class I>
struct InjectArgument<OptionalDependency<I>> {
    static OptionalDependency<I> Resolve(Container& c, const Requester& r) {
        return OptionalDependency<I>{c.TryResolve<I>(r)};
    }
};

template <class T, class B, class... Args>
void CallInject(T& target, void (B::*method)(Args...), Container& c, const Requester& r) {
    // Braces resolve the parameters left to right.
    std::tuple<std::decay_t<Args>...> arguments{InjectArgument<std::decay_t<Args>>::Resolve(c, r)...};
    std::apply([&](auto... a) { (static_cast<B&>(target).*method)(a...); }, arguments);
}

}  // namespace Detail

template <class I>
std::string BindingBuilder<I>::Name() {
    return Detail::TypeName(typeid(I));
}

template <class I>
BindingBuilder<I> Container::Bind() {
    return BindingBuilder<I>(*this, AddBinding(typeid(I)));
}

template <class T>
void Container::Inject(T& target) {
    Requester requester{&typeid(T), nullptr};
    if constexpr (std::is_base_of_v<Component, T>) {
        requester.object = &static_cast<Component&>(target).gameObject();
    }
    if constexpr (Detail::HasDeclaredInjections<T>) {
        Detail::InjectionList<T> list(target, *this, requester);
        T::DeclareInjections(list);
    }
    if constexpr (Detail::HasInjectMethod<T>) {
        Detail::CallInject(target, &T::Inject, *this, requester);
    }
}

// Component types the container can inject, by exact type. RegisterComponent below registers both
// the scene type and its injection; use it for every component with Inject or DeclareInjections.
class Injectors {
public:
    using Function = void (*)(Component& component, Container& container);

    template <class T>
    static void Register() {
        static_assert(std::is_base_of_v<Component, T>);
        if constexpr (Injectable<T>) {
            Add(typeid(T), [](Component& c, Container& container) { container.Inject(static_cast<T&>(c)); });
        }
    }
    static Function Find(const std::type_info& type);

private:
    static void Add(const std::type_info& type, Function function);
};

template <class T>
void RegisterInjectable() {
    Injectors::Register<T>();
}

// Registers a component type for scene files and for injection.
template <class T>
void RegisterInjectableComponent(TypeRegistry& registry, std::string name) {
    registry.RegisterComponent<T>(std::move(name));
    Injectors::Register<T>();
}

}  // namespace Zundrel::Engine
