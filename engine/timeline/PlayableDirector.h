#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TimelineSignal.h"

namespace Zundrel::Engine {

class Animator;
class ITimelineAudioSink;

// The clock a director plays on. DSPClock has no audio clock to follow headless and runs like
// UnscaledGameTime; Manual moves only when the time is set.
enum class DirectorUpdateMode { DSPClock = 0, GameTime = 1, UnscaledGameTime = 2, Manual = 3 };
inline constexpr EnumName<DirectorUpdateMode> kDirectorUpdateModeNames[] = {
    {DirectorUpdateMode::DSPClock, "DSPClock"},
    {DirectorUpdateMode::GameTime, "GameTime"},
    {DirectorUpdateMode::UnscaledGameTime, "UnscaledGameTime"},
    {DirectorUpdateMode::Manual, "Manual"}};
template <>
struct FieldCodec<DirectorUpdateMode> : NamedEnumCodec<DirectorUpdateMode, kDirectorUpdateModeNames> {};

enum class DirectorState { Stopped, Playing, Paused };

// Which object a track of the timeline drives, by track name.
struct TimelineBinding {
    std::string track;
    Ref<SceneObject> object;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("track", &TimelineBinding::track);
        f.Field("object", &TimelineBinding::object);
    }
};

// Plays a timeline asset on its object: activation tracks switch their objects on during their
// clips, animation tracks play and drive the bound Animator (at the director's pace, so a cutscene
// on unscaled time animates during a pause), audio tracks go to an ITimelineAudioSink, and signal
// markers reach the signal receivers of their bound objects when the time passes them.
//
// Setting the time while playing or paused jumps there: the signals between the old and the new
// time are delivered at once, in time order, marked `jumped` (markers with fireOnJump off are
// left out); a jump backwards delivers nothing, and the signals after the new time fire again as
// play passes them. A signal handler that sets the time, stops or plays the director ends the
// delivery of the signals still due in that step. A track without a bound object is logged once
// per play, naming the timeline and the track, and does nothing.
class PlayableDirector : public Component {
public:
    AssetRef<TimelineAsset> playableAsset;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    bool playOnAwake = false;
    double initialTime = 0.0;  // where Play starts after a Stop
    std::vector<TimelineBinding> bindings;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("playableAsset", &PlayableDirector::playableAsset);
        f.Field("timeUpdateMode", &PlayableDirector::timeUpdateMode);
        f.Field("playOnAwake", &PlayableDirector::playOnAwake);
        f.Field("initialTime", &PlayableDirector::initialTime);
        f.Field("bindings", &PlayableDirector::bindings);
    }

    Event<PlayableDirector&> played;
    Event<PlayableDirector&> paused;
    // Raised by Stop, by reaching the end with wrap mode None, and when the object is disabled.
    Event<PlayableDirector&> stopped;

    // From `time` when stopped; resumes when paused; nothing when playing.
    void Play();
    void Play(AssetRef<TimelineAsset> asset);
    void Pause();
    void Resume();
    // Back to initialTime; activation tracks apply their post-playback state; raises stopped.
    void Stop();
    // Applies the tracks at the current time without moving it.
    void Evaluate();
    // Re-reads the bindings, releasing objects no longer bound.
    void RebuildGraph();

    DirectorState state() const { return state_; }
    double time() const { return time_; }
    void SetTime(double seconds);
    double duration() const;

    void SetGenericBinding(std::string_view track, SceneObject* object);
    SceneObject* GetGenericBinding(std::string_view track) const;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct TrackRuntime {
        Ref<SceneObject> object;
        int clip = -1;         // the clip playing (animation, audio) or -1
        int activeState = -1;  // activation: what it last set (0, 1) or -1
        bool originalActive = true;
        bool bound = false;     // original state recorded
        double lastTime = 0.0;  // animation: the timeline time the animator was advanced to
        Ref<Animator> driven;
        ITimelineAudioSink* sink = nullptr;  // audio: where the playing clip went
        Ref<Component> sinkComponent;        // set when the sink is a component (it may die)
        bool reported = false;               // a problem of this track was logged this play
    };
    struct PendingSignal {
        const SignalMarker* marker;
        int track;  // -1 for the timeline's own markers
    };

    void Begin();
    void BuildRuntime();
    // Lets go of the animators and sounds the current runtime holds (activation left as is).
    void ReleaseHeld();
    SceneObject* FindBinding(std::string_view name) const;
    SceneObject* Bound(int track);
    void Advance(double dt);
    void ApplyTracks(double t, bool jumped);
    void ApplyActivation(int track, double t);
    void ApplyAnimation(int track, double t, bool jumped);
    void ApplyAudio(int track, double t, bool jumped);
    void ReleaseTrack(int track, bool stopping);
    void StopAudio(int track);
    void PauseAudio(bool pausedNow);
    // Delivers the markers in (from, to] ([from, to] when inclusive); false when a handler
    // changed the playhead (or destroyed the director) and the caller must not go on.
    bool DeliverSignals(double from, double to, bool inclusive, bool jumped);
    void Deliver(const PendingSignal& p, bool jumped);
    int ActiveClip(const TimelineTrack& track, double t) const;
    std::string Label() const;
    void Report(TrackRuntime& rt, const std::string& message);
    void ReportOnce(const void* key, const std::string& message);
    ITimelineAudioSink* LiveSink(const TrackRuntime& rt) const;

    DirectorState state_ = DirectorState::Stopped;
    double time_ = 0.0;
    double duration_ = 0.0;            // of the asset being played
    bool fresh_ = true;                // the next step includes the start time
    uint64_t playhead_ = 0;            // bumped by every jump, play and stop
    AssetRef<TimelineAsset> playing_;  // the asset the runtime below was built for
    std::vector<TrackRuntime> tracks_;
    std::vector<PendingSignal> pending_;
    std::vector<const void*> reported_;  // markers and other things already logged this play
};

}  // namespace Zundrel::Engine
