#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/async/AsyncOwner.h"
#include "engine/async/Task.h"
#include "engine/events/Event.h"
#include "engine/scene/SceneManager.h"
#include "foundation/interface/ISceneLoaderService.h"

namespace Zundrel::Engine {
class Container;
class World;
}  // namespace Zundrel::Engine

namespace Zundrel::SceneManagement {

// Scene loads through the world's SceneManager as tasks, bound app-wide as one plain object. Its waits
// never resume into a destroyed service: they end as cancelled.
class SceneLoaderService final : public Engine::AsyncOwner, public ISceneLoaderService {
public:
    SceneLoaderService() = default;
    explicit SceneLoaderService(Engine::World& world) : world_(&world) {}
    ~SceneLoaderService() override;
    SceneLoaderService(const SceneLoaderService&) = delete;
    SceneLoaderService& operator=(const SceneLoaderService&) = delete;

    void Inject(Engine::Container* container);

    Engine::Event<int>& OnLoadScene() override { return onLoadScene_; }
    Engine::Task<> LoadScene(int sceneID, Engine::LoadSceneMode mode) override;
    Engine::Task<> LoadScene(std::string_view sceneName, Engine::LoadSceneMode mode) override;
    Engine::Task<> LoadAditiveScene(int sceneID) override;
    Engine::Task<> LoadAditiveScene(std::string_view sceneName) override;
    Engine::Task<> UnloadScene(int sceneID) override;
    Engine::Task<> UnloadScene(std::string_view sceneName) override;
    void SetSceneActive(std::string_view sceneName) override;

private:
    // The world's SceneManager; throws naming what is missing when there is none.
    Engine::SceneManager& Scenes() const;
    // Waits for the first scene-loaded notification after the request (or the request's failure).
    Engine::Task<> AwaitLoad(Engine::SceneManager& scenes, std::shared_ptr<Engine::SceneOperation> request);
    static Engine::Task<> AwaitUnload(std::shared_ptr<Engine::SceneOperation> request);

    Engine::World* world_ = nullptr;  // where the SceneManager is found
    Engine::Event<int> onLoadScene_;
    // Handlers on the scene manager's sceneLoaded of loads still waiting; removed when done or at our end.
    std::vector<std::pair<Engine::SceneManager*, Engine::EventHandle>> waiting_;
};

}  // namespace Zundrel::SceneManagement
