#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

// A triangle mesh for static level geometry, shared by the mesh colliders that name its file.
// Vertices are in the collider object's local space; every three indices make one triangle.
class CollisionMesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("vertices", &CollisionMesh::vertices);
        f.Field("triangles", &CollisionMesh::triangles);
    }
};

}  // namespace Zundrel::Engine
