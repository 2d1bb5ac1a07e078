#include "app/RenderPasses.h"

#include "engine/render/ScenePass.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Camera.h"

namespace Zundrel::App {

namespace {

// The main camera's background over the whole frame, black without a camera.
class BackgroundPass final : public Engine::IRenderPass {
public:
    void Draw(const Engine::World& world, const Engine::RenderFrame&) override {
        const Engine::Camera* camera = Engine::Camera::main(world);
        const Engine::Color c =
            camera != nullptr ? camera->backgroundColor : Engine::Color{0.0f, 0.0f, 0.0f, 1.0f};
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClearDepthf(1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
};

}  // namespace

Engine::Result<std::vector<std::unique_ptr<Engine::IRenderPass>>> MakeRenderPasses(
    const RenderPassSettings& settings) {
    if (settings.textures == nullptr) {
        return Engine::Failure{"the render passes need the shared texture cache"};
    }
    std::vector<std::unique_ptr<Engine::IRenderPass>> passes;
    passes.push_back(std::make_unique<BackgroundPass>());
    passes.push_back(std::make_unique<Engine::ScenePass>(*settings.textures));
    passes.push_back(std::make_unique<Engine::UiPass>(settings.dataFolder, settings.textures));
    return passes;
}

}  // namespace Zundrel::App
