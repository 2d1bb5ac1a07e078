/*
 * Finds or makes the object behind a requested type and keeps it for later requests. Bindings say
 * what a type maps to, and providers hold the one instance or template copy that several bindings
 * may share. A request walks from a container up through its parents to the first matching
 * binding, whose own container then provides the object, making it on first need. Making a thing
 * hands this container to its create or inject function, so requests can nest; the creating flags
 * and a shared chain of names turn a loop into an error that shows its path.
 */
#include "engine/di/Container.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/SceneLoader.h"

namespace Zundrel::Engine {

namespace {

// What is being made right now, outermost first, to name a loop of lazy creations.
std::vector<std::string>& CreationChain() {
    // One chain serves all containers, so a loop that passes through both a parent and a child is
    // still shown whole.
    static std::vector<std::string> chain;
    return chain;
}

// A local static is built on first use, so Injectors::Add works even during the static
// initialization of another source file.
std::unordered_map<std::type_index, Injectors::Function>& InjectorTable() {
    static std::unordered_map<std::type_index, Injectors::Function> table;
    return table;
}

// Marks a provider as being made for the length of a scope.
class Creating {
public:
    // Refers to the provider's own flag, which must outlive the scope. The destructor also runs
    // when creation throws, so a failed provider can be tried again. Scopes nest strictly, so
    // pop_back removes this scope's own entry.
    Creating(bool& flag, std::string what) : flag_(flag) {
        flag_ = true;
        CreationChain().push_back(std::move(what));
    }
    ~Creating() {
        flag_ = false;
        CreationChain().pop_back();
    }
    Creating(const Creating&) = delete;
    Creating& operator=(const Creating&) = delete;

private:
    bool& flag_;
};

}  // namespace

std::string Requester::Describe() const {
    if (type == nullptr) {
        return "the caller";
    }
    std::string text = Detail::TypeName(*type);
    if (object != nullptr) {
        text += " on object '" + object->name + "'";
    }
    return text;
}

// Adding a type again replaces its function.
void Injectors::Add(const std::type_info& type, Function function) {
    InjectorTable()[std::type_index(type)] = function;
}

Injectors::Function Injectors::Find(const std::type_info& type) {
    const auto& table = InjectorTable();
    const auto it = table.find(std::type_index(type));
    return it != table.end() ? it->second : nullptr;
}

// With no parent, lookups end at this container. With no scene, template copies go to the
// persistent scene.
Container::Container(World& world, Container* parent, Scene* scene)
    : world_(world), parent_(parent), scene_(scene) {}

Container::~Container() {
    // Plain instances only: template copies are scene objects and go with their scene.
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
        (*it)->destroy((*it)->instance);
    }
}

// Leaves the container empty and ready for new bindings. Plain instances go first, in reverse
// order of completion, then the template copies that are still alive. made_ must be emptied here,
// or the destructor would destroy the same instances again.
void Container::Clear() {
    for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
        (*it)->destroy((*it)->instance);
    }
    made_.clear();
    for (const auto& p : providers_) {
        if (SceneObject* root = p->root.Get()) {
            world_.DestroyImmediate(*root);
        }
    }
    providers_.clear();
    bindings_.clear();
    bindingOrder_.clear();
}

// The nearest container wins, so a child's binding hides its parent's.
Container::Binding* Container::FindBinding(const std::type_info& iface) const {
    for (const Container* c = this; c != nullptr; c = c->parent_) {
        if (const auto it = c->bindings_.find(std::type_index(iface)); it != c->bindings_.end()) {
            return it->second.get();
        }
    }
    return nullptr;
}

// Only a second binding in the same container is an error; hiding a parent's binding is allowed.
// Each Binding is allocated on its own, so the returned reference and the pointer in bindingOrder_
// stay valid as more are added.
Container::Binding& Container::AddBinding(const std::type_info& iface) {
    auto [it, added] = bindings_.try_emplace(std::type_index(iface));
    if (!added) {
        throw InjectionError(Detail::TypeName(iface) + " is bound twice in the same container");
    }
    it->second = std::make_unique<Binding>();
    it->second->iface = &iface;
    bindingOrder_.push_back(it->second.get());
    return *it->second;
}

// One provider per concrete type: two interfaces bound to the same class share one instance. When
// a provider is found, the create and destroy passed in are ignored.
Container::Provider& Container::ClassProvider(const std::type_info& concrete, void* (*create)(Container&),
                                              void (*destroy)(void*)) {
    for (const auto& p : providers_) {
        if (p->kind == Provider::Kind::Class && *p->concrete == concrete) {
            return *p;
        }
    }
    auto provider = std::make_unique<Provider>();
    provider->kind = Provider::Kind::Class;
    provider->description = Detail::TypeName(concrete);
    provider->concrete = &concrete;
    provider->create = create;
    provider->destroy = destroy;
    providers_.push_back(std::move(provider));
    return *providers_.back();
}

// Templates are told apart by address, not by path, so bindings share a copy only when they name
// the same Template object. A null keep leaves one that is already held in place.
Container::Provider& Container::PrefabProvider(const Template& source, std::shared_ptr<const Template> keep) {
    for (const auto& p : providers_) {
        if (p->kind == Provider::Kind::Prefab && p->source == &source) {
            if (keep != nullptr) {
                p->keep = std::move(keep);
            }
            return *p;
        }
    }
    auto provider = std::make_unique<Provider>();
    provider->kind = Provider::Kind::Prefab;
    provider->description = "template '" + (source.path.empty() ? source.rootName() : source.path) + "'";
    provider->source = &source;
    provider->keep = std::move(keep);
    providers_.push_back(std::move(provider));
    return *providers_.back();
}

void* Container::ResolveRaw(const std::type_info& iface, const Requester& requester, bool optional) {
    for (Container* c = this; c != nullptr; c = c->parent_) {
        if (const auto it = c->bindings_.find(std::type_index(iface)); it != c->bindings_.end()) {
            // The container that owns the binding provides the object, not the one that was asked.
            // What is made there is kept there and gets that container for its own requests, so it
            // does not see a child's bindings.
            return c->Provide(*it->second, requester);
        }
    }
    if (optional) {
        return nullptr;
    }
    throw InjectionError("no binding for " + Detail::TypeName(iface) + ", required by " +
                         requester.Describe());
}

void* Container::Provide(Binding& binding, const Requester& requester) {
    switch (binding.kind) {
        case Binding::Kind::None:
            throw InjectionError(
                "the binding of " + Detail::TypeName(*binding.iface) +
                " says nothing to bind it to (To, FromInstance or FromComponentInNewPrefab)");
        case Binding::Kind::Instance:
            return binding.instance;
        case Binding::Kind::Class:
            // The provider stores the concrete pointer, and each binding converts it to its own
            // interface, because several interfaces may share the instance.
            return binding.fromConcrete(MakeClass(binding));
        case Binding::Kind::Prefab: {
            SceneObject& root = MakePrefab(binding);
            void* found = binding.fromObject(root);
            if (found == nullptr) {
                throw InjectionError(binding.provider->description + " has no component implementing " +
                                     Detail::TypeName(*binding.iface) + " (required by " +
                                     requester.Describe() + ")");
            }
            return found;
        }
    }
    return nullptr;
}

namespace {

// When A needs B and B needs A, the chain holds A and B, and the text reads "A (..) -> B (..) -> A
// (..)". Steps that led to the loop from outside come first.
[[noreturn]] void FailCircular(const std::type_info& iface, const std::string& provider) {
    std::string text;
    for (const std::string& step : CreationChain()) {
        text += step + " -> ";
    }
    throw InjectionError("circular dependency: " + text + Detail::TypeName(iface) + " (" + provider + ")");
}

}  // namespace

void* Container::MakeClass(Binding& binding) {
    // A finished instance is returned before the flag is tested, so the flag only catches requests
    // made while create is still running.
    Provider& p = *binding.provider;
    if (p.instance != nullptr) {
        return p.instance;
    }
    if (p.creating) {
        FailCircular(*binding.iface, p.description);
    }
    {
        Creating scope(p.creating, Detail::TypeName(*binding.iface) + " (" + p.description + ")");
        p.instance = p.create(*this);
    }
    // Added only once create has returned, so anything it made along the way is already in the
    // list. Walking the list backwards then destroys the user before what it uses.
    made_.push_back(&p);
    return p.instance;
}

// Returns the live copy if there is one. The root is held through a handle that reads as null once
// the object is gone, which is how a destroyed copy comes to be made anew.
SceneObject& Container::MakePrefab(Binding& binding) {
    Provider& p = *binding.provider;
    if (SceneObject* root = p.root.Get()) {
        return *root;
    }
    if (p.creating) {
        FailCircular(*binding.iface, p.description);
    }
    // Set after the first success and not reset by a later destroy, so a null root here means the
    // earlier copy is gone.
    if (p.made) {
        Log::Warning("the object behind " + Detail::TypeName(*binding.iface) + " (" + p.description +
                     ") was destroyed; making it again");
    }
    Scene& scene = scene_ != nullptr ? *scene_ : world_.persistentScene();
    Creating scope(p.creating, Detail::TypeName(*binding.iface) + " (" + p.description + ")");
    try {
        SceneObject& root = Instantiate(world_, *p.source, scene,
                                        [this, &p](Scene&, const std::vector<SceneObject*>& objects) {
                                            // Known before its components are injected: a template they make
                                            // that injects this one back gets this instance, as field
                                            // injection allows, instead of a circular-dependency error.
                                            if (!objects.empty()) {
                                                p.root = objects.front();
                                            }
                                            InjectObjects(objects);
                                        });
        p.root = &root;
        p.made = true;
        return root;
    } catch (const InjectionError&) {
        // The callback may already have stored the root, and the next request must not be given a
        // copy that failed part way. This error already names its cause, so it passes on
        // unchanged.
        p.root = nullptr;
        throw;
    } catch (const std::exception& e) {
        p.root = nullptr;
        // Other exceptions are wrapped, so callers see an InjectionError that says what was being
        // made.
        throw InjectionError("making " + Detail::TypeName(*binding.iface) + " from " + p.description +
                             " failed: " + e.what());
    }
}

// Looks up the object's dynamic type, not Component. A type with no registered function is skipped
// without an error.
void Container::InjectComponent(Component& component) {
    if (const Injectors::Function inject = Injectors::Find(typeid(component))) {
        inject(component, *this);
    }
}

void Container::InjectObjects(const std::vector<SceneObject*>& objects) {
    for (SceneObject* o : objects) {
        // By index: injection may add components.
        const auto& components = o->components();
        for (size_t i = 0; i < components.size(); ++i) {
            InjectComponent(*components[i]);
        }
    }
}

// Unlike MakePrefab, each call makes a new copy that no provider remembers, so Clear does not
// destroy it.
SceneObject& Container::InstantiatePrefab(const Template& source, SceneObject* parent) {
    return Instantiate(world_, source, parent,
                       [this](Scene&, const std::vector<SceneObject*>& objects) { InjectObjects(objects); });
}

SceneObject& Container::InstantiatePrefab(const Template& source, Scene& scene) {
    return Instantiate(world_, source, scene,
                       [this](Scene&, const std::vector<SceneObject*>& objects) { InjectObjects(objects); });
}

// Covers this container's own bindings, not its parents', in the order they were bound. One that
// an earlier step already made is found again, not made twice.
void Container::CreateNonLazy() {
    const Requester requester{};
    // By index: making one may bind nothing new, but keep to what was bound when this started.
    const size_t count = bindingOrder_.size();
    for (size_t i = 0; i < count; ++i) {
        Binding& binding = *bindingOrder_[i];
        if (binding.nonLazy) {
            Provide(binding, requester);
        }
    }
}

}  // namespace Zundrel::Engine
