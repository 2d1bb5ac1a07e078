/*
 * Works out where a link's two ends are and ties its registration with the mesh to being enabled.
 * The ends are computed afresh on each call, so they follow the objects' current transforms.
 */
#include "engine/navigation/OffMeshLink.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/navigation/NavMesh.h"

namespace Zundrel::Engine {

Vector3 OffMeshLink::StartPosition() const {
    const SceneObject* start = startTransform.Get();
    return start != nullptr ? start->transform().position() : transform().TransformPoint(startPoint);
}

Vector3 OffMeshLink::EndPosition() const {
    const SceneObject* end = endTransform.Get();
    return end != nullptr ? end->transform().position() : transform().TransformPoint(endPoint);
}

void OffMeshLink::OnEnable() {
    // The world may have no mesh yet; NavMesh::Install then picks up links that are already
    // enabled.
    if (NavMesh* mesh = world().Get<NavMesh>()) {
        mesh->Register(*this);
    }
}

void OffMeshLink::OnDisable() {
    if (NavMesh* mesh = world().Get<NavMesh>()) {
        mesh->Unregister(*this);
    }
}

}  // namespace Zundrel::Engine
