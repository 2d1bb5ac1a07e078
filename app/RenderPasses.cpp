#include "app/RenderPasses.h"

#include "engine/render/ScenePass.h"
#include "engine/render/UiPass.h"

namespace Zundrel::App {

Engine::Result<std::vector<std::unique_ptr<Engine::IRenderPass>>> MakeRenderPasses(
    const RenderPassSettings& settings) {
    if (settings.textures == nullptr) {
        return Engine::Failure{"the render passes need the shared texture cache"};
    }
    std::vector<std::unique_ptr<Engine::IRenderPass>> passes;
    passes.push_back(std::make_unique<Engine::ScenePass>(*settings.textures));
    passes.push_back(std::make_unique<Engine::UiPass>(settings.dataFolder, settings.textures));
    return passes;
}

}  // namespace Zundrel::App
