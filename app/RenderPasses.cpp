/*
 * Builds the list of render passes, handing both the one texture cache they share.
 */
#include "app/RenderPasses.h"

#include "engine/render/ScenePass.h"
#include "engine/render/UiPass.h"

namespace Zundrel::App {

std::vector<std::unique_ptr<Engine::IRenderPass>> MakeRenderPasses(const std::filesystem::path& dataFolder,
                                                                   Engine::TextureCache& textures) {
    std::vector<std::unique_ptr<Engine::IRenderPass>> passes;
    // The scene pass comes before the UI pass so that the interface is drawn over the world.
    passes.push_back(std::make_unique<Engine::ScenePass>(textures));
    passes.push_back(std::make_unique<Engine::UiPass>(dataFolder, &textures));
    return passes;
}

}  // namespace Zundrel::App
