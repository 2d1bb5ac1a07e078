#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/TextureCache.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiResources.h"

namespace Zundrel::Engine {

// The UI canvases over the scene: the draw list of the frame in one vertex buffer, a draw call per
// batch, clip rectangles as scissor boxes. Screen pixels (the world's Screen) are stretched to the
// drawable. Buffers grow to the largest frame and are reused after that.
class UiPass final : public IRenderPass {
public:
    // `textures`: a cache shared with other passes (null: the pass keeps its own).
    explicit UiPass(std::filesystem::path dataFolder, TextureCache* textures = nullptr);
    ~UiPass() override;
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    void Draw(const World& world, const RenderFrame& frame) override;

    // What the last frame drew.
    const UiDrawList& drawList() const { return list_; }

private:
    bool Prepare(const GlProfile& profile);

    UiResources resources_;
    UiDrawListBuilder builder_{resources_};
    UiDrawList list_;
    TextureCache ownTextures_;
    TextureCache& textures_;
    ShaderProgram program_;
    GLint screenUniform_ = -1;
    GLint textureUniform_ = -1;
    GLuint vertexArray_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    GLuint sampler_ = 0;         // clamps at the edges: a sprite's border must not pick up its opposite side
    size_t vertexCapacity_ = 0;  // vertices the buffer holds
    uint32_t indexQuads_ = 0;    // quads the index buffer covers
    std::vector<uint32_t> indices_;
    bool prepared_ = false;
    bool failed_ = false;  // the shader did not build: logged once, nothing drawn
};

}  // namespace Zundrel::Engine
