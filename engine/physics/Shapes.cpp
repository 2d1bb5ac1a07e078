/*
 * Turns colliders into Bullet collision shapes and works out where those shapes stand in the
 * world. The work is split in two: the collider's centre goes into the pose (ShapePose, with a
 * cached form), while its sizes and the scale go into the shape (BuildShape) and into the key that
 * describes it (KeyOf). Results are kept in the ColliderProxy, which also owns the mesh buffers
 * that Bullet reads in place, so they must live as long as the shape. Unusable input makes
 * BuildShape return false with a reason in words. A character controller's capsule can also change
 * height without a rebuild.
 */
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsInternal.h"

namespace Zundrel::Engine::Detail {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Upper limit for the collision margin of boxes; small boxes get less, see BuildShape.
constexpr float kMaxBoxMargin = 0.04f;
// Twice the area below which a triangle counts as degenerate.
constexpr float kMinTriangleArea2 = 1e-10f;

std::string Describe(const Vector3& v) {
    // Appended piece by piece: GCC 12 warns (wrongly) about the chained operator+ form.
    std::string out = "(";
    out.append(std::to_string(v.x)).append(", ").append(std::to_string(v.y)).append(", ");
    out.append(std::to_string(v.z)).append(")");
    return out;
}

// False for NaN and infinity too, so a size that overflows when scaled is refused like a zero one.
bool Positive(float v) {
    return std::isfinite(v) && v > 0.0f;
}

// Height is measured from tip to tip, while Bullet wants only the cylinder between the two caps.
// Radius 0.5 and height 2 give a cylinder of 1 and a volume of about 0.785 + 0.524 = 1.309.
std::unique_ptr<btCollisionShape> MakeCapsule(int axis, float radius, float height, float& volume) {
    const float cylinder = std::max(0.0f, height - 2.0f * radius);
    volume = kPi * radius * radius * cylinder + 4.0f / 3.0f * kPi * radius * radius * radius;
    // With practically no cylinder left the capsule is a ball, and a sphere shape stands in for
    // it. ResizeControllerCapsule relies on the same limit.
    if (cylinder < 1e-5f) {
        return std::make_unique<btSphereShape>(radius);
    }
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(radius, cylinder);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
        // Axis 1; Bullet's plain capsule stands along y.
        default:
            return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

Vector3 CenterOf(const Collider& c) {
    switch (c.type()) {
        case ColliderType::Box:
            return static_cast<const BoxCollider&>(c).center;
        case ColliderType::Sphere:
            return static_cast<const SphereCollider&>(c).center;
        case ColliderType::Capsule:
            return static_cast<const CapsuleCollider&>(c).center;
        case ColliderType::CharacterController:
            return static_cast<const CharacterController&>(c).center;
        case ColliderType::Mesh:
            break;
    }
    // A mesh has no centre field, as its vertices already lie in the object's space.
    return Vector3(0.0f);
}

// Checks the mesh, copies it into the proxy's buffers and builds the Bullet shape over them.
// Vertices are copied unscaled; the scale is used here only to judge triangles, and Bullet applies
// it later through a wrapper shape.
bool BuildMesh(ColliderProxy& p, const MeshCollider& m, const Vector3& scale, std::string& reason) {
    const auto& vertices = m.meshVertices();
    const auto& triangles = m.meshTriangles();
    const std::string field = m.mesh != nullptr ? "mesh '" + m.mesh->path + "'" : "triangles";
    if (vertices.empty() || triangles.size() < 3) {
        reason = field + " has no triangles";
        return false;
    }
    // Every vertex is checked, even one no triangle uses, because all of them are handed to
    // Bullet.
    for (size_t i = 0; i < vertices.size(); ++i) {
        if (!IsFinite(vertices[i])) {
            reason = "vertex " + std::to_string(i) + " is not a number";
            return false;
        }
    }
    if (triangles.size() % 3 != 0) {
        Log::Warning("Physics: MeshCollider on '" + m.gameObject().name +
                     "': " + std::to_string(triangles.size()) +
                     " indices is not a multiple of 3; the last ones are left out");
    }
    p.meshVertices.clear();
    p.meshVertices.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        p.meshVertices.insert(p.meshVertices.end(), {v.x, v.y, v.z});
    }
    p.meshIndices.clear();
    p.meshIndices.reserve(triangles.size());
    p.triangleMap.clear();
    bool dropped = false;
    // Signed and 64 bits wide, so a negative index compares correctly against the vertex count.
    const auto count = static_cast<int64_t>(vertices.size());
    // The bound t + 2 leaves out an incomplete triangle at the end: 8 indices give two triangles
    // and the last 2 are ignored.
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const int32_t index = triangles[t + k];
            if (index < 0 || index >= count) {
                reason = field + "[" + std::to_string(t + k) + "] = " + std::to_string(index) +
                         " is outside the " + std::to_string(count) + " vertices";
                return false;
            }
        }
        const Vector3 a = vertices[static_cast<size_t>(triangles[t])] * scale;
        const Vector3 b = vertices[static_cast<size_t>(triangles[t + 1])] * scale;
        const Vector3 c = vertices[static_cast<size_t>(triangles[t + 2])] * scale;
        // The length of the cross product is twice the area. It is measured after scaling, so a
        // triangle that a tiny scale shrinks to nothing is dropped as well, as is one that names
        // the same vertex twice.
        if (glm::length(glm::cross(b - a, c - a)) < kMinTriangleArea2) {
            if (!dropped) {
                dropped = true;
                // The map leads from a triangle number in Bullet to the number in the source mesh,
                // and stays empty while both agree. The first drop fills in the triangles kept so
                // far: if number 2 of 0 to 3 is dropped, the map becomes 0, 1, 3.
                for (size_t kept = 0; kept < p.meshIndices.size() / 3; ++kept) {
                    p.triangleMap.push_back(static_cast<int32_t>(kept));
                }
            }
            continue;
        }
        p.meshIndices.insert(p.meshIndices.end(), {triangles[t], triangles[t + 1], triangles[t + 2]});
        if (dropped) {
            p.triangleMap.push_back(static_cast<int32_t>(t / 3));
        }
    }
    if (p.meshIndices.empty()) {
        reason = field + " has only degenerate triangles";
        return false;
    }
    // Bullet keeps these pointers and does not copy the data, so meshVertices and meshIndices must
    // not be resized or freed while the shape exists. Strides are in bytes.
    btIndexedMesh part;
    part.m_numTriangles = static_cast<int>(p.meshIndices.size() / 3);
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(p.meshIndices.data());
    part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int32_t));
    part.m_numVertices = static_cast<int>(vertices.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(p.meshVertices.data());
    part.m_vertexStride = 3 * static_cast<int>(sizeof(float));
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    p.meshArray = std::make_unique<btTriangleIndexVertexArray>();
    p.meshArray->addIndexedMesh(part, PHY_INTEGER);
    auto bvh = std::make_unique<btBvhTriangleMeshShape>(p.meshArray.get(), true, true);
    // An unscaled mesh is used directly. Otherwise the wrapper only refers to the tree shape, so
    // that one is kept alive in p.inner.
    if (scale == Vector3(1.0f)) {
        p.shape = std::move(bvh);
    } else {
        p.shape = std::make_unique<btScaledBvhTriangleMeshShape>(bvh.get(), ToBt(scale));
        p.inner = std::move(bvh);
    }
    // A mesh is a surface and adds no volume.
    p.volume = 0.0f;
    return true;
}

}  // namespace

// Computes the world pose of the collider's shape. The outputs are written even when the result is
// false, and must not be used then.
bool PhysicsImpl::ShapePose(const Collider& c, Vector3& position, Quaternion& rotation, Vector3& scale) {
    const Transform& t = c.transform();
    scale = t.lossyScale();
    if (c.type() == ColliderType::CharacterController) {
        // A controller stays upright whatever the object's rotation, so its centre is offset along
        // world axes: centre (0, 1, 0) at scale 2 lies 2 above the object. The absolute value
        // keeps a mirrored object from putting the capsule below its feet.
        position = t.position() + CenterOf(c) * glm::abs(scale);
        rotation = glm::identity<Quaternion>();
    } else {
        position = t.TransformPoint(CenterOf(c));
        rotation = t.rotation();
    }
    return IsFinite(position) && IsFinite(rotation) && IsFinite(scale);
}

// Returns the stored pose while neither the transform nor the centre has changed. The centre is
// compared separately because it is a field of the collider, which the transform's stamp does not
// cover.
bool PhysicsImpl::CachedShapePose(ColliderProxy& p, Vector3& position, Quaternion& rotation, Vector3& scale) {
    const Collider& c = *p.collider;
    const Vector3 center = CenterOf(c);
    ColliderProxy::PoseCache& cache = p.pose;
    if (cache.valid && center == cache.center && c.transform().WorldChangeStamp() <= cache.stamp) {
        position = cache.position;
        rotation = cache.rotation;
        scale = cache.scale;
        return true;
    }
    // Taken before the pose is read. A stamp taken afterwards could cover a change that the stored
    // pose does not contain, and the cache would then hide that change.
    const uint64_t stamp = Transform::ChangeStamp();
    if (!ShapePose(c, position, rotation, scale)) {
        // A failed pose must not leave the older entry in force.
        cache.valid = false;
        return false;
    }
    cache.stamp = stamp;
    cache.center = center;
    cache.position = position;
    cache.rotation = rotation;
    cache.scale = scale;
    cache.valid = true;
    return true;
}

// Changes the height of a controller's capsule in place. When it returns false the shape and
// volume are untouched. A capsule inside a compound is left alone because the compound keeps
// bounds of its children that would go stale.
bool PhysicsImpl::ResizeControllerCapsule(ColliderProxy& p, const Vector3& scale) {
    const Collider& c = *p.collider;
    if (c.type() != ColliderType::CharacterController || p.shape == nullptr ||
        p.shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE || p.refused || p.shapeDirty || p.inCompound) {
        return false;
    }
    const auto& k = static_cast<const CharacterController&>(c);
    if (!Positive(k.radius) || !Positive(k.height)) {
        return false;
    }
    auto& capsule = static_cast<btCapsuleShape&>(*p.shape);
    const float r = k.radius * std::max(scale.x, scale.z);
    const float h = std::max(k.height * scale.y, 2.0f * r);
    // The lower limit tested next is the one at which MakeCapsule turns to a sphere, and the
    // negated comparison also turns away NaN.
    const float cylinder = h - 2.0f * r;
    // The radius is the capsule's margin and cannot change in place; a sphere is another shape.
    if (!Positive(r) || r != capsule.getRadius() || !(cylinder >= 1e-5f) || !std::isfinite(cylinder)) {
        return false;
    }
    // Bullet holds a y capsule as radius, half cylinder, radius. Going down to height 1.2 at
    // radius 0.5 leaves a cylinder of 0.2, so the middle value becomes 0.1.
    capsule.setImplicitShapeDimensions(btVector3(r, 0.5f * cylinder, r));
    p.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
    return true;
}

// Gathers the values that decide a shape's form. The centre is left out since it moves the shape
// without changing it; a new size field that affects BuildShape has to be added here too.
ShapeKey PhysicsImpl::KeyOf(const Collider& c, const Vector3& scale) {
    ShapeKey key;
    auto& v = key.values;
    // The scale keeps its sign, because a mirrored mesh is a different shape.
    v[0] = scale.x;
    v[1] = scale.y;
    v[2] = scale.z;
    switch (c.type()) {
        case ColliderType::Box: {
            const auto& b = static_cast<const BoxCollider&>(c);
            v[3] = b.size.x;
            v[4] = b.size.y;
            v[5] = b.size.z;
            break;
        }
        case ColliderType::Sphere:
            v[3] = static_cast<const SphereCollider&>(c).radius;
            break;
        case ColliderType::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            v[3] = k.radius;
            v[4] = k.height;
            v[5] = static_cast<float>(k.direction);
            break;
        }
        case ColliderType::CharacterController: {
            const auto& k = static_cast<const CharacterController&>(c);
            v[3] = k.radius;
            v[4] = k.height;
            break;
        }
        case ColliderType::Mesh: {
            const auto& m = static_cast<const MeshCollider&>(c);
            // A mesh is told apart by its address and counts, not by its contents, so no vertices
            // are read to make a key.
            key.meshIdentity = m.mesh != nullptr ? static_cast<const void*>(m.mesh.get())
                                                 : static_cast<const void*>(m.vertices.data());
            key.meshSizes[0] = m.meshVertices().size();
            key.meshSizes[1] = m.meshTriangles().size();
            break;
        }
    }
    return key;
}

// Replaces the proxy's shape with one built from the collider's present fields. The old shape is
// gone even when this returns false, so p.shape must not be used after a refusal.
bool PhysicsImpl::BuildShape(ColliderProxy& p, const Vector3& scale, std::string& reason) {
    // Released from the outside in: the shape may refer to inner, inner to meshArray, and that to
    // the buffers BuildMesh refills.
    p.shape.reset();
    p.inner.reset();
    p.meshArray.reset();
    const Collider& c = *p.collider;
    // Sizes ignore mirroring; only the mesh below receives the signed scale.
    const Vector3 s = glm::abs(scale);
    switch (c.type()) {
        case ColliderType::Box: {
            const Vector3 size = static_cast<const BoxCollider&>(c).size;
            if (!Positive(size.x) || !Positive(size.y) || !Positive(size.z)) {
                reason = "size " + Describe(size) + " must be above zero";
                return false;
            }
            // Sizes are tested before and after scaling so that the reason names what is at fault,
            // the collider's field or the object's scale.
            const Vector3 half = size * s * 0.5f;
            if (!Positive(half.x) || !Positive(half.y) || !Positive(half.z)) {
                reason = "scale " + Describe(scale) + " flattens it";
                return false;
            }
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            // Bullet keeps a box's margin inside its extents, so it must stay small next to the
            // thinnest side. A half size of 0.5 would give 0.1 and is capped at 0.04; a plate with
            // half thickness 0.05 gets 0.01.
            box->setMargin(std::min(kMaxBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
            p.shape = std::move(box);
            p.volume = 8.0f * half.x * half.y * half.z;
            break;
        }
        case ColliderType::Sphere: {
            const float radius = static_cast<const SphereCollider&>(c).radius;
            if (!Positive(radius)) {
                reason = "radius " + std::to_string(radius) + " must be above zero";
                return false;
            }
            // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 3,
            // 2) becomes 1.5.
            const float r = radius * std::max({s.x, s.y, s.z});
            if (!Positive(r)) {
                reason = "scale " + Describe(scale) + " flattens it";
                return false;
            }
            p.shape = std::make_unique<btSphereShape>(r);
            p.volume = 4.0f / 3.0f * kPi * r * r * r;
            break;
        }
        case ColliderType::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            const int axis = static_cast<int>(k.direction);
            if (!Positive(k.radius) || !Positive(k.height)) {
                reason = "radius " + std::to_string(k.radius) + " and height " + std::to_string(k.height) +
                         " must be above zero";
                return false;
            }
            // Must come before the scale is indexed with the axis below.
            if (axis < 0 || axis > 2) {
                reason = "direction " + std::to_string(axis) + " must be 0 (x), 1 (y) or 2 (z)";
                return false;
            }
            // The remainders pick the two axes across the capsule: for axis 2 they are 0 and 1.
            // The larger one widens the radius, while the height follows its own axis.
            const float r = k.radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float h = k.height * s[axis];
            if (!Positive(r) || !Positive(h)) {
                reason = "scale " + Describe(scale) + " flattens it";
                return false;
            }
            // A capsule cannot be shorter than its two caps, so radius 1 with height 1 is raised
            // to height 2 and comes out as a sphere.
            p.shape = MakeCapsule(axis, r, std::max(h, 2.0f * r), p.volume);
            break;
        }
        case ColliderType::CharacterController: {
            const auto& k = static_cast<const CharacterController&>(c);
            if (!Positive(k.radius) || !Positive(k.height)) {
                reason = "radius " + std::to_string(k.radius) + " and height " + std::to_string(k.height) +
                         " must be above zero";
                return false;
            }
            const float r = k.radius * std::max(s.x, s.z);
            const float h = k.height * s.y;
            if (!Positive(r) || !Positive(h)) {
                reason = "scale " + Describe(scale) + " flattens it";
                return false;
            }
            // Axis 1 fits the upright rotation ShapePose gives controllers.
            p.shape = MakeCapsule(1, r, std::max(h, 2.0f * r), p.volume);
            break;
        }
        case ColliderType::Mesh:
            if (!Positive(s.x) || !Positive(s.y) || !Positive(s.z)) {
                reason = "scale " + Describe(scale) + " flattens it";
                return false;
            }
            if (!BuildMesh(p, static_cast<const MeshCollider&>(c), scale, reason)) {
                return false;
            }
            break;
    }
    // Leads from a Bullet shape back to its collider proxy, so the proxy must stay at the same
    // address while the shape is in use.
    p.shape->setUserPointer(&p);
    return true;
}

}  // namespace Zundrel::Engine::Detail
