#include "app/Runner.h"

#include <memory>

#include "app/DataCheck.h"
#include "app/EngineServices.h"
#include "app/LevelPicture.h"
#include "app/RunSummary.h"
#include "app/RunnerComponents.h"
#include "app/SoundOutput.h"
#include "app/WindowRun.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/di/Contexts.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/SchedulerPhases.h"
#include "engine/scene/Application.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/PreferenceFlush.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/trace/Trace.h"
#include "foundation/composition/GameTypes.h"
#include "foundation/composition/standins/StandIns.h"
#include "foundation/dev_tools/DevToolCommands.h"
#include "foundation/persistence/CriptoSaveLoad.h"

namespace Zundrel::App {

using namespace Engine;

namespace {

// The trace file and the log lines that feed it, for the length of a run.
class TraceSession {
public:
    explicit TraceSession(const std::string& path) : writer_(path) {
        if (writer_.IsOpen()) {
            Trace::AddSink(&writer_);
            Log::AddSink(&logSink_);
        }
    }
    ~TraceSession() {
        Log::RemoveSink(&logSink_);
        Trace::RemoveSink(&writer_);
    }
    TraceSession(const TraceSession&) = delete;
    TraceSession& operator=(const TraceSession&) = delete;
    bool IsOpen() const { return writer_.IsOpen(); }

private:
    TraceFileWriter writer_;
    TraceLogSink logSink_;
};

// The trace reads frame and game time from the run's clock while the run lasts.
class TraceClock {
public:
    explicit TraceClock(const Clock& clock) { Trace::SetClock(&clock); }
    ~TraceClock() { Trace::SetClock(nullptr); }
    TraceClock(const TraceClock&) = delete;
    TraceClock& operator=(const TraceClock&) = delete;
};

// Every object goes while the services it may call in OnDestroy still exist.
void UnloadEverything(World& world) {
    std::vector<Scene*> scenes;
    for (const auto& s : world.scenes()) {
        if (s.get() != &world.persistentScene()) {
            scenes.push_back(s.get());
        }
    }
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it) {
        world.UnloadScene(**it);
    }
    // The services kept across loads go together, so none is freed while another's OnDestroy still
    // unsubscribes from it.
    const std::vector<SceneObject*> kept = world.persistentScene().roots();
    world.DestroyImmediate(kept);
}

// Runs a developer tool on what the run loaded, with the run's preference store.
int RunDeveloperTool(World& world, const std::string& name, std::ostream& out) {
    Utils::DevToolContext context{world, world.Get<PreferenceStore>(), out};
    return Utils::RunDevTool(name, context);
}

// Every module with components registers here; the game's areas join as they are built. Returns the
// stand-ins the data folder names.
std::vector<std::string> RegisterEveryType(TypeRegistry& types, const std::filesystem::path& dataFolder) {
    RegisterEngineTypes(types);
    RegisterRunnerTypes(types);
    Composition::RegisterGameTypes(types);
    return Composition::RegisterStandInsNamedIn(types, dataFolder);
}

int RunGame(const RunnerOptions& options, std::ostream& out, std::ostream& err,
            const FrameObserver& afterFrame, WindowRun* window) {
    Random::InitState(options.seed);
    TypeRegistry& types = TypeRegistry::Default();
    Log::Info(Composition::StandInsInUseLine(RegisterEveryType(types, options.dataFolder)));
    RunSummary summary;

    World world;
    TraceClock traceClock(world.clock);
    TaskScheduler scheduler(world.clock);
    FrameLoop loop(world);
    SchedulerPhases schedulerPhases(scheduler, loop);
    EngineServices services(world, loop, options.dataFolder);
    // A windowed run plays its voices on the sound device; headless opens nothing and stays silent.
    const std::unique_ptr<SoundOutput> sound =
        window != nullptr ? std::make_unique<SoundOutput>(world, options.dataFolder, out) : nullptr;
    std::unique_ptr<InputSystem> input;
    try {
        input = options.inputScript.empty() ? std::make_unique<InputSystem>(world)
                                            : InputSystem::InstallFromFile(world, loop, options.inputScript);
    } catch (const InputScriptError& e) {
        err << "zundrel: " << e.what() << "\n";
        return 1;
    }
    if (options.inputScript.empty()) {
        input->Install(loop);
    }
    Application app;
    app.version = ZUNDREL_VERSION;
    world.Set<Application>(&app);
    struct WindowAttachment {
        WindowRun* window;
        ~WindowAttachment() {
            if (window != nullptr) {
                window->Detach();
            }
        }
    } attached{window};
    if (window != nullptr) {
        window->Attach(world, *input, app);
    }
    AssetDatabase assets(options.dataFolder, types);
    world.Set<AssetDatabase>(&assets);

    std::vector<std::string> buildList;
    try {
        buildList = SceneManager::ReadBuildList(assets);
    } catch (const LoadError& e) {
        err << "zundrel: " << e.what() << "\n";
        return 1;
    }
    SceneManager scenes(world, assets, buildList);
    scenes.Install(loop);
    // Installed after the scene manager so what a scene load sets is written in the same frame.
    PreferenceFlush preferenceFlush;
    preferenceFlush.Install(loop);
    services.FollowSceneLoads(scenes);
    InjectionRoot injection(world);
    injection.Attach(scenes);

    std::string failure;
    scenes.operationFailed.Add([&](const SceneOperation& op) {
        if (failure.empty()) {
            failure = op.error();
        }
    });
    Trace::Record("run", "start",
                  {{"seed", options.seed},
                   {"step", Trace::Seconds(options.step)},
                   {"frames", options.frames ? Json(*options.frames) : Json(nullptr)}});
    try {
        scenes.LoadSceneNow(0);
    } catch (const LoadError& e) {
        failure = e.what();
        Trace::Record("scene", SceneNameFromPath(buildList.front()),
                      {{"action", "load failed"}, {"error", failure}});
    }
    int64_t frame = 0;
    // Without a frame count a headless or scripted run ends back at the menu after one game (the menu
    // would start the next by itself); a person in the window plays until closing it.
    const bool untilOneGame = !options.frames && (window == nullptr || !window->live());
    while (failure.empty() && !app.quitRequested() && (!options.frames || frame < *options.frames) &&
           !(untilOneGame && summary.backAtMenuAfterGame)) {
        loop.Step(options.step);
        ++frame;
        if (window != nullptr) {
            window->Present(world, frame);
        }
        if (afterFrame) {
            afterFrame(world, frame);
        }
    }
    int exitCode = 0;
    if (!failure.empty()) {
        err << "zundrel: " << failure << "\n";
        exitCode = 1;
    } else if (app.quitRequested()) {
        exitCode = app.exitCode();
    }
    if (window != nullptr) {
        const std::vector<std::string> problems = window->Problems(frame);
        for (const std::string& problem : problems) {
            err << "zundrel: " << problem << "\n";
        }
        if (!problems.empty() && exitCode == 0) {
            exitCode = 1;
        }
    }
    if (exitCode == 0 && !options.devTool.empty()) {
        exitCode = RunDeveloperTool(world, options.devTool, out);
    }
    if (options.devTool.empty()) {
        out << summary.Line(frame, options.tracePath) << "\n";
    }

    // What the unload does (the music stops, say) is traced before the run's last line.
    UnloadEverything(world);
    services.StopFollowingSceneLoads();
    injection.Detach();
    preferenceFlush.Uninstall();
    scenes.Uninstall(loop);
    loop.Remove(*input);
    Trace::Record("run", "end", {{"frames", frame}, {"exitCode", exitCode}});
    return exitCode;
}

}  // namespace

int Run(const RunnerOptions& options, std::ostream& out, std::ostream& err, const FrameObserver& afterFrame) {
    if (options.help) {
        out << HelpText();
        return 0;
    }
    if (!options.picture.empty()) {
        TypeRegistry& types = TypeRegistry::Default();
        RegisterEveryType(types, options.dataFolder);
        return DrawLevelPicture(
            {options.dataFolder, options.pictureScene, options.pictureTrace, options.picture}, types, out,
            err);
    }
    if (options.checkData) {
        TypeRegistry& types = TypeRegistry::Default();
        RegisterEveryType(types, options.dataFolder);
        return CheckData(options.dataFolder, types, out, err);
    }
    // Opened first: a run that cannot have the window it was asked for writes nothing.
    std::unique_ptr<WindowRun> window;
    if (!options.headless) {
        Result<std::unique_ptr<WindowRun>> opened = WindowRun::Open(options);
        if (!opened) {
            err << "zundrel: " << opened.Error() << " (--headless runs without a window)\n";
            return 2;
        }
        window = std::move(opened).Value();
        out << window->Description() << "\n";
    }
    std::unique_ptr<TraceSession> trace;
    if (!options.tracePath.empty()) {
        trace = std::make_unique<TraceSession>(options.tracePath);
        if (!trace->IsOpen()) {
            err << "zundrel: cannot write the trace file '" << options.tracePath << "'\n";
            return 2;
        }
    }
    // Preferences and saves go where --user-data says for this run only.
    struct UserData {
        explicit UserData(const std::string& path) : set(!path.empty()) {
            if (set) {
                DataDirectory::SetOverride(path);
            }
        }
        ~UserData() {
            if (set) {
                DataDirectory::SetOverride({});
            }
        }
        bool set;
    } userData(options.userData);
    // Each run takes the save cipher's keys from its own data and user-data folders: one process may play
    // several runs (the tests do).
    Data::Persistence::CriptoSaveLoad::Shared() = Data::Persistence::CriptoSaveLoad();
    // One running game per data folder: a second one would race the first on the install key and the saves.
    const Result<std::filesystem::path> folder = DataDirectory::Get();
    if (!folder) {
        err << "zundrel: " << folder.Error() << "\n";
        return 3;
    }
    Result<DataDirectoryLock> hold = DataDirectoryLock::Acquire(folder.Value());
    if (!hold) {
        err << "zundrel: " << hold.Error() << "\n";
        return 3;
    }
    return RunGame(options, out, err, afterFrame, window.get());
}

int Main(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const Result<RunnerOptions> options = ParseOptions(arguments);
    if (!options.Ok()) {
        err << "zundrel: " << options.Error() << "\n";
        return 2;
    }
    try {
        return Run(options.Value(), out, err);
    } catch (const std::exception& e) {
        // Whatever escaped is reported like a load error rather than ending in a crash.
        err << "zundrel: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace Zundrel::App
