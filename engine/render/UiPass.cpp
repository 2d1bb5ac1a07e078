/*
 * Draws the UI over a rendered frame as batches of textured, coloured quads. Draw has the builder
 * turn the world into list_, then calls Prepare, which creates the GL objects the first time there
 * is something to show. It uploads the vertices, extends the shared quad index pattern if this
 * frame needs more quads, and draws the batches in list order, skipping those whose clip box is
 * empty. Positions and clip rectangles are in screen pixels: the vertex shader scales the former,
 * Draw the latter. The GL context must be current in Draw and in the destructor.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Screen.h"

namespace Zundrel::Engine {

namespace {

// Maps 0..screenSize to -1..1 with y growing upwards: on an 800 by 600 screen, (400, 150) becomes
// (0, -0.5). The three locations must match the attribute indices set up in Prepare, which also
// looks the uniforms up by name.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 fragColor;
void main() {
    fragColor = texture(picture, vUv) * vColor;
}
)";

}  // namespace

// With no shared cache the reference binds to the pass's own member, so a cache that is passed in
// must outlive the pass.
UiPass::UiPass(std::filesystem::path dataFolder, TextureCache* textures)
    : resources_(std::move(dataFolder)), textures_(textures != nullptr ? *textures : ownTextures_) {}

// A zero name means Prepare never got as far as creating that object.
UiPass::~UiPass() {
    if (vertexArray_ != 0) {
        glDeleteVertexArrays(1, &vertexArray_);
    }
    if (vertexBuffer_ != 0) {
        glDeleteBuffers(1, &vertexBuffer_);
    }
    if (indexBuffer_ != 0) {
        glDeleteBuffers(1, &indexBuffer_);
    }
    if (sampler_ != 0) {
        glDeleteSamplers(1, &sampler_);
    }
}

bool UiPass::Prepare(const GlProfile& profile) {
    // The first call settles the outcome for good: a failed build is not tried again, so its error
    // is logged once and not every frame.
    if (prepared_ || failed_) {
        return prepared_;
    }
    Result<ShaderProgram> program = ShaderProgram::Build(profile, "ui", kVertexShader, kFragmentShader);
    if (!program) {
        Log::Error("UI pass: " + program.Error() + "; the UI is not drawn");
        failed_ = true;
        return false;
    }
    program_ = std::move(program.Value());
    screenUniform_ = program_.Uniform("screenSize");
    textureUniform_ = program_.Uniform("picture");
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the index buffer binding, and each attribute pointer captures the
    // buffer bound to GL_ARRAY_BUFFER at that moment, so all three must be bound before the
    // pointers are set.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised bytes: the shader sees 255 as 1.0 and 51 as 0.2.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(UiVertex, color)));
    glBindVertexArray(0);
    // A sampler object overrides a texture's own wrap and filter settings, so textures in a shared
    // cache keep theirs for other passes.
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    prepared_ = true;
    return true;
}

void UiPass::Draw(const World& world, const RenderFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) {
        return;
    }
    const Screen screen = ScreenOf(world);
    if (screen.width <= 0 || screen.height <= 0) {
        return;
    }
    // The axes scale separately, but the builder takes one scale, the smaller. A 1600 by 900
    // drawable over an 800 by 600 screen gives 2 and 1.5, and the builder gets 1.5.
    const float toDrawableX = static_cast<float>(frame.width) / static_cast<float>(screen.width);
    const float toDrawableY = static_cast<float>(frame.height) / static_cast<float>(screen.height);
    builder_.Build(world, list_, std::min(toDrawableX, toDrawableY));
    // The list is built first, so drawList() is filled even when the shader failed, and a world
    // without UI never compiles it.
    if (list_.vertices.empty() || !Prepare(frame.profile)) {
        return;
    }
    // Runs after the build and before the draw calls, so glyphs the build added to an atlas are
    // there when a batch samples it.
    resources_.ForEachFont([](FontFace& font) {
        if (font.TakeChanged()) {
            font.mutableAtlas().Apply();
        }
    });

    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const size_t vertices = list_.vertices.size();
    // Growth at least doubles, so a slowly growing UI does not reallocate each frame: with room
    // for 100, a need of 120 makes it 200 and a need of 500 makes it 500.
    if (vertices > vertexCapacity_) {
        vertexCapacity_ = std::max(vertices, vertexCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(UiVertex)), nullptr,
                     GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices * sizeof(UiVertex)),
                    list_.vertices.data());
    const uint32_t quads = list_.quadCount();
    // The indices depend only on a quad's number, not on the frame, so they are rebuilt only when
    // more quads are needed than ever before.
    if (quads > indexQuads_) {
        indexQuads_ = std::max(quads, indexQuads_ * 2);
        indices_.resize(static_cast<size_t>(indexQuads_) * 6);
        for (uint32_t q = 0; q < indexQuads_; ++q) {
            const uint32_t v = q * 4;
            // Two triangles sharing the diagonal from corner 0 to corner 2: quad 2 starts at
            // vertex 8 and gives 8, 9, 10 and 8, 10, 11.
            const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
            std::copy(quad, quad + 6, indices_.begin() + static_cast<std::ptrdiff_t>(q) * 6);
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)),
                     indices_.data(), GL_STATIC_DRAW);
    }

    glViewport(0, 0, frame.width, frame.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own source factor so that an opaque target stays opaque: alpha 0.5 over 1
    // gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    glUniform2f(screenUniform_, static_cast<float>(screen.width), static_cast<float>(screen.height));
    glUniform1i(textureUniform_, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_);
    bool scissor = false;
    for (const UiBatch& batch : list_.batches) {
        if (batch.clipped) {
            // Rounds outwards so that partly covered pixels are kept: x 10.3 and width 5.2 at
            // scale 1.5 span 15.45 to 23.25, which becomes 15 to 24. Scissor boxes count y from
            // the bottom, as the vertex shader does, so nothing is flipped.
            const int x0 = static_cast<int>(std::floor(batch.clip.x * toDrawableX));
            const int y0 = static_cast<int>(std::floor(batch.clip.y * toDrawableY));
            const int x1 = static_cast<int>(std::ceil((batch.clip.x + batch.clip.width) * toDrawableX));
            const int y1 = static_cast<int>(std::ceil((batch.clip.y + batch.clip.height) * toDrawableY));
            // Nothing could show, and glScissor refuses a negative size.
            if (x1 <= x0 || y1 <= y0) {
                continue;
            }
            if (!scissor) {
                glEnable(GL_SCISSOR_TEST);
                scissor = true;
            }
            glScissor(x0, y0, x1 - x0, y1 - y0);
        } else if (scissor) {
            glDisable(GL_SCISSOR_TEST);
            scissor = false;
        }
        glBindTexture(GL_TEXTURE_2D, textures_.Get(batch.texture));
        // The last argument is a byte offset into the bound index buffer: first quad 3 starts at 3
        // * 6 * 4 = 72.
        glDrawElements(
            GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.firstQuad) * 6 * sizeof(uint32_t)));
    }
    if (scissor) {
        glDisable(GL_SCISSOR_TEST);
    }
    // A sampler left on unit 0 would override the settings of textures bound there later, and a
    // depth mask left off would also stop glClear from clearing depth.
    glBindSampler(0, 0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace Zundrel::Engine
