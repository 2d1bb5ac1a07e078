#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/navigation/NavArea.h"

namespace Zundrel::Engine {

// World-space triangles the mesh is built from. A triangle faces the side cross(b - a, c - a) points to;
// only upward-facing triangles no steeper than the agent's max slope become walkable, the rest only block.
struct NavMeshBuildSource {
    std::vector<Vector3> vertices;
    std::vector<int> indices;  // three per triangle
    int area = kNavAreaWalkable;
    std::string name;  // the object it came from, for log lines
};

// The twelve outward-facing triangles of a box given by its centre, size and rotation (a box collider).
NavMeshBuildSource MakeBoxSource(const Vector3& center, const Vector3& size,
                                 const Quaternion& rotation = glm::identity<Quaternion>(),
                                 int area = kNavAreaWalkable);
// The same for a box placed by an object's transform: centre and size in its local space.
NavMeshBuildSource MakeBoxSource(const glm::mat4& localToWorld, const Vector3& center, const Vector3& size,
                                 int area = kNavAreaWalkable);

// Marks an object (and, by default, its children) for the mesh build: another area, or left out.
class NavMeshModifier : public Component {
public:
    bool overrideArea = false;
    int area = kNavAreaWalkable;
    bool ignoreFromBuild = false;
    bool applyToChildren = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("overrideArea", &NavMeshModifier::overrideArea);
        f.Field("area", &NavMeshModifier::area);
        f.Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild);
        f.Field("applyToChildren", &NavMeshModifier::applyToChildren);
    }
};

}  // namespace Zundrel::Engine
