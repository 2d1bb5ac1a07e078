#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/MeshFilter.h"
#include "game/flow/interface/IReplaceable.h"

namespace Zundrel::Game::Items {

// Swaps its filter's mesh for another one and back.
class MeshReplaceable final : public Engine::Component, public IReplaceable {
public:
    Engine::AssetRef<Engine::Mesh> replaceWithMesh;
    Engine::AssetRef<Engine::Mesh> originalMesh;
    Engine::Ref<Engine::MeshFilter> filter;  // this object's filter when not set

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("replaceWithMesh", &MeshReplaceable::replaceWithMesh);
        f.Field("originalMesh", &MeshReplaceable::originalMesh);
        f.Field("filter", &MeshReplaceable::filter);
    }

    void Awake() override;
    void Replace() override;
    void Restore() override;

private:
    Engine::MeshFilter* Filter() const;
};

// Gives the replacement to the one listed replaceable nearest a place.
class ReplaceablesManager final : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> replaceablesObjects;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("replaceablesObjects", &ReplaceablesManager::replaceablesObjects);
    }

    void ReplaceClosestReplaceable(const Engine::Transform& place);
};

// Each time it is enabled, the scene's replaceable nearest it shows its replacement.
class ReplaceClosestReplaceableOnEnable final : public Engine::Component {
public:
    void OnEnable() override;
};

}  // namespace Zundrel::Game::Items

namespace Zundrel::Game::Spawn::Pooling {

// Registers the pool, copy and replaceable components for scene files.
void RegisterGameFlowPoolsTypes(Engine::TypeRegistry& registry);

}  // namespace Zundrel::Game::Spawn::Pooling
