/*
 * Creates scene objects through diContainer, which must be injected before either call: the
 * container instantiates a template itself, while an existing object is cloned into its world and
 * the new objects are injected in the callback.
 */
#include "foundation/composition/FactoryDI.h"

#include "engine/scene/SceneLoader.h"

namespace Zundrel::Utils {

Engine::SceneObject& FactoryDI::InstantiateTemplate(const Engine::Template& source) {
    return diContainer->InstantiatePrefab(source);
}

Engine::SceneObject* FactoryDI::InstantiatePrefab(const Engine::SceneObject& original) {
    return &Engine::Instantiate(diContainer->world(), original, nullptr,
                                [this](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
                                    diContainer->InjectObjects(objects);
                                });
}

}  // namespace Zundrel::Utils
