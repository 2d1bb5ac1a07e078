/*
 * Drives a pause as a coroutine: PauseGame stops the world clock and, if the menu is wanted, hands
 * over to RunMenu, which waits for the player's choice and calls UnpauseGame before it returns.
 * isPaused_ guards both ends, so a pause starts once and is undone once. The collaborators come
 * from Inject, and each is tested for null before use.
 */
#include "foundation/pause/PauseViewController.h"

#include <utility>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Component.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/audio/interface/IMusicController.h"
#include "ui/framework/interface/ICanvasRoot.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/menus/interface/IPauseUIView.h"

namespace Zundrel::Game {

void PauseViewController::Inject(Audio::IAudioProvider* audioProvider, Views::ICanvasRoot* canvasRoot,
                                 Audio::IMusicController* musicController, Engine::Container* container) {
    audioProvider_ = audioProvider;
    canvasRoot_ = canvasRoot;
    musicController_ = musicController;
    clock_ = container != nullptr ? &container->world().clock : nullptr;
}

Engine::Task<bool> PauseViewController::PauseGame(bool showMenu,
                                                  Engine::CancellationToken cancellationToken) {
    // A call during a running pause does not wait for the player's choice: it gets true at once,
    // while the first caller may still be waiting on the menu.
    if (isPaused_) {
        co_return true;
    }
    isPaused_ = true;
    onPauseGame_.Invoke();
    SetTimeScale(0.0f);
    // Without the menu the pause stays in force after the task ends; the caller has to end it with
    // UnpauseGame.
    if (!showMenu) {
        co_return true;
    }
    Engine::Log::Info("Pausegame");
    if (musicController_ != nullptr) {
        musicController_->FadeCurrentMusic(0.3f, 2.0f);
        musicController_->FilterCurrentMusic(0.01f);
    }
    if (audioProvider_ != nullptr) {
        audioProvider_->PauseSound();
    }
    co_return co_await RunMenu(std::move(cancellationToken));
}

Engine::Task<bool> PauseViewController::RunMenu(Engine::CancellationToken cancellationToken) {
    Engine::TaskCompletionSource<bool> choice;
    Views::IPauseUIView* screen =
        canvasRoot_ != nullptr
            ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IPauseUIView>(canvasRoot_->GameViews())
            : nullptr;
    // Taken before the first await: the raw pointer cannot tell whether the view still lives,
    // while this reference tests false once the component is destroyed.
    const Engine::Ref<Engine::Component> screenObject = Engine::ComponentOf(screen);
    if (screen == nullptr) {
        // Nothing could ever answer: give the game back as a continue would.
        Engine::Log::Warning(
            "Pause menu asked for, but no registered view implements IPauseUIView; the game goes on");
        // PauseGame has already paused the sound effects, and UnpauseGame restores only music and
        // time, so they are resumed here.
        if (audioProvider_ != nullptr) {
            audioProvider_->UnPauseSound();
        }
        UnpauseGame(true);
        co_return true;
    }
    co_await screen->Show(cancellationToken);
    if (!screenObject) {
        Engine::Log::Warning("The pause screen was destroyed while it showed; the game goes on");
        if (audioProvider_ != nullptr) {
            audioProvider_->UnPauseSound();
        }
        UnpauseGame(true);
        co_return true;
    }
    Audio::IAudioProvider* audio = audioProvider_;
    // The handlers hold copies of the completion source, which share their result with the one
    // awaited below.
    const Engine::EventHandle onContinue = screen->OnContinueGameActionBegin().Add([choice, audio]() mutable {
        if (choice.IsCompleted()) {
            return;  // a second press
        }
        if (audio != nullptr) {
            audio->UnPauseSound();
        }
        choice.TrySetResult(true);
    });
    const Engine::EventHandle onExit =
        screen->OnExitGameActionBegin().Add([choice]() mutable { choice.TrySetResult(false); });
    const bool result = co_await choice.GetTask();
    // The screen may have gone during the wait, so the reference is tested again before its events
    // are touched. The handlers are removed so that they do not pile up with each new pause.
    if (screenObject) {
        screen->OnContinueGameActionBegin().Remove(onContinue);
        screen->OnExitGameActionBegin().Remove(onExit);
        co_await screen->Hide(cancellationToken);
    }
    UnpauseGame(result);
    co_return result;
}

void PauseViewController::UnpauseGame(bool continueGame) {
    if (!isPaused_) {
        return;
    }
    // With false the continue event is not raised, yet the time scale and the flag are reset all
    // the same.
    if (continueGame) {
        if (musicController_ != nullptr) {
            musicController_->FadeCurrentMusic(1.0f, 2.0f);
            musicController_->UnFilterCurrentMusic(0.01f);
        }
        // Listeners run while IsPaused() is still true and before the time scale is reset.
        onContinueGame_.Invoke();
    }
    SetTimeScale(1.0f);
    isPaused_ = false;
}

void PauseViewController::SetTimeScale(float scale) {
    if (clock_ != nullptr) {
        clock_->timeScale = scale;
    } else {
        Engine::Log::Error(
            "Pause controller has no clock (it was not injected); the time scale stays as it is");
    }
}

}  // namespace Zundrel::Game
