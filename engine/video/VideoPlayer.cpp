/*
 * Plays a clip as a small state machine driven by Update, with time taken from the world's clock.
 * Play on an idle or failed player only notes the wish and starts preparing; a later frame's
 * Update checks the clip and moves to Prepared or Failed, then starts playback if it is still
 * wanted. While playing, Update advances the playhead until the clip's length, where it wraps or
 * stops. States are set before events are raised, so handlers can call back into the player.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

// Takes the name or its number; anything else is reported and v is not assigned here.
void FieldCodec<VideoTimeUpdateMode>::Read(VideoTimeUpdateMode& v, const Json& j, const ReadContext& c) {
    if (j == "GameTime" || j == 1) {
        v = VideoTimeUpdateMode::GameTime;
    } else if (j == "UnscaledGameTime" || j == 2) {
        v = VideoTimeUpdateMode::UnscaledGameTime;
    } else {
        c.Fail("expected GameTime or UnscaledGameTime");
    }
}

void FieldCodec<VideoTimeUpdateMode>::Write(const VideoTimeUpdateMode& v, Json& j, const WriteContext&) {
    j = v == VideoTimeUpdateMode::GameTime ? "GameTime" : "UnscaledGameTime";
}

double VideoPlayer::length() const {
    return clip != nullptr ? clip->length : 0.0;
}

std::string VideoPlayer::Problem() const {
    const std::string who = "VideoPlayer '" + gameObject().name + "'";
    if (clip == nullptr) {
        return who + ": no clip assigned";
    }
    if (!std::isfinite(clip->length) || clip->length <= 0.0) {
        return who + ": clip '" + (clip->path.empty() ? std::string("(built in code)") : clip->path) +
               "' has no usable length (" + std::to_string(clip->length) + " s)";
    }
    return {};
}

void VideoPlayer::Prepare() {
    // A failed player may prepare again, for example after a clip has been assigned.
    if (state_ != State::Idle && state_ != State::Failed) {
        return;
    }
    state_ = State::Preparing;
    prepareFrame_ = world().clock.frameCount;
}

void VideoPlayer::Play() {
    switch (state_) {
        case State::Idle:
        case State::Failed:
            playWhenPrepared_ = true;
            Prepare();
            break;
        case State::Preparing:
            playWhenPrepared_ = true;
            break;
        case State::Prepared:
        case State::Paused:
            StartPlaying();
            break;
        case State::Playing:
            break;
    }
}

void VideoPlayer::StartPlaying() {
    // Also applies when SetTime has moved the playhead to the very end.
    if (time_ >= length()) {
        time_ = 0.0;  // played to the end before: start over
    }
    state_ = State::Playing;
    playWhenPrepared_ = false;
    playFrame_ = world().clock.frameCount;
    started.Invoke(*this);
}

void VideoPlayer::Pause() {
    if (state_ == State::Playing) {
        state_ = State::Paused;
    } else if (state_ == State::Preparing) {
        // Preparing carries on; only the start that was to follow it is called off.
        playWhenPrepared_ = false;
    }
}

void VideoPlayer::Stop() {
    state_ = State::Idle;
    playWhenPrepared_ = false;
    time_ = 0.0;
}

void VideoPlayer::SetTime(double seconds) {
    const double end = length();
    time_ = seconds < 0.0 ? 0.0 : (seconds > end ? end : seconds);
}

// Play from Idle only queues the start, so playback begins in a later frame's Update, not here.
void VideoPlayer::Awake() {
    if (playOnAwake) {
        Play();
    }
}

// Disabling loses both the position and the preparation, unlike Pause, which keeps them.
void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::FinishPreparing() {
    const std::string problem = Problem();
    if (!problem.empty()) {
        // Set before the event, so a handler can assign another clip and call Play to try again.
        state_ = State::Failed;
        playWhenPrepared_ = false;
        Log::Warning(problem);
        errorReceived.Invoke(*this, problem);
        return;
    }
    state_ = State::Prepared;
    // Lets the code below notice that a handler destroyed this player before it touches any
    // member.
    const Ref<VideoPlayer> self(this);
    prepareCompleted.Invoke(*this);
    // The handler may have played, stopped or destroyed the player already.
    if (self && state_ == State::Prepared && playWhenPrepared_) {
        StartPlaying();
    }
}

void VideoPlayer::Update() {
    const Clock& clock = world().clock;
    if (state_ == State::Preparing) {
        if (clock.frameCount > prepareFrame_) {
            FinishPreparing();
        }
        return;
    }
    // The frame that started or resumed playback adds no time, since its delta covers time from
    // before the start.
    if (state_ != State::Playing || clock.frameCount <= playFrame_) {
        return;
    }
    time_ += timeUpdateMode == VideoTimeUpdateMode::GameTime ? clock.deltaTime : clock.unscaledDeltaTime;
    const double end = length();
    if (time_ < end) {
        return;
    }
    if (isLooping) {
        // Keeps the overshoot so loops do not drift: with a 2 s clip, 2.1 becomes 0.1. A step
        // spanning several loops still raises the event once.
        time_ = std::fmod(time_, end);
    } else {
        time_ = end;
        // Since this comes before the event, a handler that calls Play restarts the clip from 0.
        state_ = State::Prepared;  // stopped at the end, still prepared
    }
    loopPointReached.Invoke(*this);
}

}  // namespace Zundrel::Engine
