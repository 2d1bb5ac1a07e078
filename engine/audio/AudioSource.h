#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundEvents.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

class AudioSystem;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1 };

// Plays clips from a point in the scene, in 2D (spatialBlend 0) or 3D (1) or between. Time runs on
// the unscaled clock, so a paused game does not hold sounds up; a clip ends after length / pitch.
class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;
    AudioMixerGroupRef outputAudioMixerGroup;
    bool mute = false;
    bool playOnAwake = true;  // plays `clip` each time the source is enabled
    bool loop = false;
    bool ignoreListenerPause = false;  // keeps playing while the audio system is paused
    float volume = 1.0f;
    float pitch = 1.0f;         // playback speed; 0 holds the sound where it is
    float spatialBlend = 0.0f;  // 0: 2D, 1: 3D
    float minDistance = 1.0f;   // full volume inside this distance
    float maxDistance = 500.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;

    // Name the audio manager gives the sounds it plays here; reported with every sound event.
    std::string soundGroup;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("clip", &AudioSource::clip);
        f.Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup);
        f.Field("mute", &AudioSource::mute);
        f.Field("playOnAwake", &AudioSource::playOnAwake);
        f.Field("loop", &AudioSource::loop);
        f.Field("ignoreListenerPause", &AudioSource::ignoreListenerPause);
        f.Field("volume", &AudioSource::volume);
        f.Field("pitch", &AudioSource::pitch);
        f.Field("spatialBlend", &AudioSource::spatialBlend);
        f.Field("minDistance", &AudioSource::minDistance);
        f.Field("maxDistance", &AudioSource::maxDistance);
        f.Field("rolloffMode", &AudioSource::rolloffMode);
    }

    // Plays `clip` from its start, replacing what the source was playing (one-shots go on).
    void Play();
    // As Play, starting after the delay in seconds; isPlaying is true while it waits.
    void PlayDelayed(float seconds);
    // Plays a clip over whatever plays, at volume x volumeScale; it cannot be paused apart.
    void PlayOneShot(const AssetRef<AudioClip>& oneShotClip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    // Stops the clip and every one-shot.
    void Stop();

    // Something plays or waits its delay, and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Something plays, waits or is paused: the source still holds a sound.
    bool hasSound() const { return HasVoices(); }
    // Seconds into the clip (not counting one-shots).
    double time() const { return main_.time; }
    void SetTime(double seconds);

    // Linear gain of the source's settings (volume, mute, mixer group), before distance.
    float BaseGain() const;
    // BaseGain and the distance attenuation to the point, as spatialBlend mixes them.
    float GainAt(const Vector3& listenerPosition, bool hasListener) const;
    // Cutoff of an enabled AudioLowPassFilter on the same object; 22000 when there is none.
    float LowPassCutoff() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioSystem;

    struct Voice {
        AssetRef<AudioClip> clip;
        uint64_t id = 0;     // 0 while silent
        double time = 0.0;   // seconds into the clip
        float delay = 0.0f;  // seconds left before it starts
        float volumeScale = 1.0f;
        bool started = false;  // Started was reported
    };

    void StartMain(float delay);
    bool EnsureSystem(const char* action, const AudioClip* what);
    void StopVoice(Voice& voice, bool oneShot, SoundStopReason reason);
    void StopAll(SoundStopReason reason);
    void Report(SoundEventKind kind, SoundStopReason reason, const Voice& voice, bool oneShot) const;
    // Advances every voice; false when nothing is left to play.
    bool Advance(float dt, bool systemPaused);
    bool AdvanceVoice(Voice& voice, float dt, bool oneShot, bool looping);
    bool HasVoices() const { return main_.id != 0 || !oneShots_.empty(); }

    Voice main_;
    std::vector<Voice> oneShots_;
    AudioSystem* system_ = nullptr;  // set while the system advances this source
    int32_t activeIndex_ = -1;       // slot in the system's active list
    bool paused_ = false;
};

}  // namespace Zundrel::Engine
