#pragma once

namespace Zundrel::Engine {
class SceneObject;
class Template;
}  // namespace Zundrel::Engine

namespace Zundrel::Utils {

// Run-time spawning of injected objects: every component of the copy gets its injections before it awakes.
class IZundrelFactory {
public:
    virtual ~IZundrelFactory() = default;
    // A copy of the template at the root of the active scene. Throws LoadError or InjectionError.
    virtual Engine::SceneObject& InstantiateTemplate(const Engine::Template& source) = 0;
    // A copy of a live object tree at the root of the active scene, injected the same way; null from a
    // factory that cannot copy live objects. Throws LoadError or InjectionError.
    virtual Engine::SceneObject* InstantiatePrefab(const Engine::SceneObject& original) {
        (void)original;
        return nullptr;
    }
};

}  // namespace Zundrel::Utils
