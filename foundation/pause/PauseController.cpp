/*
 * Pauses by setting the world clock's time scale to 0 and resumes by setting it to 1; a flag makes
 * a repeated call do nothing. Inject has to run first, or only the flag and the pause event work.
 */
#include "foundation/pause/PauseController.h"

#include "engine/async/TaskCompletionSource.h"
#include "engine/di/Container.h"

namespace Zundrel::Game {

void PauseController::Inject(Engine::Container* container) {
    clock_ = container != nullptr ? &container->world().clock : nullptr;
}

Engine::Task<bool> PauseController::PauseGame(bool /*showMenu*/,
                                              Engine::CancellationToken /*cancellationToken*/) {
    if (!isPaused_) {
        isPaused_ = true;
        onPauseGame_.Invoke();
        if (clock_ != nullptr) {
            clock_->timeScale = 0.0f;
        }
    }
    return Engine::FromResult(true);
}

void PauseController::UnpauseGame(bool /*continueGame*/) {
    if (!isPaused_) {
        return;
    }
    if (clock_ != nullptr) {
        // Resuming gives scale 1.0 whatever the scale was before the pause, since that value is
        // not kept.
        clock_->timeScale = 1.0f;
    }
    isPaused_ = false;
}

}  // namespace Zundrel::Game
