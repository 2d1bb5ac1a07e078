/*
 * Works out each collider shape's world-space form from its fields and its object's transform, and
 * ties the component to the physics world. Enabling hands the collider to PhysicsWorld and
 * disabling takes it out through its proxy, the link that the registration queries also read.
 * Shape results are computed anew on every call and never cached. Bounds and triangle lists build
 * on the same corner, segment and capsule helpers. The last functions pick the object or transform
 * that a contact record reports.
 */
#include "engine/physics/Collider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace Zundrel::Engine {

namespace {

// Compared with the length of the edge cross product, which is twice the triangle's area.
constexpr float kMinTriangleArea2 = 1e-10f;

// Needs at least one point, because the first seeds both extremes; callers with possibly empty
// input check beforehand.
Bounds BoundsOfPoints(const Vector3* points, size_t count) {
    Vector3 lo = points[0], hi = points[0];
    for (size_t i = 1; i < count; ++i) {
        lo = glm::min(lo, points[i]);
        hi = glm::max(hi, points[i]);
    }
    return Bounds::FromMinMax(lo, hi);
}

// Box around the segment, grown by the radius on every axis, which encloses both end spheres and
// everything between them.
Bounds BoundsOfSegment(const Vector3& p0, const Vector3& p1, float radius) {
    const Bounds b = Bounds::FromMinMax(glm::min(p0, p1), glm::max(p0, p1));
    return {b.center, b.extents + Vector3(radius)};
}

// Scale that turns a shape inside out flips its triangles' winding.
bool Mirrors(const Vector3& scale) {
    // An odd number of negative axes mirrors: (-1, 1, 1) gives -1 and flips, while (-1, -1, 1)
    // gives 1 and is a plain rotation.
    return scale.x * scale.y * scale.z < 0.0f;
}

}  // namespace

// --- Collider

bool Collider::isRegistered() const {
    // A refused collider still has a proxy, so the pointer alone does not prove registration.
    return proxy_ != nullptr && !proxy_->refused;
}

Rigidbody* Collider::attachedRigidbody() const {
    return proxy_ != nullptr && proxy_->body != nullptr ? proxy_->body->rigidbody : nullptr;
}

const std::string& Collider::tag() const {
    return gameObject().tag;
}

bool Collider::CompareTag(std::string_view t) const {
    return gameObject().tag == t;
}

void Collider::MarkShapeDirty() {
    // Without a proxy there is nothing to mark, so the call has no effect.
    if (proxy_ != nullptr) {
        proxy_->shapeDirty = true;
    }
}

bool Collider::AppendWorldTriangles(std::vector<Vector3>&, std::vector<int32_t>&) const {
    return false;
}

void Collider::OnEnable() {
    // In a world without a PhysicsWorld the collider simply stays unregistered.
    if (PhysicsWorld* physics = world().Get<PhysicsWorld>()) {
        physics->Add(*this);
    }
}

void Collider::OnDisable() {
    if (proxy_ != nullptr) {
        // The proxy leads back to the world that holds the collider, so no lookup is needed here.
        proxy_->impl->owner.Remove(*this);
    }
}

// --- BoxCollider

void BoxCollider::GetWorldCorners(Vector3 (&corners)[8]) const {
    const glm::mat4 m = transform().localToWorldMatrix();
    const Vector3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // Bit 0 picks x, bit 1 picks y, bit 2 picks z: index 5 (binary 101) is +x, -y, +z. The
        // face table in AppendWorldTriangles relies on this order.
        const Vector3 local =
            center + Vector3((i & 1) != 0 ? half.x : -half.x, (i & 2) != 0 ? half.y : -half.y,
                             (i & 4) != 0 ? half.z : -half.z);
        corners[i] = Vector3(m * glm::vec4(local, 1.0f));
    }
}

Bounds BoxCollider::bounds() const {
    Vector3 corners[8];
    GetWorldCorners(corners);
    return BoundsOfPoints(corners, 8);
}

bool BoxCollider::AppendWorldTriangles(std::vector<Vector3>& vertices, std::vector<int32_t>& indices) const {
    // Outward-facing (counter-clockwise seen from outside) with corners indexed by x, y, z bits.
    static constexpr int32_t kFaces[12][3] = {{0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5},
                                              {0, 1, 5}, {0, 5, 4}, {2, 6, 7}, {2, 7, 3},
                                              {0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}};
    Vector3 corners[8];
    GetWorldCorners(corners);
    // Indices are offset by what the list already holds, so several shapes can share one buffer:
    // after a first box, corner 0 of the next one is index 8.
    const auto base = static_cast<int32_t>(vertices.size());
    vertices.insert(vertices.end(), std::begin(corners), std::end(corners));
    const bool flip = Mirrors(transform().lossyScale());
    for (const auto& f : kFaces) {
        indices.push_back(base + f[0]);
        // Swapping the last two indices reverses the winding, which keeps faces pointing outward
        // under a mirroring scale.
        indices.push_back(base + (flip ? f[2] : f[1]));
        indices.push_back(base + (flip ? f[1] : f[2]));
    }
    return true;
}

// --- SphereCollider

Bounds SphereCollider::bounds() const {
    // Absolute values, since a mirrored axis would otherwise count as small or make the radius
    // negative.
    const Vector3 s = glm::abs(transform().lossyScale());
    const float r = radius * std::max({s.x, s.y, s.z});
    return {transform().TransformPoint(center), Vector3(r)};
}

// --- CapsuleCollider

void CapsuleCollider::GetWorldSegment(Vector3& point0, Vector3& point1, float& worldRadius) const {
    // The field is stored as a plain integer, so it is clamped before it serves as a vector index.
    const int axis = std::clamp(static_cast<int>(direction), 0, 2);
    const Vector3 s = glm::abs(transform().lossyScale());
    // The two axes across the capsule set the radius: for Y (1) these are 2 and 0, so z and x.
    worldRadius = radius * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    // Radius 0.5 and height 2 along Y with scale (1, 2, 1) give 2 * 2 * 0.5 - 0.5 = 1.5. A height
    // of 0.5 at scale 1 would give -0.25, so it becomes 0 and both ends meet in a sphere.
    const float half = std::max(0.0f, height * s[axis] * 0.5f - worldRadius);
    Vector3 local(0.0f);
    local[axis] = 1.0f;
    const Vector3 along = transform().rotation() * local;
    const Vector3 c = transform().TransformPoint(center);
    point0 = c - along * half;
    point1 = c + along * half;
}

Bounds CapsuleCollider::bounds() const {
    Vector3 p0, p1;
    float r = 0.0f;
    GetWorldSegment(p0, p1, r);
    return BoundsOfSegment(p0, p1, r);
}

// --- MeshCollider

Bounds MeshCollider::bounds() const {
    const auto& v = meshVertices();
    if (v.empty()) {
        // BoundsOfPoints needs a first point, so an empty mesh yields a zero-size box at the
        // object's position.
        return {transform().position(), Vector3(0.0f)};
    }
    // Only the eight corners of the local box are transformed, not every vertex. Under rotation
    // the result can be larger than the tightest box, but it still encloses the mesh.
    const Bounds local = BoundsOfPoints(v.data(), v.size());
    const glm::mat4 m = transform().localToWorldMatrix();
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const Vector3 lo = local.min(), hi = local.max();
        const Vector3 p((i & 1) != 0 ? hi.x : lo.x, (i & 2) != 0 ? hi.y : lo.y, (i & 4) != 0 ? hi.z : lo.z);
        corners[i] = Vector3(m * glm::vec4(p, 1.0f));
    }
    return BoundsOfPoints(corners, 8);
}

void MeshCollider::GetWorldTriangles(std::vector<Vector3>& worldVertices,
                                     std::vector<int32_t>& indices) const {
    const auto& v = meshVertices();
    const auto& t = meshTriangles();
    const glm::mat4 m = transform().localToWorldMatrix();
    const auto base = static_cast<int32_t>(worldVertices.size());
    worldVertices.reserve(worldVertices.size() + v.size());
    // Every vertex is appended, used or not, so that a mesh index plus base stays correct.
    for (const Vector3& p : v) {
        worldVertices.push_back(Vector3(m * glm::vec4(p, 1.0f)));
    }
    const bool flip = Mirrors(transform().lossyScale());
    const auto count = static_cast<int32_t>(v.size());
    // A trailing incomplete triple is ignored: 7 indices make two triangles.
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        const int32_t a = t[i], b = t[i + 1], c = t[i + 2];
        // Must come before the lookups below, which index the vertex list with these values.
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            continue;
        }
        const Vector3& pa = worldVertices[static_cast<size_t>(base + a)];
        const Vector3& pb = worldVertices[static_cast<size_t>(base + b)];
        const Vector3& pc = worldVertices[static_cast<size_t>(base + c)];
        // The finite check is needed beside the area test, because a comparison with NaN is false
        // and would let the triangle through.
        if (!Detail::IsFinite(pa) || !Detail::IsFinite(pb) || !Detail::IsFinite(pc) ||
            glm::length(glm::cross(pb - pa, pc - pa)) < kMinTriangleArea2) {
            continue;
        }
        indices.push_back(base + a);
        indices.push_back(base + (flip ? c : b));
        indices.push_back(base + (flip ? b : c));
    }
}

bool MeshCollider::AppendWorldTriangles(std::vector<Vector3>& worldVertices,
                                        std::vector<int32_t>& indices) const {
    GetWorldTriangles(worldVertices, indices);
    return true;
}

// --- CharacterController geometry

void CharacterController::GetWorldCapsule(Vector3& point0, Vector3& point1, float& worldRadius) const {
    // The capsule stays upright: rotation is left out, and only scale and position shape it.
    const Vector3 s = glm::abs(transform().lossyScale());
    worldRadius = radius * std::max(s.x, s.z);
    // Height never drops below the two caps, so half below cannot be negative: radius 0.5 and
    // height 0.6 at scale 1 give h = 1 and half = 0, a sphere.
    const float h = std::max(height * s.y, 2.0f * worldRadius);
    const Vector3 c = transform().position() + center * s;
    const float half = h * 0.5f - worldRadius;
    point0 = c - Math::kUp * half;
    point1 = c + Math::kUp * half;
}

Bounds CharacterController::bounds() const {
    Vector3 p0, p1;
    float r = 0.0f;
    GetWorldCapsule(p0, p1, r);
    return BoundsOfSegment(p0, p1, r);
}

// --- records

SceneObject& Collision::gameObject() const {
    // Needs collider to be set when there is no rigid body.
    return rigidbody != nullptr ? rigidbody->gameObject() : collider->gameObject();
}

Transform& Collision::transform() const {
    return gameObject().transform();
}

SceneObject& ControllerColliderHit::gameObject() const {
    return collider->gameObject();
}

Transform& ControllerColliderHit::transform() const {
    return collider->transform();
}

}  // namespace Zundrel::Engine
