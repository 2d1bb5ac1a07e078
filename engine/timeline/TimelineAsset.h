#pragma once

#include <string>
#include <vector>

#include "engine/animation/EnumNames.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

enum class TimelineTrackKind { Activation = 0, Animation = 1, Audio = 2, Signal = 3 };
inline constexpr EnumName<TimelineTrackKind> kTimelineTrackKindNames[] = {
    {TimelineTrackKind::Activation, "Activation"},
    {TimelineTrackKind::Animation, "Animation"},
    {TimelineTrackKind::Audio, "Audio"},
    {TimelineTrackKind::Signal, "Signal"}};
template <>
struct FieldCodec<TimelineTrackKind> : NamedEnumCodec<TimelineTrackKind, kTimelineTrackKindNames> {};

// What the end of the timeline does: None stops (time back to the start, stopped event), Hold
// stays on the last moment still playing, Loop starts again.
enum class TimelineWrapMode { Hold = 0, Loop = 1, None = 2 };
inline constexpr EnumName<TimelineWrapMode> kTimelineWrapModeNames[] = {
    {TimelineWrapMode::Hold, "Hold"}, {TimelineWrapMode::Loop, "Loop"}, {TimelineWrapMode::None, "None"}};
template <>
struct FieldCodec<TimelineWrapMode> : NamedEnumCodec<TimelineWrapMode, kTimelineWrapModeNames> {};

// What an activation track leaves on its object when the director stops.
enum class ActivationPostPlayback { Active = 0, Inactive = 1, Revert = 2, LeaveAsIs = 3 };
inline constexpr EnumName<ActivationPostPlayback> kActivationPostPlaybackNames[] = {
    {ActivationPostPlayback::Active, "Active"},
    {ActivationPostPlayback::Inactive, "Inactive"},
    {ActivationPostPlayback::Revert, "Revert"},
    {ActivationPostPlayback::LeaveAsIs, "LeaveAsIs"}};
template <>
struct FieldCodec<ActivationPostPlayback>
    : NamedEnumCodec<ActivationPostPlayback, kActivationPostPlaybackNames> {};

enum class SignalParameterType { None = 0, String = 1, Int = 2, Float = 3, Bool = 4, Object = 5 };
inline constexpr EnumName<SignalParameterType> kSignalParameterTypeNames[] = {
    {SignalParameterType::None, "None"}, {SignalParameterType::String, "String"},
    {SignalParameterType::Int, "Int"},   {SignalParameterType::Float, "Float"},
    {SignalParameterType::Bool, "Bool"}, {SignalParameterType::Object, "Object"}};
template <>
struct FieldCodec<SignalParameterType> : NamedEnumCodec<SignalParameterType, kSignalParameterTypeNames> {};

// A span of a track. Animation: plays the bound animator's state named `clip`; audio: plays the
// sound `clip` through the audio sink; activation: the bound object is active during it.
struct TimelineClip {
    double start = 0.0;
    double duration = 1.0;
    std::string clip;
    double clipIn = 0.0;  // seconds into the state or sound at the clip's start
    int layer = -1;       // animation: the animator layer (-1: the first that has the state)
    float volume = 1.0f;  // audio
    bool loop = false;    // audio

    double end() const { return start + duration; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("start", &TimelineClip::start);
        f.Field("duration", &TimelineClip::duration, Engine::kNotNegative);
        f.Field("clip", &TimelineClip::clip);
        f.Field("clipIn", &TimelineClip::clipIn);
        f.Field("layer", &TimelineClip::layer);
        f.Field("volume", &TimelineClip::volume);
        f.Field("loop", &TimelineClip::loop);
    }
};

// A named signal at a time, with an optional parameter; delivered to the signal receivers of
// the track's bound object (or of the director's own object for the timeline's own markers).
struct SignalMarker {
    double time = 0.0;
    std::string signal;
    SignalParameterType parameterType = SignalParameterType::None;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
    bool boolParameter = false;
    std::string objectParameter;  // a binding name of the director
    // Also delivered when a jump of the time passes over it (a skip to the end, a cut).
    bool fireOnJump = true;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("time", &SignalMarker::time);
        f.Field("signal", &SignalMarker::signal);
        f.Field("parameterType", &SignalMarker::parameterType);
        f.Field("stringParameter", &SignalMarker::stringParameter);
        f.Field("intParameter", &SignalMarker::intParameter);
        f.Field("floatParameter", &SignalMarker::floatParameter);
        f.Field("boolParameter", &SignalMarker::boolParameter);
        f.Field("objectParameter", &SignalMarker::objectParameter);
        f.Field("fireOnJump", &SignalMarker::fireOnJump);
    }
};

// One track, bound by its name to an object through the director's bindings.
struct TimelineTrack {
    std::string name;
    TimelineTrackKind kind = TimelineTrackKind::Signal;
    bool muted = false;
    std::vector<TimelineClip> clips;    // activation, animation and audio tracks
    std::vector<SignalMarker> markers;  // signal tracks
    ActivationPostPlayback postPlayback = ActivationPostPlayback::Revert;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &TimelineTrack::name);
        f.Field("kind", &TimelineTrack::kind);
        f.Field("muted", &TimelineTrack::muted);
        f.Field("clips", &TimelineTrack::clips);
        f.Field("markers", &TimelineTrack::markers);
        f.Field("postPlayback", &TimelineTrack::postPlayback);
    }
};

// A cutscene or sequence as data: tracks of clips and signals over a duration.
class TimelineAsset : public Asset {
public:
    double duration = 0.0;  // 0: the end of the last clip or marker
    TimelineWrapMode wrapMode = TimelineWrapMode::None;
    std::vector<TimelineTrack> tracks;
    std::vector<SignalMarker> markers;  // delivered to the director's own object

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("duration", &TimelineAsset::duration, Engine::kNotNegative);
        f.Field("wrapMode", &TimelineAsset::wrapMode);
        f.Field("tracks", &TimelineAsset::tracks);
        f.Field("markers", &TimelineAsset::markers);
    }

    // The fixed duration, or the end of the content when it is 0.
    double Duration() const;
};

}  // namespace Zundrel::Engine
