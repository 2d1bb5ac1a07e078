#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/net/Material.h"
#include "foundation/dev_tools/DevToolRecords.h"

namespace Zundrel::Utils {

// Lists the mesh renderers of the open scenes (inactive ones included) whose materials use a shader, and
// the distinct main textures they show.
class ShaderInMeshRenderersFinder final : public Engine::Component {
public:
    std::string shaderName;
    std::vector<MeshWithWrongMaterialData> meshList;
    std::vector<TextureInScene> texturesList;
    std::vector<Engine::AssetRef<Engine::Material>> validMaterials;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shaderName", &ShaderInMeshRenderersFinder::shaderName);
        f.Field("validMaterials", &ShaderInMeshRenderersFinder::validMaterials);
    }

    // A new meshList: one entry per material whose shader is shaderName; every material with a shader logs
    // which it is.
    void FindShaders();
    // A new texturesList: each main texture once, with the first object showing it.
    void FindTextures();
};

// Lists the trigger colliders below an object (itself and its descendants, inactive ones included) whose
// object carries a selectable.
class TriggerCollidersFinder final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> parentToFind;
    std::string layerName;
    std::vector<ColliderTriggerFound> collidersFound;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parentToFind", &TriggerCollidersFinder::parentToFind);
        f.Field("layerName", &TriggerCollidersFinder::layerName);
    }

    void FindStaticMeshes();
};

// Lists the mesh renderers below an object (inactive ones included) whose object is not marked static.
class StaticMeshFinder final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> parentToFind;
    std::vector<StaticMeshFound> nonStaticMeshes;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("parentToFind", &StaticMeshFinder::parentToFind);
    }

    void FindStaticMeshes();
};

}  // namespace Zundrel::Utils
