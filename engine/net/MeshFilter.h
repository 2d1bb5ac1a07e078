#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

// The shape a renderer draws; shared by every filter that names it.
class Mesh : public Asset {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<int> triangles;  // three vertex indices per triangle
    std::vector<Vector2> uv;     // texture coordinates per vertex; optional (all zero when absent)

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &Mesh::name);
        f.Field("vertices", &Mesh::vertices);
        f.Field("triangles", &Mesh::triangles);
        f.Field("uv", &Mesh::uv);
    }
};

// Gives its object's renderer the mesh to draw; no mesh draws nothing. The game swaps or removes it.
class MeshFilter final : public Component {
public:
    AssetRef<Mesh> sharedMesh;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("sharedMesh", &MeshFilter::sharedMesh);
    }
};

}  // namespace Zundrel::Engine
