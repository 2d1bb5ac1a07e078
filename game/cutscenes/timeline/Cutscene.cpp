#include "game/cutscenes/timeline/Cutscene.h"

#include <algorithm>

#include "engine/async/Waits.h"
#include "engine/async/WhenAny.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ITimeAdapter.h"

namespace Zundrel::Game::Cutscenes {

float Cutscene::Duration() const {
    const Engine::PlayableDirector* d = cutsceneAnimation.Get();
    return d != nullptr ? static_cast<float>(d->duration()) : 0.0f;
}

float Cutscene::CurrentTime() const {
    const Engine::PlayableDirector* d = cutsceneAnimation.Get();
    return d != nullptr ? static_cast<float>(d->time()) : 0.0f;
}

float Cutscene::LeftTime() const {
    if (skipped_ && !skipToEnd) {
        return skippedTime_ + cutsceneDurationSinceSkip - CurrentTime();
    }
    return Duration() - CurrentTime();
}

bool Cutscene::IsPlaying() const {
    const Engine::PlayableDirector* d = cutsceneAnimation.Get();
    return d != nullptr && d->state() == Engine::DirectorState::Playing;
}

void Cutscene::SetTime(float time) {
    if (IsPlaying()) {
        cutsceneAnimation.Get()->SetTime(time);
    }
}

Engine::Task<bool> Cutscene::PlayAlternativeCutscene(bool keepActiveOnEnd, bool showGameOnEnd,
                                                     Engine::CancellationToken cancellationToken) {
    std::vector<IAlternativeCutscene*> alternatives;
    gameObject().GetComponents(alternatives);
    if (alternatives.empty()) {
        co_return false;
    }
    co_return co_await alternatives.front()->PlayAlternativeCutsceneIfConditionAchieved(
        keepActiveOnEnd, showGameOnEnd, cancellationToken);
}

Engine::Task<> Cutscene::WatchEnd(float fadeOutDuration) {
    while (IsPlaying() && fadeOutDuration < LeftTime()) {
        if (useGameTime && timeAdapter != nullptr) {
            co_await timeAdapter->Yield();
        } else {
            co_await Engine::NextFrame();
        }
    }
}

Engine::Task<> Cutscene::Play(float fadeOutDuration, Engine::CancellationToken) {
    skipped_ = false;
    Engine::PlayableDirector* director = cutsceneAnimation.Get();
    if (director == nullptr) {
        Engine::Log::Error("Cutscene '" + cutSceneName + "' on '" + gameObject().name +
                           "': no cutsceneAnimation set");
        co_return;
    }
    director->timeUpdateMode = dspClock      ? Engine::DirectorUpdateMode::DSPClock
                               : useGameTime ? Engine::DirectorUpdateMode::GameTime
                                             : Engine::DirectorUpdateMode::UnscaledGameTime;
    director->RebuildGraph();
    director->Play();
    tcs_.emplace();
    Engine::Task<bool> skip = tcs_->GetTask();
    Engine::Task<> end = WatchEnd(fadeOutDuration);
    onCutsceneBegin_.Invoke();
    co_await Engine::WhenAny(skip, end);
    tcs_.reset();
}

void Cutscene::Skip() {
    if (!tcs_ || tcs_->IsCompleted()) {
        return;
    }
    // Everything happens before the play is released: whoever awaits the play resumes inside this call
    // and may switch the cutscene off.
    if (cutsceneAnimation.Get() != nullptr) {
        skipped_ = true;
        skippedTime_ = CurrentTime();
        if (skipToEnd) {
            SetTime(Duration() - std::min(cutsceneDurationSinceSkip, LeftTime()));
        }
        Engine::Trace::Record("cutscene", "Skip",
                              {{"cutscene", cutSceneName},
                               {"at", Engine::Trace::Seconds(skippedTime_)},
                               {"to", Engine::Trace::Seconds(CurrentTime())}});
    }
    if (ICutsceneSubtitles* s = Subtitles()) {
        s->StopSubtitles();
    }
    // The skip's listeners hear it before the play is released, so they run before the game comes back.
    Engine::TaskCompletionSource<bool> pending = *tcs_;  // a copy: the resumed play drops tcs_
    onCutsceneSkip_.Invoke();
    pending.TrySetResult(true);
}

}  // namespace Zundrel::Game::Cutscenes
