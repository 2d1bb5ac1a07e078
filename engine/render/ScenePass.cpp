/*
 * Draws the gathered scene with two shader programs, one for lit meshes and one for the coloured
 * points that make up lines and particles. Draw gathers the lists, clears the frame, lets Prepare
 * build the programs on first need, uploads all points once and then runs DrawCamera for each
 * camera in turn. DrawCamera sends meshes through Upload, which caches their GPU copies by mesh
 * address, so a camera reuses what an earlier one uploaded. GL state is global, so the order of
 * the state changes matters, and Draw puts back what it switched on, except for the program point
 * size.
 */
#include "engine/render/ScenePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/net/MeshFilter.h"
#include "engine/render/TextureCache.h"

namespace Zundrel::Engine {

namespace {

// Desktop core needs this for gl_PointSize; ES always honours it.
constexpr GLenum kProgramPointSize = 0x8642;

// The locations 0, 1 and 2 must match the attributes set in Upload. View space looks along -Z, so
// -view.z is the distance ahead of the camera, which the fog uses.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
uniform vec2 uTextureOffset;
out vec3 vNormal;
out vec2 vUv;
out float vDepth;
void main() {
    vec4 view = uView * (uModel * vec4(aPosition, 1.0));
    vDepth = -view.z;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv + uTextureOffset;
    gl_Position = uProjection * view;
}
)";

// uLightDirection points towards the light here, so faces turned away get the ambient term alone.
// uFog holds start, end and an on switch: with 15 and 100, a depth of 57.5 gives f = 0.5, half the
// surface and half the fog colour. The max keeps a zero-length fog range from dividing by zero.
constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in float vDepth;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 base = uColor * texture(uTexture, vUv);
    vec3 n = normalize(vNormal);
    vec3 lit = base.rgb * (uAmbient + uLightColor * max(dot(n, uLightDirection), 0.0));
    if (uFog.z > 0.5) {
        float f = clamp((uFog.y - vDepth) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        lit = mix(uFogColor, lit, f);
    }
    fragColor = vec4(lit, base.a);
}
)";

// Lines use this program too; the point size matters only for GL_POINTS. A uPointSize of 24 gives
// 12 pixels at depth 2. The lower bound of 0.1 keeps the division away from zero and negative
// depths, and the clamp stops near particles at 64 pixels.
constexpr const char* kPointVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uView;
uniform mat4 uProjection;
uniform float uPointSize;
out vec4 vColor;
out float vDepth;
void main() {
    vec4 view = uView * vec4(aPosition, 1.0);
    vDepth = -view.z;
    vColor = aColor;
    gl_PointSize = clamp(uPointSize / max(vDepth, 0.1), 1.0, 64.0);
    gl_Position = uProjection * view;
}
)";

// The fog formula must stay the same as in the mesh shader, or lines and particles would fade
// differently from the surfaces beside them. No light is applied.
constexpr const char* kPointFragment = R"(
in vec4 vColor;
in float vDepth;
uniform vec3 uFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 c = vColor.rgb;
    if (uFog.z > 0.5) {
        float f = clamp((uFog.y - vDepth) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
        c = mix(uFogColor, c, f);
    }
    fragColor = vec4(c, vColor.a);
}
)";

// Point sprites this many pixels wide at one metre.
constexpr float kPointSizeAtOneMetre = 24.0f;

// Alpha is dropped, as the uniforms set through this are vec3.
void Rgb(GLint location, const Color& c) {
    glUniform3f(location, c.r, c.g, c.b);
}

}  // namespace

// The cache is held by reference and must outlive the pass. No GL call happens here; GPU objects
// wait for the first Draw that has a camera.
ScenePass::ScenePass(TextureCache& textures, SceneLook look) : textures_(textures), look_(look) {}

// The context must still be current here; the two programs delete themselves afterwards as
// members.
ScenePass::~ScenePass() {
    Release();
}

// pointVbo_ stays 0 until Prepare succeeds, so a pass that never drew has no point buffer to
// delete. prepared_ is not reset, so a later Draw would not create the point buffer again.
void ScenePass::Release() {
    for (auto& [key, gpu] : meshes_) {
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteVertexArrays(1, &gpu.vao);
    }
    meshes_.clear();
    if (pointVbo_ != 0) {
        glDeleteBuffers(1, &pointVbo_);
        glDeleteVertexArrays(1, &pointVao_);
        pointVbo_ = pointVao_ = 0;
    }
}

bool ScenePass::Prepare(const GlProfile& profile) {
    if (prepared_) {
        return !failed_;
    }
    // Set before building, so a failed build is logged once and not tried again every frame.
    prepared_ = true;
    Result<ShaderProgram> mesh = ShaderProgram::Build(profile, "scene meshes", kMeshVertex, kMeshFragment);
    Result<ShaderProgram> points =
        ShaderProgram::Build(profile, "scene points", kPointVertex, kPointFragment);
    if (!mesh || !points) {
        Log::Error("The scene is not drawn: " + (mesh ? points.Error() : mesh.Error()));
        failed_ = true;
        return false;
    }
    meshProgram_ = std::move(mesh.Value());
    pointProgram_ = std::move(points.Value());
    const ShaderProgram& m = meshProgram_;
    // The values fill MeshUniforms by position, so this list must follow the order of its members;
    // a swap would still compile. pu_ below works the same way.
    mu_ = {m.Uniform("uModel"),         m.Uniform("uView"),
           m.Uniform("uProjection"),    m.Uniform("uNormalMatrix"),
           m.Uniform("uTextureOffset"), m.Uniform("uColor"),
           m.Uniform("uTexture"),       m.Uniform("uLightDirection"),
           m.Uniform("uLightColor"),    m.Uniform("uAmbient"),
           m.Uniform("uFog"),           m.Uniform("uFogColor")};
    const ShaderProgram& p = pointProgram_;
    pu_ = {p.Uniform("uView"), p.Uniform("uProjection"), p.Uniform("uPointSize"), p.Uniform("uFog"),
           p.Uniform("uFogColor")};

    glGenVertexArrays(1, &pointVao_);
    glGenBuffers(1, &pointVbo_);
    glBindVertexArray(pointVao_);
    glBindBuffer(GL_ARRAY_BUFFER, pointVbo_);
    constexpr GLsizei stride = sizeof(PointDraw);
    // The attributes below assume three position floats and four colour floats without padding: 28
    // bytes per point, colour at byte 12.
    static_assert(sizeof(PointDraw) == 7 * sizeof(float));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    // The vertex array remembers the buffer's name, not its contents, so Draw can refill pointVbo_
    // each frame without setting the attributes again.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

// Returns the cached GPU copy or makes one. A hit does not look at the mesh's data, so changes
// made to a mesh after its first upload do not show. The reference holds until an entry is erased,
// which a later call may do.
const ScenePass::GpuMesh& ScenePass::Upload(const std::shared_ptr<const Mesh>& mesh) {
    if (auto hit = meshes_.find(mesh.get()); hit != meshes_.end()) {
        return hit->second;
    }
    // Meshes nothing else holds any more go before a new one comes in.
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        // A count of 1 means that only this cache holds the mesh. Those queued for this frame are
        // also held by draws_, so they are never dropped here.
        if (it->second.mesh.use_count() == 1) {
            glDeleteBuffers(1, &it->second.vbo);
            glDeleteVertexArrays(1, &it->second.vao);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    const int skipped = FlatVertices(*mesh, scratch_);
    if (skipped > 0) {
        Log::Warning("Mesh '" + mesh->path + "' (" + mesh->name + "): " + std::to_string(skipped) +
                     " triangles name vertices that do not exist and are not drawn");
    }
    GpuMesh gpu;
    gpu.mesh = mesh;
    // There are 8 floats per corner. A count of 0 is cached too, so a mesh with no valid triangle
    // is not unrolled and warned about again for each camera and frame.
    gpu.vertexCount = static_cast<GLsizei>(scratch_.size() / 8);
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vbo);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(),
                 GL_STATIC_DRAW);
    constexpr GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    // GpuMesh does not free its GL names itself; from here on the purge above or Release must do
    // so.
    return meshes_.emplace(mesh.get(), std::move(gpu)).first->second;
}

void ScenePass::Draw(const World& world, const RenderFrame& frame) {
    draws_.Gather(world);
    glViewport(0, 0, frame.width, frame.height);
    // glClear obeys both the scissor box and the depth mask, so both are reset before the whole
    // frame is cleared. The clear precedes the early return, so a world without cameras gives a
    // black frame.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (draws_.cameras.empty() || !Prepare(frame.profile)) {
        return;
    }
    if (!frame.profile.es) {
        glEnable(kProgramPointSize);
    }
    // One upload serves all cameras, as they draw ranges of the same buffer.
    if (!draws_.points.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, pointVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(draws_.points.size() * sizeof(PointDraw)),
                     draws_.points.data(), GL_STREAM_DRAW);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Front faces wind clockwise on screen; culling the backs halves what the rasteriser fills.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Camera* camera : draws_.cameras) {
        DrawCamera(SetUpCamera(*camera, frame.width, frame.height, world.settings.fog, look_));
    }
    // What DrawCamera changed is put back for the passes that follow, including the winding it
    // sets per mesh.
    glBindVertexArray(0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glViewport(0, 0, frame.width, frame.height);
}

void ScenePass::DrawCamera(const CameraDraw& camera) {
    if (camera.width <= 0 || camera.height <= 0) {
        return;
    }
    glViewport(camera.x, camera.y, camera.width, camera.height);
    // The viewport alone does not limit glClear; without the scissor a camera covering half the
    // frame would wipe the other half.
    glEnable(GL_SCISSOR_TEST);
    glScissor(camera.x, camera.y, camera.width, camera.height);
    GLbitfield clear = 0;
    if (camera.clearColor) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, 1.0f);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearDepth) {
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    if (clear != 0) {
        glClear(clear);
    }
    const glm::vec3 fog(camera.fogStart, camera.fogEnd, camera.fog ? 1.0f : 0.0f);

    meshProgram_.Use();
    glUniformMatrix4fv(mu_.view, 1, GL_FALSE, glm::value_ptr(camera.view));
    glUniformMatrix4fv(mu_.projection, 1, GL_FALSE, glm::value_ptr(camera.projection));
    // The look stores the way the light travels and the shader wants the way back to it, hence the
    // minus. The direction must not be zero, as it is normalised.
    const Vector3 toLight = -glm::normalize(look_.lightDirection);
    glUniform3f(mu_.lightDirection, toLight.x, toLight.y, toLight.z);
    Rgb(mu_.lightColor, look_.lightColor);
    Rgb(mu_.ambient, look_.ambient);
    glUniform3fv(mu_.fog, 1, glm::value_ptr(fog));
    Rgb(mu_.fogColor, camera.background);
    glUniform1i(mu_.texture, 0);
    glActiveTexture(GL_TEXTURE0);
    for (const MeshDraw& draw : draws_.meshes) {
        // Tested before Upload, so a mesh outside every camera's mask never takes GPU memory.
        if (!InCullingMask(camera.cullingMask, draw.layer)) {
            continue;
        }
        const GpuMesh& gpu = Upload(draw.mesh);
        if (gpu.vertexCount == 0) {
            continue;
        }
        // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2
        // turns normal (1, 1, 0) into (0.5, 1, 0), while the surface direction (1, -1, 0) becomes
        // (2, -1, 0), still at a right angle.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.model)));
        glUniformMatrix4fv(mu_.model, 1, GL_FALSE, glm::value_ptr(draw.model));
        glUniformMatrix3fv(mu_.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform2f(mu_.textureOffset, draw.textureOffset.x, draw.textureOffset.y);
        glUniform4f(mu_.color, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(draw.texture));
        // Set for every mesh, because the previous one may have been mirrored.
        glFrontFace(draw.mirrored ? GL_CCW : GL_CW);
        glBindVertexArray(gpu.vao);
        glDrawArrays(GL_TRIANGLES, 0, gpu.vertexCount);
    }

    if (draws_.lines.empty() && draws_.particles.empty()) {
        return;
    }
    pointProgram_.Use();
    glUniformMatrix4fv(pu_.view, 1, GL_FALSE, glm::value_ptr(camera.view));
    glUniformMatrix4fv(pu_.projection, 1, GL_FALSE, glm::value_ptr(camera.projection));
    // Scaled by the camera's height, so points keep their share of the picture: 24 at 720 pixels,
    // 12 at 360.
    glUniform1f(pu_.pointSize, kPointSizeAtOneMetre * static_cast<float>(camera.height) / 720.0f);
    glUniform3fv(pu_.fog, 1, glm::value_ptr(fog));
    Rgb(pu_.fogColor, camera.background);
    glBindVertexArray(pointVao_);
    // Lines still write depth, so they come before the particles and can hide those behind them.
    for (const LineDraw& line : draws_.lines) {
        if (InCullingMask(camera.cullingMask, line.layer)) {
            glDrawArrays(GL_LINE_STRIP, line.first, line.count);
        }
    }
    // Particles are see-through: they test depth but do not hide what is drawn after them.
    glDepthMask(GL_FALSE);
    for (const ParticleDraw& effect : draws_.particles) {
        if (InCullingMask(camera.cullingMask, effect.layer)) {
            glDrawArrays(GL_POINTS, effect.first, effect.count);
        }
    }
    // Must be on again before the next camera, whose depth clear would otherwise do nothing.
    glDepthMask(GL_TRUE);
}

}  // namespace Zundrel::Engine
