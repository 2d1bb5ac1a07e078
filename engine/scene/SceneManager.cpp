/*
 * Queues scene loads and unloads as SceneOperation objects and carries them out when the frame
 * loop reaches the AfterDestroy phase. A request is first resolved against the build list; one
 * that cannot be resolved is still queued and fails when its turn comes. Run hands each operation
 * to Execute, which calls Load or Unload and then completes the operation with a scene or an
 * error. LoadSceneNow skips the queue and throws instead. Both routes share Load, which builds the
 * new scene, runs the hooks, drops the old scenes in Single mode and only then awakens the
 * objects.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Engine {

namespace {

// Appended, as "#" + text trips a false -Wrestrict in GCC 12 at -O3.
std::string Prefixed(char prefix, std::string text, char suffix = '\0') {
    // Makes labels: '#' with "3" gives "#3", and '[' with "2" and ']' gives "[2]".
    text.insert(text.begin(), prefix);
    if (suffix != '\0') {
        text += suffix;
    }
    return text;
}

}  // namespace

std::string_view ToString(LoadSceneMode mode) {
    return mode == LoadSceneMode::Single ? "single" : "additive";
}

// On a finished operation the callback runs at once inside this call, so whatever it throws
// reaches the caller instead of the log.
void SceneOperation::OnCompleted(std::function<void(SceneOperation&)> callback) {
    if (!callback) {
        return;
    }
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

// The completion is made on first use and shared by later calls. If the operation has already
// finished, it is settled here; otherwise Complete does it.
Task<Scene*> SceneOperation::AsTask() {
    if (!completion_) {
        completion_.emplace();
        if (done_) {
            if (failure_ != nullptr) {
                completion_->TrySetException(failure_);
            } else {
                completion_->TrySetResult(scene_);
            }
        }
    }
    return completion_->GetTask();
}

void SceneOperation::Complete(Scene* scene, std::exception_ptr failure, std::string error) {
    // The whole outcome is stored before any callback runs, so callbacks can read it, and a
    // callback that registers another one gets it called immediately.
    done_ = true;
    scene_ = scene;
    failure_ = std::move(failure);
    error_ = std::move(error);
    // Callbacks may queue more operations; they run from the next frame.
    const auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (const auto& callback : callbacks) {
        try {
            callback(*this);
        } catch (const std::exception& e) {
            Log::Error("a scene operation's completion callback threw: " + std::string(e.what()));
        }
    }
    // Tasks are settled after the callbacks. A callback may itself have called AsTask, which then
    // settled the completion already; this tries again with the same outcome.
    if (completion_) {
        if (failure_ != nullptr) {
            completion_->TrySetException(failure_);
        } else {
            completion_->TrySetResult(scene_);
        }
    }
}

SceneManager::SceneManager(World& world, AssetDatabase& assets, std::vector<std::string> buildList)
    : world_(world), assets_(assets), buildList_(std::move(buildList)) {}

SceneManager::~SceneManager() {
    // Another manager may have been registered in the world since, and its entry must stay.
    if (registered_ && world_.Get<SceneManager>() == this) {
        world_.Set<SceneManager>(nullptr);
    }
}

// The position in the returned list is the build index. One bad entry refuses the whole list, with
// the error naming it as "[2]" for the third.
std::vector<std::string> SceneManager::ReadBuildList(const AssetDatabase& assets, std::string_view path) {
    const std::string file = assets.NormalizePath(path);
    const Json list = assets.ReadJson(file);
    if (!list.is_array() || list.empty()) {
        throw LoadError(file, "", "", "expected a list of scene paths (index 0 the launcher)");
    }
    std::vector<std::string> scenes;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty()) {
            throw LoadError(file, "", Prefixed('[', std::to_string(i), ']'), "expected a scene path");
        }
        scenes.push_back(list[i].get<std::string>());
    }
    return scenes;
}

// Uninstall has to be called to leave the frame loop; the destructor clears only the world's
// pointer.
void SceneManager::Install(FrameLoop& loop) {
    loop.Add(FramePhase::AfterDestroy, *this);
    world_.Set<SceneManager>(this);
    registered_ = true;
}

void SceneManager::Uninstall(FrameLoop& loop) {
    loop.Remove(*this);
    if (world_.Get<SceneManager>() == this) {
        world_.Set<SceneManager>(nullptr);
    }
    registered_ = false;
}

// Accepts the exact entry or its short name. With "scenes/Menu.scene.json" at index 1, both that
// path and "Menu" give 1. The first match wins when two entries share a name.
int SceneManager::BuildIndexOf(std::string_view nameOrPath) const {
    for (size_t i = 0; i < buildList_.size(); ++i) {
        if (buildList_[i] == nameOrPath || SceneNameFromPath(buildList_[i]) == nameOrPath) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Reports a bad index in Target::error instead of throwing, so a queued load can fail later
// through its operation. Index 5 in a list of 3 gives the name "#5" and the error "no scene at
// build index 5 (the build list has 3)".
SceneManager::Target SceneManager::Find(int buildIndex) const {
    Target target;
    target.buildIndex = buildIndex;
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        target.name = Prefixed('#', std::to_string(buildIndex));
        target.error = "no scene at build index " + std::to_string(buildIndex) + " (the build list has " +
                       std::to_string(buildList_.size()) + ")";
        return target;
    }
    target.path = buildList_[static_cast<size_t>(buildIndex)];
    target.name = SceneNameFromPath(target.path);
    return target;
}

SceneManager::Target SceneManager::Find(std::string_view nameOrPath) const {
    const int index = BuildIndexOf(nameOrPath);
    if (index >= 0) {
        return Find(index);
    }
    Target target;
    target.name = std::string(nameOrPath);
    // A file outside the build list can be loaded by path only. Text with a slash or a ".json"
    // ending counts as a path; a bare name must be in the list. Whether the file exists shows only
    // when it is loaded.
    const bool isPath = nameOrPath.find('/') != std::string_view::npos || nameOrPath.ends_with(".json");
    if (!isPath) {
        target.error = "no scene named '" + target.name + "' in the build list";
        return target;
    }
    target.path = std::string(nameOrPath);
    target.name = SceneNameFromPath(nameOrPath);
    return target;
}

// Nothing is loaded here. The queue shares ownership of the operation, so the caller may drop the
// returned pointer without cancelling the load.
std::shared_ptr<SceneOperation> SceneManager::QueueLoad(Target target, LoadSceneMode mode) {
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Load;
    op->mode_ = mode;
    op->path_ = std::move(target.path);
    op->name_ = std::move(target.name);
    op->buildIndex_ = target.buildIndex;
    op->requestError_ = std::move(target.error);
    pending_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return QueueLoad(Find(buildIndex), mode);
}

std::shared_ptr<SceneOperation> SceneManager::LoadScene(std::string_view nameOrPath, LoadSceneMode mode) {
    return QueueLoad(Find(nameOrPath), mode);
}

Task<Scene*> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return LoadScene(buildIndex, mode)->AsTask();
}

Task<Scene*> SceneManager::LoadSceneAsync(std::string_view nameOrPath, LoadSceneMode mode) {
    return LoadScene(nameOrPath, mode)->AsTask();
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Unload;
    // A raw pointer, kept valid by Unload, which clears it if the scene goes before this operation
    // runs.
    op->target_ = &scene;
    op->name_ = scene.name;
    op->buildIndex_ = scene.buildIndex;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Unload;
    op->name_ = std::string(name);
    // Makes Execute search by name. The search happens when the operation runs, so it can find a
    // scene loaded by an operation queued before it.
    op->buildIndex_ = -1;
    pending_.push_back(op);
    return op;
}

std::shared_ptr<SceneOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    auto op = std::make_shared<SceneOperation>();
    op->kind_ = SceneOperation::Kind::Unload;
    op->name_ = Prefixed('#', std::to_string(buildIndex));
    op->buildIndex_ = buildIndex;
    // Refused here because Execute takes a negative index to mean a search by name, and would look
    // for a scene called "#-1".
    if (buildIndex < 0) {
        op->requestError_ = "no scene at build index " + std::to_string(buildIndex);
    }
    pending_.push_back(op);
    return op;
}

// Compares addresses without reading through the pointer, and null gives false. The persistent
// scene counts as not loaded, which keeps it from being unloaded or made active through this
// class.
bool SceneManager::IsLoaded(const Scene* scene) const {
    const auto& scenes = world_.scenes();
    return scene != nullptr && scene != &world_.persistentScene() &&
           std::any_of(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == scene; });
}

bool SceneManager::SetActiveScene(Scene& scene) {
    if (!IsLoaded(&scene)) {
        return false;
    }
    world_.SetActiveScene(scene);
    return true;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    Scene* scene = world_.FindScene(name);
    return scene != nullptr && SetActiveScene(*scene);
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
    for (const auto& s : world_.scenes()) {
        // A negative index matches nothing, even though scenes from outside the build list may
        // carry -1.
        if (s.get() != &world_.persistentScene() && s->buildIndex == buildIndex && buildIndex >= 0) {
            return s.get();
        }
    }
    return nullptr;
}

int SceneManager::AddBeforeAwake(BeforeAwake hook) {
    hooks_.emplace_back(nextHookId_, std::move(hook));
    // Ids only go up, so a removed hook's id is not handed out again.
    return nextHookId_++;
}

void SceneManager::RemoveBeforeAwake(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const auto& h) { return h.first == id; }),
                 hooks_.end());
}

void SceneManager::RunHooks(Scene& scene, const std::vector<SceneObject*>& objects) {
    // Iterates over a copy, so a hook may add or remove hooks. Such changes count from the next
    // load: one removed meanwhile still runs this time.
    const auto hooks = hooks_;
    for (const auto& [id, hook] : hooks) {
        if (hook) {
            hook(scene, objects);
        }
    }
}

// Loads before returning and throws LoadError on refusal; no operation is made, so operationFailed
// is not raised.
Scene& SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    const Target target = Find(buildIndex);
    if (!target.error.empty()) {
        throw LoadError("build list", "", "", target.error);
    }
    return Load(target, mode);
}

Scene& SceneManager::LoadSceneNow(std::string_view nameOrPath, LoadSceneMode mode) {
    const Target target = Find(nameOrPath);
    if (!target.error.empty()) {
        throw LoadError("build list", "", "", target.error);
    }
    return Load(target, mode);
}

Scene& SceneManager::Load(const Target& target, LoadSceneMode mode) {
    // Everything that can fail happens before the old scenes go, so a refused load keeps them.
    const auto data = assets_.LoadSceneData(target.path);
    Scene& scene = world_.CreateScene(target.name, target.buildIndex, data->file());
    try {
        BuildOptions options;
        options.assets = &assets_;
        SceneBuild build = SceneBuild::Create(world_, scene, *data, options);
        if (!hooks_.empty()) {
            build.RunBeforeAwake(
                scene, [this](Scene& s, const std::vector<SceneObject*>& objects) { RunHooks(s, objects); });
        }
        if (mode == LoadSceneMode::Single) {
            // Collected first because Unload changes the world's scene list, which must not happen
            // while iterating over it.
            std::vector<Scene*> old;
            for (const auto& s : world_.scenes()) {
                if (s.get() != &scene && s.get() != &world_.persistentScene()) {
                    old.push_back(s.get());
                }
            }
            for (Scene* s : old) {
                Unload(*s);
            }
            // Done before Awaken so that awakening code already sees the new scene as active. An
            // additive load leaves the active scene alone here.
            world_.SetActiveScene(scene);
        }
        build.Awaken();
    } catch (...) {
        // `build` is already gone at this point and has destroyed any objects still dormant.
        world_.UnloadScene(scene);
        throw;
    }
    Trace::Record("scene", scene.name,
                  {{"action", "loaded"}, {"buildIndex", scene.buildIndex}, {"mode", ToString(mode)}});
    // Outside the try block: an exception from here on no longer unloads the scene.
    sceneLoaded.Invoke(scene, mode);
    return scene;
}

void SceneManager::Unload(Scene& scene) {
    // Copied because the trace and the event need them after the scene is gone.
    const std::string name = scene.name;
    const int buildIndex = scene.buildIndex;
    // Pending unloads of this scene must not reach a later scene at the same address.
    for (const auto& op : pending_) {
        if (op->target_ == &scene) {
            op->target_ = nullptr;
            // Execute sees this text and fails the operation without looking for a scene.
            // Operations that name a scene by text or index are left alone and search again when
            // they run.
            op->requestError_ = "scene '" + name + "' was already unloaded";
        }
    }
    world_.UnloadScene(scene);
    Trace::Record("scene", name, {{"action", "unloaded"}, {"buildIndex", buildIndex}});
    sceneUnloaded.Invoke(name, buildIndex);
}

void SceneManager::Execute(SceneOperation& op) {
    const bool isLoad = op.kind_ == SceneOperation::Kind::Load;
    // Copied before the work starts: the running operation is still in pending_, so a successful
    // unload by pointer writes an "already unloaded" text into its own requestError_. That must
    // not count as a failure of this run.
    std::string error = op.requestError_;
    std::exception_ptr failure;
    Scene* loaded = nullptr;
    if (error.empty()) {
        try {
            if (isLoad) {
                loaded = &Load(Target{op.path_, op.name_, op.buildIndex_, {}}, op.mode_);
            } else {
                Scene* scene = op.target_;
                if (scene == nullptr) {
                    scene = op.buildIndex_ >= 0 ? GetSceneByBuildIndex(op.buildIndex_)
                                                : world_.FindScene(op.name_);
                }
                // Covers a search that found nothing as well as the persistent scene.
                if (!IsLoaded(scene)) {
                    throw LoadError(op.name_, "", "", "no such scene is loaded");
                }
                Unload(*scene);
            }
        } catch (const LoadError& e) {
            failure = std::current_exception();
            error = e.what();
        }
    } else {
        // A request that was bad from the start gets an exception too, so a task waiting on it
        // fails like any other. Its what() replaces the plain text so that both kinds of failure
        // read alike.
        failure = std::make_exception_ptr(LoadError("build list", "", "", error));
        error = LoadError("build list", "", "", error).what();
    }
    if (failure != nullptr) {
        Log::Error(std::string(isLoad ? "scene load refused: " : "scene unload refused: ") + error);
        Trace::Record("scene", op.name_,
                      {{"action", isLoad ? "load failed" : "unload failed"}, {"error", error}});
        // The operation's own callbacks and tasks hear of the failure before the general event
        // does.
        op.Complete(nullptr, failure, error);
        operationFailed.Invoke(op);
        return;
    }
    // A finished unload has no scene to give, so its callbacks and tasks get null.
    op.Complete(loaded, nullptr, {});
}

void SceneManager::Run(World&) {
    if (pending_.empty()) {
        return;
    }
    // What is asked for while these run waits for the next frame.
    const size_t count = pending_.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy of the pointer, since a new request made during Execute can reallocate the queue.
        const std::shared_ptr<SceneOperation> op = pending_[i];
        Execute(*op);
    }
    // Removed only after all have run, so Unload can still reach the later ones in pending_. With
    // two waiting and a third queued by the first, the loop runs two, erases two and leaves the
    // third.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace Zundrel::Engine
