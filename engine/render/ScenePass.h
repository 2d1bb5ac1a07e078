#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/render/SceneDraws.h"
#include "engine/render/ShaderProgram.h"

namespace Zundrel::Engine {

class Mesh;
class TextureCache;

// The scene from every enabled camera, in depth order, into its part of the frame: mesh renderers
// lit by the scene's light, line renderers as lines and particle effects as points, each camera
// drawing the layers of its culling mask. Meshes go to the GPU once and stay while the pass holds
// them; a frame after the first allocates nothing. Needs a current context.
class ScenePass final : public IRenderPass {
public:
    explicit ScenePass(TextureCache& textures, SceneLook look = {});
    ~ScenePass() override;
    ScenePass(const ScenePass&) = delete;
    ScenePass& operator=(const ScenePass&) = delete;

    void Draw(const World& world, const RenderFrame& frame) override;

    // What the last frame drew.
    const SceneDraws& draws() const { return draws_; }
    size_t uploadedMeshCount() const { return meshes_.size(); }

private:
    struct GpuMesh {
        std::shared_ptr<const Mesh> mesh;  // held, so the key's address is not reused while cached
        GLuint vao = 0;
        GLuint vbo = 0;
        GLsizei vertexCount = 0;
    };

    bool Prepare(const GlProfile& profile);
    const GpuMesh& Upload(const std::shared_ptr<const Mesh>& mesh);
    void DrawCamera(const CameraDraw& camera);
    void Release();

    TextureCache& textures_;
    SceneLook look_;
    SceneDraws draws_;
    bool prepared_ = false;
    bool failed_ = false;  // the shaders did not build: the pass draws nothing
    ShaderProgram meshProgram_;
    ShaderProgram pointProgram_;
    struct MeshUniforms {
        GLint model, view, projection, normalMatrix, textureOffset, color, texture, lightDirection,
            lightColor, ambient, fog, fogColor;
    } mu_{};
    struct PointUniforms {
        GLint view, projection, pointSize, fog, fogColor;
    } pu_{};
    std::unordered_map<const Mesh*, GpuMesh> meshes_;
    std::vector<float> scratch_;  // vertex data on its way to a buffer
    GLuint pointVao_ = 0;
    GLuint pointVbo_ = 0;
};

}  // namespace Zundrel::Engine
