/*
 * Runs a temporary state's wait as successive delays, with left_ carrying the next span from
 * OnCutsceneBegin to Run and done_ holding the single outcome.
 */
#include "game/enemy/body/life/TemporaryStateWait.h"

#include "game/cutscenes/interface/ICutsceneManager.h"

namespace Zundrel::Game::IA::Enemy {

void TemporaryStateWait::OnCutsceneBegin(const Cutscenes::ICutsceneManager& cutscenes) {
    const std::string& name = cutscenes.LastCutscenePlayedName();
    for (const Cutscenes::ICutscene* cutscene : cutscenes.Cutscenes()) {
        // The first cutscene of that name wins; without a match left_ stays as it was.
        if (cutscene != nullptr && cutscene->CutSceneName() == name) {
            left_ = cutscene->Duration();
            return;
        }
    }
}

Engine::Task<> TemporaryStateWait::Run(std::shared_ptr<TemporaryStateWait> wait, Utils::ITimeAdapter& time,
                                       Engine::CancellationToken token) {
    while (!wait->IsOver()) {
        const float span = wait->left_;
        // Zeroed before the delay, so a non-zero value afterwards means a cutscene set another
        // span.
        wait->left_ = 0.0f;
        co_await time.Delay(Utils::TimeSpan(span), token);
        if (wait->IsOver() || wait->left_ != 0.0f) {
            continue;
        }
        wait->done_.TrySetResult(true);
    }
}

}  // namespace Zundrel::Game::IA::Enemy
