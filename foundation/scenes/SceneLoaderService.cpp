/*
 * Turns the engine's scene loads and unloads into tasks that callers can await. A load is
 * requested from the SceneManager first, then AwaitLoad waits for sceneLoaded or for the request
 * to fail. Waiting handlers are listed in waiting_ so that the destructor can take them off the
 * manager. A world must be given, by constructor or Inject, before any scene call, or Scenes
 * throws.
 */
#include "foundation/scenes/SceneLoaderService.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"

namespace Zundrel::SceneManagement {

SceneLoaderService::~SceneLoaderService() {
    CancelLifetime();
    if (world_ == nullptr) {
        return;
    }
    for (const auto& [scenes, handle] : waiting_) {
        // The stored pointer is only compared until the world confirms it as the current manager,
        // so a manager already gone is not touched.
        if (world_->Get<Engine::SceneManager>() == scenes) {
            scenes->sceneLoaded.Remove(handle);
        }
    }
}

void SceneLoaderService::Inject(Engine::Container* container) {
    world_ = &container->world();
}

Engine::SceneManager& SceneLoaderService::Scenes() const {
    Engine::SceneManager* scenes = world_ != nullptr ? world_->Get<Engine::SceneManager>() : nullptr;
    if (scenes == nullptr) {
        throw std::logic_error("SceneLoaderService: the world has no SceneManager to load scenes with");
    }
    return *scenes;
}

// Not a coroutine: a missing SceneManager throws at the call itself, and the name or id is handed
// to the engine before any wait begins.
Engine::Task<> SceneLoaderService::LoadScene(int sceneID, Engine::LoadSceneMode mode) {
    Engine::SceneManager& scenes = Scenes();
    return AwaitLoad(scenes, scenes.LoadScene(sceneID, mode));
}

Engine::Task<> SceneLoaderService::LoadScene(std::string_view sceneName, Engine::LoadSceneMode mode) {
    Engine::SceneManager& scenes = Scenes();
    return AwaitLoad(scenes, scenes.LoadScene(sceneName, mode));
}

Engine::Task<> SceneLoaderService::LoadAditiveScene(int sceneID) {
    return LoadScene(sceneID, Engine::LoadSceneMode::Additive);
}

Engine::Task<> SceneLoaderService::LoadAditiveScene(std::string_view sceneName) {
    return LoadScene(sceneName, Engine::LoadSceneMode::Additive);
}

Engine::Task<> SceneLoaderService::AwaitLoad(Engine::SceneManager& scenes,
                                             std::shared_ptr<Engine::SceneOperation> request) {
    // Both callbacks hold a copy of this source, and whichever settles it first decides how the
    // wait ends.
    Engine::TaskCompletionSource<> loaded;
    Engine::Event<int>& announce = onLoadScene_;
    // The load is already requested here, so the wait counts on sceneLoaded being raised later,
    // not from inside the request. The handler refers to onLoadScene_, so it must be removed
    // before the service is gone.
    const Engine::EventHandle handle =
        scenes.sceneLoaded.Add([loaded, &announce](Engine::Scene& scene, Engine::LoadSceneMode) mutable {
            // The handler stays attached until the coroutine resumes, so a further scene loaded in
            // between must not be announced for this wait.
            if (loaded.IsCompleted()) {
                return;
            }
            Engine::Log::Info("Loaded scene is " + scene.name);
            // Listeners of OnLoadScene run before the task is given its result.
            announce.Invoke(scene.buildIndex);
            loaded.TrySetResult();
        });
    waiting_.emplace_back(&scenes, handle);
    // A scene the build cannot give never raises sceneLoaded: end with the engine's error instead.
    request->OnCompleted([loaded](Engine::SceneOperation& done) mutable {
        // Success is left to the sceneLoaded handler, which has the scene to announce.
        if (done.failed()) {
            loaded.TrySetException(done.AsTask().Exception());
        }
    });
    // Parameters live as long as the coroutine, so this lets go of the operation before the long
    // wait.
    request.reset();

    // The error is held back so that the cleanup below runs on success and failure alike, then it
    // is rethrown.
    std::exception_ptr failure;
    try {
        co_await loaded.GetTask();
    } catch (...) {
        failure = std::current_exception();
    }
    // The manager may have gone meanwhile (the end of the run); only a live one has our handler.
    if (world_ != nullptr && world_->Get<Engine::SceneManager>() == &scenes) {
        scenes.sceneLoaded.Remove(handle);
    }
    std::erase_if(waiting_, [&](const auto& entry) { return entry.second == handle; });
    if (failure != nullptr) {
        std::rethrow_exception(failure);
    }
}

Engine::Task<> SceneLoaderService::UnloadScene(int sceneID) {
    return AwaitUnload(Scenes().UnloadSceneAsync(sceneID));
}

Engine::Task<> SceneLoaderService::UnloadScene(std::string_view sceneName) {
    return AwaitUnload(Scenes().UnloadSceneAsync(sceneName));
}

// Static, so nothing of the service is used after the wait. The shared pointer parameter keeps the
// operation alive until then.
Engine::Task<> SceneLoaderService::AwaitUnload(std::shared_ptr<Engine::SceneOperation> request) {
    co_await request->AsTask();
}

void SceneLoaderService::SetSceneActive(std::string_view sceneName) {
    if (!Scenes().SetActiveScene(sceneName)) {
        Engine::Log::Warning("SceneLoaderService.SetSceneActive: no loaded scene named '" +
                             std::string(sceneName) + "'");
    }
}

}  // namespace Zundrel::SceneManagement
