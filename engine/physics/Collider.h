#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/Collision.h"
#include "engine/physics/CollisionMesh.h"

namespace Zundrel::Engine {

class PhysicsWorld;
class Rigidbody;
namespace Detail {
struct ColliderProxy;
struct PhysicsImpl;
}  // namespace Detail

enum class ColliderType : uint8_t { Box, Sphere, Capsule, Mesh, CharacterController };

// A shape of a scene object that casts hit and other bodies touch. It follows its object's
// transform (scale included). Solid colliders under a Rigidbody (on its object or below) move with
// that body; the rest are static. A trigger reports overlaps instead of blocking.
// Enabling the component or its object adds it to the PhysicsWorld; disabling removes it.
class Collider : public Component {
public:
    bool isTrigger = false;

    ColliderType type() const { return type_; }
    // World-space box around the shape, from its fields and the current transform.
    virtual Bounds bounds() const = 0;
    // The rigid body this collider moves with; null for static colliders and while not in a world.
    Rigidbody* attachedRigidbody() const;
    // True while the physics world holds the collider (enabled, with a valid shape).
    bool isRegistered() const;

    const std::string& tag() const;
    bool CompareTag(std::string_view t) const;

    // Fields are re-read on every physics sync; mesh data is not (it can be large): call this after
    // changing a mesh collider's triangles.
    void MarkShapeDirty();

    // Appends the shape as world-space triangles (indices into `vertices`); false when the shape has
    // no triangle form (spheres, capsules).
    virtual bool AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const;

    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("isTrigger", &Collider::isTrigger);
    }

protected:
    explicit Collider(ColliderType type) : type_(type) {}

private:
    friend class PhysicsWorld;
    friend struct Detail::PhysicsImpl;

    ColliderType type_;
    Detail::ColliderProxy* proxy_ = nullptr;  // owned by the physics world while registered
};

// A box of `size` around `center`, both in the object's local space.
class BoxCollider final : public Collider {
public:
    BoxCollider() : Collider(ColliderType::Box) {}

    Vector3 center{0.0f};
    Vector3 size{1.0f};

    Bounds bounds() const override;
    // The eight corners in world space, in the order of the bits x, y, z of the index (0 = min).
    void GetWorldCorners(Vector3 (&corners)[8]) const;
    bool AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const override;

    template <class F>
    static void DeclareFields(F& f) {
        Collider::DeclareFields(f);
        f.Field("center", &BoxCollider::center);
        f.Field("size", &BoxCollider::size);
    }
};

// A sphere; the radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    SphereCollider() : Collider(ColliderType::Sphere) {}

    Vector3 center{0.0f};
    float radius = 0.5f;

    Bounds bounds() const override;

    template <class F>
    static void DeclareFields(F& f) {
        Collider::DeclareFields(f);
        f.Field("center", &SphereCollider::center);
        f.Field("radius", &SphereCollider::radius);
    }
};

enum class Axis : int32_t { X = 0, Y = 1, Z = 2 };

// A capsule along one local axis; `height` includes both caps (a height below twice the radius
// makes a sphere).
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() : Collider(ColliderType::Capsule) {}

    Vector3 center{0.0f};
    float radius = 0.5f;
    float height = 2.0f;
    Axis direction = Axis::Y;

    Bounds bounds() const override;
    // World-space centres of the two cap spheres and the world radius.
    void GetWorldSegment(Vector3& point0, Vector3& point1, float& worldRadius) const;

    template <class F>
    static void DeclareFields(F& f) {
        Collider::DeclareFields(f);
        f.Field("center", &CapsuleCollider::center);
        f.Field("radius", &CapsuleCollider::radius);
        f.Field("height", &CapsuleCollider::height);
        f.Field("direction", &CapsuleCollider::direction);
    }
};

// Static triangle geometry: the triangles of `mesh` when set, else the inline `vertices` and
// `triangles`. It follows its own transform but never becomes part of a Rigidbody's shape.
// Degenerate triangles are skipped; a mesh with none left is refused.
class MeshCollider final : public Collider {
public:
    MeshCollider() : Collider(ColliderType::Mesh) {}

    AssetRef<CollisionMesh> mesh;
    std::vector<Vector3> vertices;
    std::vector<int32_t> triangles;

    // The vertices and indices in use (the asset's or the inline ones).
    const std::vector<Vector3>& meshVertices() const { return mesh != nullptr ? mesh->vertices : vertices; }
    const std::vector<int32_t>& meshTriangles() const {
        return mesh != nullptr ? mesh->triangles : triangles;
    }

    Bounds bounds() const override;
    // The valid triangles in world space (out-of-range and degenerate ones left out).
    void GetWorldTriangles(std::vector<Vector3>& worldVertices, std::vector<int32_t>& indices) const;
    bool AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const override;

    template <class F>
    static void DeclareFields(F& f) {
        Collider::DeclareFields(f);
        f.Field("mesh", &MeshCollider::mesh);
        f.Field("vertices", &MeshCollider::vertices);
        f.Field("triangles", &MeshCollider::triangles);
    }
};

}  // namespace Zundrel::Engine
