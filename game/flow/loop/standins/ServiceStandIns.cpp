/*
 * Answers requests for music and cutscenes with log lines and events instead of sound or pictures.
 * Music calls log and raise their event at once; a cutscene is a timed wait between its begin and
 * end events. The table at the end pairs both components with their names and a function that
 * registers them.
 */
#include "game/flow/loop/standins/ServiceStandIns.h"

#include "engine/async/Waits.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::StandIns {

void StandInMusicController::StartPlaylist(const std::string& musicName) {
    Engine::Log::Info("StandIn: playlist '" + musicName + "'");
    onPlayMusic_.Invoke();
}

void StandInMusicController::StopMusic() {
    Engine::Log::Info("StandIn: music stopped");
    onStopMusic_.Invoke();
}

Engine::Task<> StandInCutsceneManager::PlayCutscene(const std::string& name, float, bool, bool,
                                                    Engine::CancellationToken cancellationToken) {
    last_ = name;
    Engine::Log::Info("StandIn: cutscene '" + name + "' plays");
    // The flag changes before the begin and end events are raised, so a begin handler sees
    // IsPlaying() true and an end handler sees it false.
    playing_ = true;
    onBegin_.Invoke();
    co_await Engine::Delay(Engine::Seconds(cutsceneSeconds), cancellationToken);
    playing_ = false;
    onEnd_.Invoke();
}

Engine::Task<> StandInCutsceneManager::PlayCutscene(Cutscenes::ICutscene* cutscene, float fadeOutDuration,
                                                    bool keepActiveOnEnd, bool showGameOnEnd,
                                                    Engine::CancellationToken cancellationToken) {
    // A null cutscene gives a finished task, with no events raised and the last played name
    // unchanged.
    if (cutscene == nullptr) {
        return Engine::CompletedTask();
    }
    return PlayCutscene(cutscene->CutSceneName(), fadeOutDuration, keepActiveOnEnd, showGameOnEnd,
                        cancellationToken);
}

void StandInCutsceneManager::StopCutscene(const std::string& cutsceneName) {
    Engine::Log::Info("StandIn: cutscene '" + cutsceneName + "' stopped");
}

std::span<const StandInType> GameFlowServiceStandInTypes() {
    // Static, because the returned span only points at the array.
    static const StandInType types[] = {
        {"StandInMusicController", &RegisterStandIn<StandInMusicController>},
        {"StandInCutsceneManager", &RegisterStandIn<StandInCutsceneManager>},
    };
    return types;
}

}  // namespace Zundrel::Game::StandIns
