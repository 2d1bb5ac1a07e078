#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/Camera.h"

namespace Zundrel::Engine {

class World;
class Mesh;
class Texture2D;

// How the scene is lit and what the sky shows: the engine has no light or sky objects, so one
// directional light, an ambient term and a sky colour stand for them. Fog follows the world's setting.
struct SceneLook {
    Color sky{0.56f, 0.64f, 0.74f, 1.0f};
    Color ambient{0.42f, 0.42f, 0.46f, 1.0f};
    Color lightColor{0.68f, 0.66f, 0.60f, 1.0f};
    Vector3 lightDirection{-0.35f, -0.85f, 0.4f};  // the way the light travels
    float fogStartFraction = 0.15f;                // of the camera's far plane; fog is full at the plane
};

// What one camera draws into: its pixel rectangle of the frame, its matrices and how it clears.
struct CameraDraw {
    const Camera* camera = nullptr;
    int x = 0, y = 0, width = 0, height = 0;  // pixels, origin bottom-left
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    Vector3 position{0.0f};
    bool clearColor = false;
    bool clearDepth = false;
    Color background;  // the clear colour, also the fog's
    bool fog = false;
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    uint32_t cullingMask = 0;
};

// One mesh renderer as drawn.
struct MeshDraw {
    std::shared_ptr<const Mesh> mesh;
    glm::mat4 model{1.0f};
    Color color;
    const Texture2D* texture = nullptr;  // null: white
    Vector2 textureOffset{0.0f};
    int layer = 0;
    bool mirrored = false;  // a negative scale turns the winding round
};

// A point of a particle effect or a line renderer.
struct PointDraw {
    Vector3 position{0.0f};
    Color color;
};

// A line renderer's polyline: `count` points of the frame's point list from `first`.
struct LineDraw {
    int first = 0;
    int count = 0;
    int layer = 0;
};

// A particle effect's points: `count` points from `first`.
struct ParticleDraw {
    int first = 0;
    int count = 0;
    int layer = 0;
};

// Everything drawable of the loaded scenes this frame, gathered once and shared by the cameras.
// The lists keep their storage from frame to frame.
struct SceneDraws {
    std::vector<const Camera*> cameras;  // enabled, in depth order (ties: hierarchy order)
    std::vector<MeshDraw> meshes;
    std::vector<PointDraw> points;
    std::vector<LineDraw> lines;
    std::vector<ParticleDraw> particles;

    void Gather(const World& world);
};

// The camera's view matrix: world to a view space looking along -Z (the camera's +Z turned around).
glm::mat4 ViewMatrix(const Camera& camera);
// Perspective or orthographic from the camera's fields, for the aspect of its pixel rectangle.
glm::mat4 ProjectionMatrix(const Camera& camera, float aspect);
// The camera's setup for a frame of that size.
CameraDraw SetUpCamera(const Camera& camera, int frameWidth, int frameHeight, bool fog,
                       const SceneLook& look);
bool InCullingMask(uint32_t mask, int layer);

// The points of a playing particle effect at `time` seconds: a small puff rising around `origin`,
// the same for the same time.
constexpr int kParticlePoints = 24;
void ParticlePoints(const Vector3& origin, float time, std::vector<PointDraw>& out);

// A mesh as a flat-shaded triangle list: position, normal and texture coordinates per corner
// (8 floats). Triangles naming a vertex that does not exist are skipped; returns how many were.
int FlatVertices(const Mesh& mesh, std::vector<float>& out);

}  // namespace Zundrel::Engine
