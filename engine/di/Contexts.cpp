#include "engine/di/Contexts.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"

namespace Zundrel::Engine {

namespace {

// The context an installer belongs to: the nearest object at or above it holding one.
const SceneObject* ContextOf(const SceneObject& object) {
    for (const SceneObject* o = &object; o != nullptr; o = o->ParentObject()) {
        if (o->GetComponent<SceneContext>() != nullptr || o->GetComponent<ProjectContext>() != nullptr) {
            return o;
        }
    }
    return nullptr;
}

}  // namespace

SceneContext::SceneContext() = default;
SceneContext::~SceneContext() = default;

InjectionRoot::InjectionRoot(World& world) : world_(world), project_(world) {
    world_.Set<InjectionRoot>(this);
}

InjectionRoot::~InjectionRoot() {
    Detach();
    if (world_.Get<InjectionRoot>() == this) {
        world_.Set<InjectionRoot>(nullptr);
    }
}

void InjectionRoot::Attach(SceneManager& scenes) {
    Detach();
    scenes_ = &scenes;
    hook_ = scenes.AddBeforeAwake(
        [this](Scene& scene, const std::vector<SceneObject*>& objects) { PrepareObjects(scene, objects); });
}

void InjectionRoot::Detach() {
    if (scenes_ != nullptr) {
        scenes_->RemoveBeforeAwake(hook_);
        scenes_ = nullptr;
    }
}

void InjectionRoot::RunInstallers(SceneObject& context, Container& container) {
    for (Installer* installer : context.GetComponentsInChildren<Installer>(true)) {
        if (ContextOf(installer->gameObject()) == &context) {
            installer->InstallBindings(container);
        }
    }
}

Container& InjectionRoot::ContainerFor(const Scene& scene) {
    sceneContexts_.erase(std::remove_if(sceneContexts_.begin(), sceneContexts_.end(),
                                        [](const auto& entry) { return entry.second.Get() == nullptr; }),
                         sceneContexts_.end());
    for (const auto& [s, context] : sceneContexts_) {
        if (s == &scene && &context->gameObject().scene() == &scene && context->container() != nullptr) {
            return *context->container();
        }
    }
    return project_;
}

void InjectionRoot::PrepareObjects(Scene& scene, const std::vector<SceneObject*>& objects) {
    bool installedProjectHere = false;
    try {
        for (SceneObject* o : objects) {
            if (o->GetComponent<ProjectContext>() == nullptr) {
                continue;
            }
            if (projectInstalled_) {
                Log::Warning("ProjectContext on '" + o->name + "' in scene '" + scene.name +
                             "' ignored: the project bindings are already installed");
                continue;
            }
            RunInstallers(*o, project_);
            projectInstalled_ = true;
            installedProjectHere = true;
            project_.CreateNonLazy();
            world_.DontDestroyOnLoad(*o);
        }
        for (SceneObject* o : objects) {
            SceneContext* context = o->GetComponent<SceneContext>();
            if (context == nullptr || context->container_ != nullptr) {
                continue;
            }
            if (&ContainerFor(o->scene()) != &project_) {
                Log::Warning("SceneContext on '" + o->name + "' ignored: scene '" + o->scene().name +
                             "' already has one");
                continue;
            }
            context->container_ = std::make_unique<Container>(world_, &project_, &o->scene());
            sceneContexts_.emplace_back(&o->scene(), context);
            RunInstallers(*o, *context->container_);
            context->container_->CreateNonLazy();
        }
        for (SceneObject* o : objects) {
            Container& container = ContainerFor(o->scene());
            const auto& components = o->components();
            for (size_t i = 0; i < components.size(); ++i) {
                container.InjectComponent(*components[i]);
            }
        }
    } catch (...) {
        // A refused scene must not leave half its project bindings behind.
        if (installedProjectHere) {
            project_.Clear();
            projectInstalled_ = false;
        }
        throw;
    }
}

void RegisterDiTypes(TypeRegistry& registry) {
    registry.RegisterComponent<SceneContext>("SceneContext");
    registry.RegisterComponent<ProjectContext>("ProjectContext");
}

}  // namespace Zundrel::Engine
