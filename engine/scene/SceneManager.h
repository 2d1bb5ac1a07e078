#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/events/Event.h"
#include "engine/loop/FrameLoop.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"

namespace Zundrel::Engine {

// Single: the new scene replaces every loaded scene except the persistent one. Additive: it joins them.
enum class LoadSceneMode { Single, Additive };
std::string_view ToString(LoadSceneMode mode);

// A scene load or unload that completes at a frame's scene-load phase.
class SceneOperation {
public:
    bool isDone() const { return done_; }
    bool failed() const { return failure_ != nullptr; }
    // Why it failed (the LoadError's message); empty otherwise.
    const std::string& error() const { return error_; }
    // The loaded scene once done; null for unloads and failures.
    Scene* scene() const { return scene_; }
    // What was asked for: the scene's name and build index (-1 when not in the build list).
    const std::string& sceneName() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // Runs once the operation is done; at once when it already is.
    void OnCompleted(std::function<void(SceneOperation&)> callback);
    // Awaitable: the loaded scene (null for unloads); a failure throws its LoadError.
    Task<Scene*> AsTask();

private:
    friend class SceneManager;
    enum class Kind { Load, Unload };

    void Complete(Scene* scene, std::exception_ptr failure, std::string error);

    Kind kind_ = Kind::Load;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    std::string path_;  // load: the scene file
    std::string name_;  // the scene's name, or what was asked for when unknown
    int buildIndex_ = -1;
    Scene* target_ = nullptr;   // unload of a given scene; null: by name or build index
    std::string requestError_;  // a request that can never succeed fails with this at its frame
    bool done_ = false;
    Scene* scene_ = nullptr;
    std::exception_ptr failure_;
    std::string error_;
    std::vector<std::function<void(SceneOperation&)>> callbacks_;
    std::optional<TaskCompletionSource<Scene*>> completion_;
};

// Loads and unloads the scenes of the build list (data/build.json: index 0 the launcher, 1 the menu,
// 2 the game) as asynchronous operations completing at the frame's scene-load phase
// (FramePhase::AfterDestroy). A load asked for during that phase waits for the next frame.
// Objects kept across loads go to the persistent scene through World::DontDestroyOnLoad.
class SceneManager final : public FrameSystem {
public:
    SceneManager(World& world, AssetDatabase& assets, std::vector<std::string> buildList = {});
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // A build list file: a JSON list of scene paths in the data folder. Throws LoadError.
    static std::vector<std::string> ReadBuildList(const AssetDatabase& assets,
                                                  std::string_view path = "build.json");

    // Runs at the loop's scene-load phase and registers with world.Set<SceneManager>.
    void Install(FrameLoop& loop);
    void Uninstall(FrameLoop& loop);

    const std::vector<std::string>& buildList() const { return buildList_; }
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    // The build index of a scene name ("Menu") or path; -1 when it is in neither form in the list.
    int BuildIndexOf(std::string_view nameOrPath) const;

    // By build index, by scene name, or by a path in the data folder (a scene not in the build list).
    std::shared_ptr<SceneOperation> LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> LoadScene(std::string_view nameOrPath,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    Task<Scene*> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    Task<Scene*> LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(Scene& scene);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(int buildIndex);
    // False (and nothing changes) for a scene that is not loaded or is the persistent one.
    bool SetActiveScene(Scene& scene);
    bool SetActiveScene(std::string_view name);
    Scene* GetSceneByName(std::string_view name) const { return world_.FindScene(name); }
    Scene* GetSceneByBuildIndex(int buildIndex) const;

    // Loads at once, outside the frame phase (the runner's boot, tests). Throws LoadError.
    Scene& LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    Scene& LoadSceneNow(std::string_view nameOrPath, LoadSceneMode mode = LoadSceneMode::Single);

    // Run on every scene built, before its objects awake, in the order added. A throw refuses the load.
    int AddBeforeAwake(BeforeAwake hook);
    void RemoveBeforeAwake(int id);

    // After a load: the scene (its name and build index) and the mode.
    Event<Scene&, LoadSceneMode> sceneLoaded;
    // After an unload: the scene's name and build index.
    Event<const std::string&, int> sceneUnloaded;
    // A load or unload that was refused (the error is logged too).
    Event<const SceneOperation&> operationFailed;

    bool hasPendingOperations() const { return !pending_.empty(); }
    void Run(World& world) override;

private:
    struct Target {
        std::string path;
        std::string name;
        int buildIndex = -1;
        std::string error;  // why there is no such scene
    };
    Target Find(int buildIndex) const;
    Target Find(std::string_view nameOrPath) const;
    std::shared_ptr<SceneOperation> QueueLoad(Target target, LoadSceneMode mode);
    Scene& Load(const Target& target, LoadSceneMode mode);
    void Unload(Scene& scene);
    void Execute(SceneOperation& op);
    void RunHooks(Scene& scene, const std::vector<SceneObject*>& objects);
    bool IsLoaded(const Scene* scene) const;

    World& world_;
    AssetDatabase& assets_;
    std::vector<std::string> buildList_;
    std::vector<std::shared_ptr<SceneOperation>> pending_;  // in the order asked
    std::vector<std::pair<int, BeforeAwake>> hooks_;
    int nextHookId_ = 1;
    bool registered_ = false;  // world.Set<SceneManager>(this) was done
};

}  // namespace Zundrel::Engine
