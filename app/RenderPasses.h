#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/RenderPass.h"
#include "engine/render/TextureCache.h"
#include "engine/result/Result.h"

namespace Zundrel::App {

// What the passes of a windowed run are built from. The context is current while they are built.
struct RenderPassSettings {
    std::filesystem::path dataFolder;
    Engine::GlProfile profile;
    Engine::TextureCache* textures = nullptr;  // shared by the passes; outlives them
};

// The layers of the picture in the order they are drawn after every frame step. The failure names the
// pass that could not be built.
Engine::Result<std::vector<std::unique_ptr<Engine::IRenderPass>>> MakeRenderPasses(
    const RenderPassSettings& settings);

}  // namespace Zundrel::App
