/*
 * Turns the level's static colliders into triangle lists for the mesh build. CollectNavMeshSources
 * walks the objects, settles each one's area through ModifierOf, and makes one source per usable
 * collider. Boxes, whether from a collider or from MakeBoxSource, end up as eight corners in
 * BoxFromCorners, so the corner numbering must stay the same everywhere. NavMesh::Build registers
 * obstacles and links first, then hands the collected sources to the build that takes a source
 * list.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuildSource.h"
#include "engine/navigation/NavMeshSources.h"

#include "engine/physics/Collider.h"

namespace Zundrel::Engine {

namespace {

// Corner indices of each face (bits x, y, z of the index), in order around the face.
constexpr int kBoxFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                 {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};

NavMeshBuildSource BoxFromCorners(const Vector3 (&corners)[8], int area) {
    NavMeshBuildSource source;
    source.area = area;
    source.vertices.assign(std::begin(corners), std::end(corners));
    Vector3 middle{0.0f};
    for (const Vector3& c : corners) {
        // An eighth of each of the eight corners adds up to the box's centre, which the outward
        // test below measures from.
        middle += c * 0.125f;
    }
    for (const auto& face : kBoxFaces) {
        // Splits the four-cornered face into two triangles that share its first corner: 0, 2, 6, 4
        // becomes (0, 2, 6) and (0, 6, 4).
        for (int t = 0; t < 2; ++t) {
            int a = face[0];
            int b = face[1 + t];
            int c = face[2 + t];
            // Outward whatever the transform did (a negative scale mirrors the corners).
            const Vector3 normal = glm::cross(corners[b] - corners[a], corners[c] - corners[a]);
            const Vector3 out = (corners[a] + corners[b] + corners[c]) / 3.0f - middle;
            // The face table does not wind all faces the same way, so this is needed without
            // mirroring too. On an unrotated unit box, triangle (0, 2, 6) has a normal along +x
            // while its face lies at -x, so it becomes (0, 6, 2); (1, 3, 7) is kept.
            if (glm::dot(normal, out) < 0.0f) {
                std::swap(b, c);
            }
            source.indices.insert(source.indices.end(), {a, b, c});
        }
    }
    return source;
}

// The modifier that rules an object: its own, or the nearest parent's that applies to children.
const NavMeshModifier* ModifierOf(const SceneObject& object) {
    // The walk starts at the object itself, where applyToChildren does not matter. A disabled
    // modifier, or a parent's that does not apply to children, is passed over and the search goes
    // on upward.
    for (const SceneObject* o = &object; o != nullptr; o = o->ParentObject()) {
        const NavMeshModifier* modifier = o->GetComponent<NavMeshModifier>();
        if (modifier != nullptr && modifier->enabled() && (o == &object || modifier->applyToChildren)) {
            return modifier;
        }
    }
    return nullptr;
}

}  // namespace

NavMeshBuildSource MakeBoxSource(const Vector3& center, const Vector3& size, const Quaternion& rotation,
                                 int area) {
    // Rotates first, then moves. The matrix already holds the centre, so the call below passes a
    // zero centre; passing it again would shift the box twice.
    const glm::mat4 m = glm::translate(glm::mat4(1.0f), center) * glm::mat4_cast(rotation);
    return MakeBoxSource(m, Vector3(0.0f), size, area);
}

NavMeshBuildSource MakeBoxSource(const glm::mat4& localToWorld, const Vector3& center, const Vector3& size,
                                 int area) {
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick the x, y and z side, the order kBoxFaces relies on: i = 5
        // gives +x, -y, +z.
        const Vector3 local =
            center + size * Vector3((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
        corners[i] = Vector3(localToWorld * glm::vec4(local, 1.0f));
    }
    return BoxFromCorners(corners, area);
}

std::vector<NavMeshBuildSource> CollectNavMeshSources(const World& world, const Scene* scene) {
    std::vector<NavMeshBuildSource> sources;
    world.ForEachObject([&](SceneObject& object) {
        if (!object.isStatic || (scene != nullptr && &object.scene() != scene)) {
            return;
        }
        const NavMeshModifier* modifier = ModifierOf(object);
        // Leaves out this object alone. A child is judged by its own search, so it is skipped only
        // if the modifier that rules it says so.
        if (modifier != nullptr && modifier->ignoreFromBuild) {
            return;
        }
        const int area = modifier != nullptr && modifier->overrideArea ? modifier->area : kNavAreaWalkable;
        for (const auto& component : object.components()) {
            const auto* collider = dynamic_cast<const Collider*>(component.get());
            if (collider == nullptr || !collider->enabled() || collider->isTrigger ||
                collider->IsBeingDestroyed()) {
                continue;
            }
            if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) {
                Vector3 corners[8];
                box->GetWorldCorners(corners);
                sources.push_back(BoxFromCorners(corners, area));
                sources.back().name = object.name;
            } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(collider)) {
                NavMeshBuildSource source;
                source.area = area;
                source.name = object.name;
                std::vector<int32_t> indices;
                mesh->GetWorldTriangles(source.vertices, indices);
                source.indices.assign(indices.begin(), indices.end());
                // A mesh collider that yields no triangles adds no source.
                if (!source.indices.empty()) {
                    sources.push_back(std::move(source));
                }
            }
        }
    });
    return sources;
}

NavMeshBuildReport NavMesh::Build(World& world, Scene* scene) {
    const std::string label =
        scene != nullptr ? "scene '" + scene->name + "'" : std::string("the loaded scenes");
    AdoptComponents(world);
    return Build(CollectNavMeshSources(world, scene), label);
}

}  // namespace Zundrel::Engine
