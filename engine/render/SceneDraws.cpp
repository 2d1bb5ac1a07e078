/*
 * Boils the world down to plain draw lists once per frame and works out what a camera needs to
 * draw them. Gather walks the objects into lists of cameras, meshes, lines and particle effects;
 * lines and effects hold only index ranges into one shared point list, so a range must be taken
 * before its points are appended. SetUpCamera turns a camera into a pixel rectangle, matrices,
 * clear flags and fog, and FlatVertices unrolls an indexed mesh into vertex data. No GL call is
 * made here.
 */
#include "engine/render/SceneDraws.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/net/LineRenderer.h"
#include "engine/net/MeshFilter.h"
#include "engine/net/MeshRenderer.h"
#include "engine/render/DrawOrder.h"
#include "engine/ui/ParticleEffect.h"

namespace Zundrel::Engine {

namespace {

Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A stable pseudo-random value in 0..1 for a particle index and a salt.
float Hash01(int index, int salt) {
    // Unsigned arithmetic wraps, so overflowing products are well defined. Only the low 16 bits
    // are kept, and both 0 and 1 can come out.
    uint32_t h = static_cast<uint32_t>(index) * 0x9E3779B1u + static_cast<uint32_t>(salt) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

// The four checks are independent, so one object can add to several lists.
void GatherObject(SceneDraws& draws, SceneObject& object) {
    if (auto* camera = object.GetComponent<Camera>(); camera != nullptr && camera->isActiveAndEnabled()) {
        draws.cameras.push_back(camera);
    }
    const auto* renderer = object.GetComponent<MeshRenderer>();
    if (renderer != nullptr && renderer->isActiveAndEnabled()) {
        const auto* filter = object.GetComponent<MeshFilter>();
        if (filter != nullptr && filter->sharedMesh != nullptr && !filter->sharedMesh->triangles.empty()) {
            MeshDraw draw;
            draw.mesh = filter->sharedMesh;
            draw.model = object.transform().localToWorldMatrix();
            draw.layer = object.layer();
            // A scale of (-1, 1, 1) gives a negative determinant; (-1, -1, 1) gives a positive
            // one, because two mirrorings cancel and the winding stays.
            draw.mirrored = glm::determinant(glm::mat3(draw.model)) < 0.0f;
            // Only the first material counts; the whole mesh is drawn with it.
            const Material* material =
                renderer->sharedMaterials.empty() ? nullptr : renderer->sharedMaterials.front().get();
            // The renderer's own colour tints whatever its material gives.
            draw.color =
                material != nullptr ? material->color * renderer->materialColor : renderer->materialColor;
            if (material != nullptr) {
                draw.texture = material->mainTexture().get();
                draw.textureOffset = material->mainTextureOffset();
            }
            draws.meshes.push_back(draw);
        }
    }
    if (const auto* line = object.GetComponent<LineRenderer>();
        line != nullptr && line->isActiveAndEnabled() && line->positionCount() >= 2) {
        // `first` is the list size before the points go in: after two effects of 24 points, a line
        // of 3 gets first 48 and count 3.
        LineDraw draw{static_cast<int>(draws.points.size()), line->positionCount(), object.layer()};
        for (const Vector3& p : line->positions()) {
            draws.points.push_back({p, line->color});
        }
        draws.lines.push_back(draw);
    }
    if (const auto* effect = object.GetComponent<ParticleEffect>();
        effect != nullptr && effect->isActiveAndEnabled() && effect->isPlaying()) {
        ParticleDraw draw{static_cast<int>(draws.points.size()), kParticlePoints, object.layer()};
        ParticlePoints(object.transform().position(), effect->time(), draws.points);
        draws.particles.push_back(draw);
    }
}

}  // namespace

void SceneDraws::Gather(const World& world) {
    cameras.clear();
    meshes.clear();
    points.clear();
    lines.clear();
    particles.clear();
    world.ForEachObject([this](SceneObject& object) { GatherObject(*this, object); });
    // Sorting waits until the walk is done. Cameras draw in this order, so a later one paints over
    // an earlier one where their rectangles overlap.
    StableSortByKey(cameras, [](const Camera* c) { return c->depth; });
}

// Inverting the camera's pose brings world points into camera space, where ahead is +Z; the scale
// then flips Z, since the projections look along -Z. A point 5 units ahead goes from z = 5 to z =
// -5.
glm::mat4 ViewMatrix(const Camera& camera) {
    const Transform& t = camera.transform();
    // Only position and rotation count, as in the camera's own conversions.
    const glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1.0f), Vector3(1.0f, 1.0f, -1.0f)) * glm::inverse(cameraToWorld);
}

glm::mat4 ProjectionMatrix(const Camera& camera, float aspect) {
    // A near plane of 0 would ruin the perspective depth mapping and equal planes would divide by
    // zero, so both are pushed apart.
    const float nearPlane = std::max(camera.nearClipPlane, 1e-4f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane + 1e-3f);
    if (camera.orthographic) {
        // orthographicSize is half the height: size 5 at aspect 2 shows 20 by 10 units.
        const float h = camera.orthographicSize;
        return glm::ortho(-h * aspect, h * aspect, -h, h, nearPlane, farPlane);
    }
    // The angle is vertical and in degrees. The projection divides by the tangent of its half,
    // which is 0 at 0 and unbounded at 180, so both ends are kept out.
    const float fov = std::clamp(camera.fieldOfView, 1e-2f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane);
}

// The range test comes first because shifting a 32-bit value by 32 or more is undefined. Mask 5
// (binary 101) lets layers 0 and 2 through and stops layer 1.
bool InCullingMask(uint32_t mask, int layer) {
    return layer >= 0 && layer < 32 && ((mask >> static_cast<uint32_t>(layer)) & 1u) != 0;
}

CameraDraw SetUpCamera(const Camera& camera, int frameWidth, int frameHeight, bool fog,
                       const SceneLook& look) {
    CameraDraw d;
    d.camera = &camera;
    const Rect r = camera.rect;
    // Edges are clamped, not the size: x = -0.5 with width 1 becomes 0 to 0.5, and the aspect
    // below follows the part that is left.
    const float x0 = std::clamp(r.x, 0.0f, 1.0f);
    const float y0 = std::clamp(r.y, 0.0f, 1.0f);
    const float x1 = std::clamp(r.x + r.width, 0.0f, 1.0f);
    const float y1 = std::clamp(r.y + r.height, 0.0f, 1.0f);
    const auto w = static_cast<float>(frameWidth);
    const auto h = static_cast<float>(frameHeight);
    d.x = static_cast<int>(std::lround(x0 * w));
    d.y = static_cast<int>(std::lround(y0 * h));
    // The size is the difference of rounded edges, so neighbours meet without a gap: on 1281
    // pixels the left half gets 0 to 641 and the right half 641 to 1281.
    d.width = std::max(0, static_cast<int>(std::lround(x1 * w)) - d.x);
    d.height = std::max(0, static_cast<int>(std::lround(y1 * h)) - d.y);
    const float aspect = d.height > 0 ? static_cast<float>(d.width) / static_cast<float>(d.height) : 1.0f;
    d.view = ViewMatrix(camera);
    d.projection = ProjectionMatrix(camera, aspect);
    d.position = camera.transform().position();
    switch (camera.clearFlags) {
        case Camera::ClearFlags::Skybox:
            d.clearColor = d.clearDepth = true;
            d.background = look.sky;
            break;
        case Camera::ClearFlags::SolidColor:
            d.clearColor = d.clearDepth = true;
            d.background = camera.backgroundColor;
            break;
        case Camera::ClearFlags::Depth:
            d.clearDepth = true;
            // The colour is not cleared here, but the fog still needs one to fade to.
            d.background = look.sky;
            break;
        case Camera::ClearFlags::Nothing:
            d.background = look.sky;
            break;
    }
    d.background.a = 1.0f;
    d.fog = fog;
    d.fogEnd = std::max(camera.farClipPlane, 1e-3f);
    // A far plane of 100 with the default fraction 0.15 starts the fog at 15 and completes it at
    // 100.
    d.fogStart = d.fogEnd * look.fogStartFraction;
    d.cullingMask = static_cast<uint32_t>(camera.cullingMask);
    return d;
}

// Appends exactly kParticlePoints points without clearing `out`, as Gather's ranges rely on.
// Nothing is stored between calls: a particle with offset 0.3 at time 0.9 has age 0.2, so it sits
// 0.12 above the origin with alpha 0.8.
void ParticlePoints(const Vector3& origin, float time, std::vector<PointDraw>& out) {
    for (int i = 0; i < kParticlePoints; ++i) {
        // Each particle lives one second, starting at its own offset, and rises as it spreads.
        const float age = std::fmod(time + Hash01(i, 1), 1.0f);
        const float angle = Hash01(i, 2) * 6.2831853f;
        const float spread = 0.05f + 0.25f * age * Hash01(i, 3);
        const Vector3 p = origin + Vector3(std::cos(angle) * spread, 0.6f * age, std::sin(angle) * spread);
        out.push_back({p, Color{1.0f, 0.92f, 0.75f, 1.0f - age}});
    }
}

// Corners are not shared, because each needs the normal of its own face: a quad of 4 vertices and
// 6 indices becomes 6 corners, 48 floats.
int FlatVertices(const Mesh& mesh, std::vector<float>& out) {
    out.clear();
    const size_t vertexCount = mesh.vertices.size();
    // Coordinates are used only when there is one per vertex; otherwise every corner gets (0, 0).
    const bool hasUv = mesh.uv.size() == vertexCount;
    int skipped = 0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int a = mesh.triangles[t];
        const int b = mesh.triangles[t + 1];
        const int c = mesh.triangles[t + 2];
        const auto valid = [vertexCount](int i) { return i >= 0 && static_cast<size_t>(i) < vertexCount; };
        if (!valid(a) || !valid(b) || !valid(c)) {
            ++skipped;
            continue;
        }
        const int corners[3] = {a, b, c};
        const Vector3& pa = mesh.vertices[static_cast<size_t>(a)];
        const Vector3 n = glm::cross(mesh.vertices[static_cast<size_t>(b)] - pa,
                                     mesh.vertices[static_cast<size_t>(c)] - pa);
        const float length = glm::length(n);
        // A triangle without area has no direction, and dividing by its zero length would give
        // NaN, so it gets an upward normal.
        const Vector3 normal = length > 1e-12f ? n / length : Vector3(0.0f, 1.0f, 0.0f);
        for (int corner : corners) {
            const Vector3& p = mesh.vertices[static_cast<size_t>(corner)];
            const Vector2 uv = hasUv ? mesh.uv[static_cast<size_t>(corner)] : Vector2(0.0f);
            out.insert(out.end(), {p.x, p.y, p.z, normal.x, normal.y, normal.z, uv.x, uv.y});
        }
    }
    // One or two leftover indices count as one skipped triangle: 7 indices give two triangles and
    // one skip.
    if (mesh.triangles.size() % 3 != 0) {
        ++skipped;
    }
    return skipped;
}

}  // namespace Zundrel::Engine
