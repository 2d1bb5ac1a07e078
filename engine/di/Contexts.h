#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/di/Container.h"

namespace Zundrel::Engine {

class SceneManager;

// A component that binds services when its context is built: derive, add template fields, bind.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

// Makes its scene's own container (parent: the project container): the installers on this object
// and below bind into it when the scene loads; it dies with the scene.
class SceneContext final : public Component {
public:
    SceneContext();
    ~SceneContext() override;
    Container* container() const { return container_.get(); }

private:
    friend class InjectionRoot;
    std::unique_ptr<Container> container_;
};

// The installers on this object and below bind into the project container, whose services outlive
// scene loads; the object is kept across loads. Only the first one loaded installs.
class ProjectContext final : public Component {};

// The project container and the hook that runs contexts and injects every scene as it is built,
// before its objects awake. Owned by the runner (or a test) and outliving every scene it served.
class InjectionRoot {
public:
    explicit InjectionRoot(World& world);
    ~InjectionRoot();
    InjectionRoot(const InjectionRoot&) = delete;
    InjectionRoot& operator=(const InjectionRoot&) = delete;

    Container& project() { return project_; }
    // Prepares every scene the manager loads; Detach (or the destructor) undoes it.
    void Attach(SceneManager& scenes);
    void Detach();

    // Runs the installers of the contexts among the objects, then injects every component of them
    // (from its scene's container, or the project one). Throws what the installers or the injection throw.
    void PrepareObjects(Scene& scene, const std::vector<SceneObject*>& objects);
    // The container of a scene with a SceneContext, else the project container.
    Container& ContainerFor(const Scene& scene);

private:
    void RunInstallers(SceneObject& context, Container& container);

    World& world_;
    Container project_;
    bool projectInstalled_ = false;
    std::vector<std::pair<const Scene*, Ref<SceneContext>>> sceneContexts_;
    SceneManager* scenes_ = nullptr;
    int hook_ = 0;
};

// The DI components scene files can name: SceneContext, ProjectContext.
void RegisterDiTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
