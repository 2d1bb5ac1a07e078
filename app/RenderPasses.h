#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/render/RenderPass.h"
#include "engine/render/TextureCache.h"

namespace Zundrel::App {

// The layers of the picture in the order they are drawn after every frame step, sharing `textures`,
// which outlives them. The context is current while they are built.
std::vector<std::unique_ptr<Engine::IRenderPass>> MakeRenderPasses(const std::filesystem::path& dataFolder,
                                                                   Engine::TextureCache& textures);

}  // namespace Zundrel::App
