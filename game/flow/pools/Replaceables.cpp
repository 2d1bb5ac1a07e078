/*
 * Shows a replacement mesh on whichever listed object lies nearest a given place, and registers
 * this group of components under their scene names. Enabling the trigger component hands its own
 * transform to the manager found in the scene, which restores the listed replaceables and then
 * replaces one. Without a manager the trigger does nothing.
 */
#include "game/flow/pools/Replaceables.h"

#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "game/flow/pools/Copies.h"
#include "game/flow/pools/Pooling.h"

namespace Zundrel::Game::Items {

void MeshReplaceable::Awake() {
    // A filter set in the scene wins; the object's own is only a fallback.
    if (filter.Get() == nullptr) {
        filter = GetComponent<Engine::MeshFilter>();
    }
}

Engine::MeshFilter* MeshReplaceable::Filter() const {
    Engine::MeshFilter* f = filter.Get();
    if (f == nullptr) {
        Engine::Log::Error("MeshReplaceable on '" + gameObject().name +
                           "': field 'filter' refers to nothing and the object has no MeshFilter");
    }
    return f;
}

void MeshReplaceable::Replace() {
    if (Engine::MeshFilter* f = Filter()) {
        f->sharedMesh = replaceWithMesh;
    }
}

void MeshReplaceable::Restore() {
    if (Engine::MeshFilter* f = Filter()) {
        f->sharedMesh = originalMesh;
    }
}

void ReplaceablesManager::ReplaceClosestReplaceable(const Engine::Transform& place) {
    const Engine::Vector3 target = place.position();
    IReplaceable* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const auto& ref : replaceablesObjects) {
        Engine::SceneObject* object = ref.Get();
        IReplaceable* replaceable = object != nullptr ? object->GetComponent<IReplaceable>() : nullptr;
        if (replaceable == nullptr) {
            continue;
        }
        // Each candidate gets its original mesh back before the choice, so a replacement from an
        // earlier call does not stay beside the new one.
        replaceable->Restore();
        const float distance = glm::distance(object->transform().position(), target);
        // Distances 5, 2 and 2 leave the second entry chosen. Starting from infinity lets the
        // first finite distance win.
        if (distance < best) {  // strictly nearer: on a tie the earlier listed one stays
            best = distance;
            closest = replaceable;
        }
    }
    if (closest != nullptr) {
        closest->Replace();
    }
}

void ReplaceClosestReplaceableOnEnable::OnEnable() {
    if (auto* manager = world().FindObjectOfType<ReplaceablesManager>()) {
        manager->ReplaceClosestReplaceable(transform());
    }
}

}  // namespace Zundrel::Game::Items

namespace Zundrel::Game::Spawn::Pooling {

// The names are the keys scene files use, so changing one breaks scenes that hold it. The
// components with injected services go through RegisterInjectableComponent; the abstract bases
// PoolSpawner and OnCopied are not registered.
void RegisterGameFlowPoolsTypes(Engine::TypeRegistry& registry) {
    registry.RegisterComponent<Poolable>("Poolable");
    registry.RegisterComponent<Pool>("Pool");
    registry.RegisterComponent<PoolService>("PoolService");
    Engine::RegisterInjectableComponent<CollectablesPoolSpawner>(registry, "CollectablesPoolSpawner");
    registry.RegisterComponent<ResetOnRecycle>("ResetOnRecycle");
    Engine::RegisterInjectableComponent<Utils::CopyMaker>(registry, "CopyMaker");
    registry.RegisterComponent<Utils::HideMeshesOnCopied>("HideMeshesOnCopied");
    registry.RegisterComponent<Items::MeshReplaceable>("MeshReplaceable");
    registry.RegisterComponent<Items::ReplaceablesManager>("ReplaceablesManager");
    registry.RegisterComponent<Items::ReplaceClosestReplaceableOnEnable>("ReplaceClosestReplaceableOnEnable");
}

}  // namespace Zundrel::Game::Spawn::Pooling
