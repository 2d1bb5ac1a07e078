#include "app/RunnerComponents.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneManager.h"

namespace Zundrel::App {

using namespace Engine;

void QuitAfterFrames::Update() {
    if (++seen_ >= frames) {
        Application::Quit(world(), exitCode);
    }
}

void LoadSceneAfterFrames::Update() {
    if (asked_ || ++seen_ < frames) {
        return;
    }
    asked_ = true;
    SceneManager* scenes = world().Get<SceneManager>();
    if (scenes == nullptr) {
        Log::Error("LoadSceneAfterFrames on '" + std::string(name()) + "': no scene manager");
        return;
    }
    scenes->LoadScene(scene, additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
}

void RegisterRunnerTypes(TypeRegistry& registry) {
    registry.RegisterComponent<QuitAfterFrames>("QuitAfterFrames");
    registry.RegisterComponent<LoadSceneAfterFrames>("LoadSceneAfterFrames");
}

}  // namespace Zundrel::App
