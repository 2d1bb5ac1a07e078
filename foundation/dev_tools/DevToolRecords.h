/*
 * Small records that the scene finders fill and the developer commands print, holding references
 * to scene objects and assets.
 */
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/net/MeshRenderer.h"
#include "engine/net/Texture2D.h"
#include "engine/physics/Collider.h"

namespace Zundrel::Utils {

// What the scene finders list.
struct MeshWithWrongMaterialData {
    // Added once per matching material, so one renderer can fill several entries.
    Engine::Ref<Engine::MeshRenderer> mesh;
};

struct TextureInScene {
    Engine::AssetRef<Engine::Texture2D> texture;
    Engine::Ref<Engine::SceneObject> obj;  // the first object found showing it
};

struct ColliderTriggerFound {
    Engine::Ref<Engine::Collider> collider;
};

// Despite the name, the finder stores renderers whose object is not marked static.
struct StaticMeshFound {
    Engine::Ref<Engine::MeshRenderer> mesh;
};

struct DebugRayData {
    DebugRayData(const Engine::Vector3& origin, const Engine::Vector3& target)
        : origin(origin), target(target) {}
    Engine::Vector3 origin;
    Engine::Vector3 target;
};

}  // namespace Zundrel::Utils
