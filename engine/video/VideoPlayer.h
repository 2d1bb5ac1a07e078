#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {

// A video as data. Headless nothing is decoded: the clip's length alone decides when it ends.
class VideoClip : public Asset {
public:
    double length = 0.0;  // seconds
    std::string file;     // the movie file for the interactive runner; optional

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("length", &VideoClip::length);
        f.Field("file", &VideoClip::file);
    }
};

// UnscaledGameTime (the default) keeps playing during a pause, as a movie does; GameTime follows
// the time scale.
enum class VideoTimeUpdateMode { GameTime = 1, UnscaledGameTime = 2 };
template <>
struct FieldCodec<VideoTimeUpdateMode> {
    static void Read(VideoTimeUpdateMode& v, const Json& j, const ReadContext& c);
    static void Write(const VideoTimeUpdateMode& v, Json& j, const WriteContext&);
};

// Plays a video clip: Prepare, then Play. Preparing completes on the next frame (raising
// prepareCompleted); playing ends after the clip's length (raising loopPointReached, then either
// starting again when looping or stopping at the end). A missing or unusable clip raises
// errorReceived on the next frame instead, with a message naming the object and the clip.
class VideoPlayer : public Component {
public:
    AssetRef<VideoClip> clip;
    bool isLooping = false;
    bool playOnAwake = false;
    VideoTimeUpdateMode timeUpdateMode = VideoTimeUpdateMode::UnscaledGameTime;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("clip", &VideoPlayer::clip);
        f.Field("isLooping", &VideoPlayer::isLooping);
        f.Field("playOnAwake", &VideoPlayer::playOnAwake);
        f.Field("timeUpdateMode", &VideoPlayer::timeUpdateMode);
    }

    Event<VideoPlayer&> prepareCompleted;
    Event<VideoPlayer&> started;  // playback began (after preparing, when Play asked for it)
    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&, std::string_view> errorReceived;

    // Starts preparing the clip; nothing when it is prepared or preparing already.
    void Prepare();
    // Plays; prepares first when needed and starts once prepared. Resumes after Pause.
    void Play();
    void Pause();
    // Back to the start, unprepared.
    void Stop();

    bool isPrepared() const { return state_ >= State::Prepared; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    double length() const;
    double time() const { return time_; }
    // Moves the playhead, within [0, length].
    void SetTime(double seconds);

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class State { Idle, Preparing, Failed, Prepared, Playing, Paused };

    void FinishPreparing();
    // Why the clip cannot play, or empty when it can.
    std::string Problem() const;

    void StartPlaying();

    State state_ = State::Idle;
    bool playWhenPrepared_ = false;
    double time_ = 0.0;
    int64_t prepareFrame_ = 0;  // the frame Prepare was asked in: it completes in a later one
    int64_t playFrame_ = 0;     // the frame playback began or resumed in: time moves from the next
};

}  // namespace Zundrel::Engine
