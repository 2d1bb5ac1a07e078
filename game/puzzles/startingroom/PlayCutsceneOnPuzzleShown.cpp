/*
 * Subscribes to the set-up found on the same object and runs one coroutine per announcement. The
 * coroutine plays the cutscene, waits until the transition screen has been shown, stops the
 * cutscene and lets the screen hide by itself.
 */
#include "game/puzzles/startingroom/PlayCutsceneOnPuzzleShown.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "game/cutscenes/interface/ICutsceneManager.h"
#include "ui/menus/interface/ISceneTransitionView.h"

namespace Zundrel::Game::Puzzles {

namespace {
constexpr float kExtraShowSeconds = 0.1f;
constexpr float kHideSeconds = 0.5f;
}  // namespace

void PlayCutsceneOnPuzzleShown::Awake() {
    // Looked up here so that Start can subscribe and OnDestroy can reach the same set-up.
    puzzle_ = gameObject().GetComponent<IPuzzle>();
}

void PlayCutsceneOnPuzzleShown::Start() {
    IPuzzle* puzzle = puzzle_.Get();
    if (puzzle == nullptr) {
        Engine::Log::Error("PlayCutsceneOnPuzzleShown on '" + gameObject().name +
                           "': no starting-room puzzle on the object; no cutscene plays");
        return;
    }
    shownHandle_ = puzzle->OnPuzzleShown().Add([this] { PlayCutscene().Forget(); });
}

void PlayCutsceneOnPuzzleShown::OnDestroy() {
    // The callback captures this component, so it must not outlive it. If Start found no set-up,
    // the reference is empty here too and nothing is removed.
    if (IPuzzle* puzzle = puzzle_.Get()) {
        puzzle->OnPuzzleShown().Remove(shownHandle_);
    }
}

Engine::Task<> PlayCutsceneOnPuzzleShown::PlayCutscene() {
    co_await cutsceneManager->PlayCutscene(cutsceneName, fadeTime, true, true, ctProvider->GetToken());
    float seconds = kExtraShowSeconds;
    // With a fade time set and 2.0 s left of the cutscene, the screen is shown over 2.1 s; with a
    // fade time of 0 the search is skipped and 0.1 s remains.
    if (fadeTime != 0.0f) {
        Cutscenes::ICutscene* played = nullptr;
        for (Cutscenes::ICutscene* cutscene : cutsceneManager->Cutscenes()) {
            if (cutscene != nullptr && cutscene->CutSceneName() == cutsceneName) {
                played = cutscene;
                break;
            }
        }
        if (played == nullptr) {
            Engine::Log::Error("PlayCutsceneOnPuzzleShown on '" + gameObject().name +
                               "': no cutscene named '" + cutsceneName + "'");
            co_return;
        }
        seconds += played->LeftTime();
    }
    // Awaited before the stop, so the cutscene is not cut off while the screen is still closing.
    co_await transitionView->Show(seconds, ctProvider->GetToken());
    cutsceneManager->StopCutscene(cutsceneName);
    transitionView->Hide(kHideSeconds, ctProvider->GetToken()).Forget();
}

}  // namespace Zundrel::Game::Puzzles
