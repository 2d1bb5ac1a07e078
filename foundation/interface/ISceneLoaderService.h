#pragma once

#include <string_view>

#include "engine/async/Task.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {
// Single or Additive, defined with the engine's SceneManager (engine/scene/SceneManager.h).
enum class LoadSceneMode;
}  // namespace Zundrel::Engine

namespace Zundrel::SceneManagement {

// The engine's scene loads as awaitable tasks, each announced when done. One load at a time: a load
// ends with the first scene-loaded notification after its request, whichever scene that is.
class ISceneLoaderService {
public:
    virtual ~ISceneLoaderService() = default;

    // Raised with the build index of each scene whose load this service completed.
    virtual Engine::Event<int>& OnLoadScene() = 0;
    // Faults with the engine's error when the scene cannot be loaded.
    virtual Engine::Task<> LoadScene(int sceneID, Engine::LoadSceneMode mode) = 0;
    virtual Engine::Task<> LoadScene(std::string_view sceneName, Engine::LoadSceneMode mode) = 0;
    virtual Engine::Task<> LoadAditiveScene(int sceneID) = 0;
    virtual Engine::Task<> LoadAditiveScene(std::string_view sceneName) = 0;
    // Ends when the engine's unload operation is done.
    virtual Engine::Task<> UnloadScene(int sceneID) = 0;
    virtual Engine::Task<> UnloadScene(std::string_view sceneName) = 0;
    // Makes the loaded scene of that name the one new objects are created in.
    virtual void SetSceneActive(std::string_view sceneName) = 0;
};

}  // namespace Zundrel::SceneManagement
