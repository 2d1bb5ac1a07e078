#pragma once

#include <string_view>

namespace Zundrel::Engine {

class PlayableDirector;
class SceneObject;

// One clip of an audio track as the director starts or stops it. (director, track, clip)
// names the playback across the calls.
struct TimelineAudioClip {
    const PlayableDirector& director;
    int track;
    int clip;
    std::string_view trackName;
    std::string_view sound;  // the clip's name: a sound or sound-group name
    float volume;
    bool loop;
    double offset;        // seconds into the sound to start at
    SceneObject* target;  // the track's bound object, or null for a 2D sound
};

// Where audio tracks play. The director looks for it on the track's bound object first, then
// as the world's system (world.Set<ITimelineAudioSink>(&sink)); the audio module implements it.
class ITimelineAudioSink {
public:
    virtual ~ITimelineAudioSink() = default;
    virtual void PlayTimelineAudio(const TimelineAudioClip& clip) = 0;
    virtual void StopTimelineAudio(const TimelineAudioClip& clip) = 0;
    // The director was paused (true) or resumed (false) while the clip played.
    virtual void PauseTimelineAudio(const TimelineAudioClip& clip, bool paused) = 0;
};

}  // namespace Zundrel::Engine
