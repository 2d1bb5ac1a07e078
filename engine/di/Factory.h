#pragma once

#include "engine/core/SceneObject.h"
#include "engine/di/Container.h"
#include "engine/scene/Template.h"

namespace Zundrel::Engine {

// Makes copies of templates whose components get their injections before they awake: the way
// game code spawns injected objects at run time.
class IFactory {
public:
    virtual ~IFactory() = default;
    // Under `parent`, or at the root of the active scene. Throws LoadError or InjectionError.
    virtual SceneObject& InstantiatePrefab(const Template& source, SceneObject* parent = nullptr) = 0;
};

// The container's factory: container.Bind<IFactory>().To<Factory>().AsSingle(); it injects from
// the container it is bound in.
class Factory final : public IFactory {
public:
    void Inject(Container* container) { container_ = container; }
    SceneObject& InstantiatePrefab(const Template& source, SceneObject* parent = nullptr) override {
        return container_->InstantiatePrefab(source, parent);
    }

private:
    Container* container_ = nullptr;  // injected
};

}  // namespace Zundrel::Engine
