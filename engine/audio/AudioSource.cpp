/*
 * Runs the voices of one source: a main voice that Play replaces, and one-shots laid over it.
 * Starting a sound puts the source on the audio system's active list; the system then calls
 * Advance each frame, which moves the voices' time and ends finished clips, until none is left and
 * the source leaves the list. Events go out through Report, whose observers may call back into the
 * source, so a voice is set up or cleared before it is reported.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

namespace {
// A clip counts as finished this close to its end, so summed frame times do not leave it a frame over.
constexpr double kEndTolerance = 1e-6;
}  // namespace

// Joins the system's active list when needed; while system_ is set, further plays return at once.
// After a false result the caller must not go on, because voice ids and events come from system_.
bool AudioSource::EnsureSystem(const char* action, const AudioClip* what) {
    if (system_ != nullptr) {
        return true;
    }
    const std::string clipName = what != nullptr ? " '" + what->name + "'" : std::string();
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '" + gameObject().name + "' cannot " + action + clipName +
                     ": the source is disabled or inactive");
        return false;
    }
    AudioSystem* system = world().Get<AudioSystem>();
    if (system == nullptr) {
        Log::Warning("AudioSource on '" + gameObject().name + "' cannot " + action + clipName +
                     ": the world has no audio system");
        return false;
    }
    system->Activate(*this);
    return true;
}

void AudioSource::Play() {
    StartMain(0.0f);
}

void AudioSource::PlayDelayed(float seconds) {
    StartMain(std::max(0.0f, seconds));
}

void AudioSource::StartMain(float delay) {
    if (clip == nullptr) {
        Log::Warning("AudioSource on '" + gameObject().name + "' has no clip to play");
        return;
    }
    // Replaced before anything else so the stop is reported ahead of the new start.
    StopVoice(main_, false, SoundStopReason::Stopped);
    if (!EnsureSystem("play", clip.get())) {
        return;
    }
    if (!outputAudioMixerGroup.empty()) {
        AudioMixer* mixer = system_->Mixer(outputAudioMixerGroup.mixer);
        // A wrong group name only warns: the clip still plays, with a group gain of 1.
        if (mixer->FindGroup(outputAudioMixerGroup.group) < 0) {
            Log::Warning("AudioSource on '" + gameObject().name + "': audio mixer '" + mixer->name() +
                         "' has no group '" + outputAudioMixerGroup.group + "'");
        }
    }
    paused_ = false;
    // The voice holds its own clip reference, so assigning another `clip` later does not change
    // what is playing.
    main_.clip = clip;
    main_.id = system_->NextVoiceId();
    main_.time = 0.0;
    main_.delay = delay;
    main_.volumeScale = 1.0f;
    main_.started = false;
    if (delay <= 0.0f) {
        main_.started = true;
        Report(SoundEventKind::Started, SoundStopReason::None, main_, false);
    }
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& oneShotClip, float volumeScale) {
    if (oneShotClip == nullptr) {
        Log::Warning("AudioSource on '" + gameObject().name + "': PlayOneShot was given no clip");
        return;
    }
    if (!EnsureSystem("play", oneShotClip.get())) {
        return;
    }
    // paused_ is left alone, so a one-shot given to a paused source is held until UnPause or Play.
    Voice& voice = oneShots_.emplace_back();
    voice.clip = oneShotClip;
    voice.id = system_->NextVoiceId();
    voice.volumeScale = volumeScale;
    voice.started = true;
    Report(SoundEventKind::Started, SoundStopReason::None, voice, true);
}

void AudioSource::Pause() {
    if (paused_ || !HasVoices()) {
        return;
    }
    paused_ = true;
    // The flag holds every voice, but only a started main voice is reported; a delay stops
    // counting without an event.
    if (main_.started) {
        Report(SoundEventKind::Paused, SoundStopReason::None, main_, false);
    }
}

void AudioSource::UnPause() {
    if (!paused_) {
        return;
    }
    paused_ = false;
    if (main_.started) {
        Report(SoundEventKind::Resumed, SoundStopReason::None, main_, false);
    }
}

void AudioSource::Stop() {
    StopAll(SoundStopReason::Stopped);
}

bool AudioSource::isPlaying() const {
    return HasVoices() && !paused_;
}

void AudioSource::SetTime(double seconds) {
    if (main_.id == 0 || main_.clip == nullptr) {
        return;
    }
    // Also accepted during a delay, and the clip then starts from this position.
    main_.time = std::clamp(seconds, 0.0, static_cast<double>(main_.clip->length));
}

float AudioSource::BaseGain() const {
    if (mute) {
        return 0.0f;
    }
    float gain = volume;
    if (!outputAudioMixerGroup.empty()) {
        // A silent source has no system_, so the world's system is asked; the gain can then be
        // read before anything plays.
        AudioSystem* system = system_ != nullptr ? system_ : world().Get<AudioSystem>();
        if (system != nullptr) {
            gain *= system->GroupGain(outputAudioMixerGroup);
        }
    }
    return gain;
}

float AudioSource::GainAt(const Vector3& listenerPosition, bool hasListener) const {
    const float base = BaseGain();
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (blend <= 0.0f || !hasListener) {
        return base;
    }
    const float distance = glm::length(transform().position() - listenerPosition);
    // Both edges are forced into order, so the divisors below stay above zero even for a
    // minDistance of 0.
    const float nearEdge = std::max(minDistance, 1e-4f);
    const float farEdge = std::max(maxDistance, nearEdge);
    float attenuation = 1.0f;
    if (distance > nearEdge) {
        if (rolloffMode == AudioRolloffMode::Linear) {
            attenuation = farEdge > nearEdge
                              ? std::clamp(1.0f - (distance - nearEdge) / (farEdge - nearEdge), 0.0f, 1.0f)
                              : 0.0f;
        } else {
            // Halves with each doubling of distance and stops falling at farEdge: with edges 1 and
            // 500, 4 units away gives 0.25, and anything past 500 stays at 0.002 where the linear
            // mode reaches 0.
            attenuation = nearEdge / std::min(distance, farEdge);
        }
    }
    // At blend 0.5, an attenuation of 0.25 leaves 0.5 + 0.5 * 0.25 = 0.625 of the base gain.
    return base * ((1.0f - blend) + blend * attenuation);
}

float AudioSource::LowPassCutoff() const {
    const auto* filter = GetComponent<AudioLowPassFilter>();
    return filter != nullptr && filter->enabled() ? filter->cutoffFrequency
                                                  : AudioLowPassFilter::kNoFiltering;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    StopAll(SoundStopReason::Disabled);
}

void AudioSource::StopVoice(Voice& voice, bool oneShot, SoundStopReason reason) {
    if (voice.id == 0) {
        return;
    }
    // Cleared before reporting: an observer may play again on this source and move its voices.
    Voice ended = std::move(voice);
    voice = Voice{};
    // A voice still in its delay was never announced, so it goes without a Stopped event.
    if (ended.started) {
        Report(SoundEventKind::Stopped, reason, ended, oneShot);
    }
}

void AudioSource::StopAll(SoundStopReason reason) {
    StopVoice(main_, false, reason);
    // A stop observer may start another one-shot here; stop only those that were playing.
    const size_t count = oneShots_.size();
    for (size_t i = 0; i < count && i < oneShots_.size(); ++i) {
        StopVoice(oneShots_[i], true, reason);
    }
    oneShots_.erase(
        std::remove_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.id == 0; }),
        oneShots_.end());
    paused_ = false;
    if (!HasVoices() && system_ != nullptr) {
        system_->Deactivate(*this);
    }
}

void AudioSource::Report(SoundEventKind kind, SoundStopReason reason, const Voice& voice,
                         bool oneShot) const {
    if (system_ == nullptr) {
        return;
    }
    SoundEvent e;
    e.kind = kind;
    e.reason = reason;
    e.voiceId = voice.id;
    e.source = this;
    e.objectName = gameObject().name;
    e.clipName = voice.clip != nullptr ? std::string_view(voice.clip->name) : std::string_view();
    e.soundGroup = soundGroup;
    e.oneShot = oneShot;
    e.position = transform().position();
    e.spatialBlend = spatialBlend;
    e.pitch = pitch;
    const AudioListener* l = system_->listener();
    // Includes the distance to the listener but not listenerVolume, which Emit applies for the
    // output.
    e.volume =
        GainAt(l != nullptr ? l->transform().position() : Vector3(0.0f), l != nullptr) * voice.volumeScale;
    system_->Emit(e);
}

bool AudioSource::AdvanceVoice(Voice& voice, float dt, bool oneShot, bool looping) {
    if (voice.id == 0) {
        return false;
    }
    float playTime = dt;
    if (voice.delay > 0.0f) {
        voice.delay -= dt;
        if (voice.delay > static_cast<float>(kEndTolerance)) {
            return true;
        }
        // The rest of the frame after the delay is played: 0.05 s of delay in a 0.06 s frame
        // leaves 0.01 s.
        playTime = std::max(0.0f, -voice.delay);
        voice.delay = 0.0f;
        voice.started = true;
        Report(SoundEventKind::Started, SoundStopReason::None, voice, oneShot);
        if (voice.id == 0) {
            return false;  // an observer stopped it
        }
    }
    const double length = voice.clip != nullptr ? voice.clip->length : 0.0;
    voice.time += static_cast<double>(playTime) * std::fabs(pitch);
    if (voice.time + kEndTolerance < length) {
        return true;
    }
    // An empty or missing clip has length 0 and ends even when looping, since fmod by 0 gives NaN.
    if (looping && length > 0.0) {
        // Keeps the overshoot so loops do not drift: 2.05 s into a 2 s clip becomes 0.05. A time
        // just short of the end passes through fmod unchanged and is set to 0 below.
        voice.time = std::fmod(voice.time, length);
        if (length - voice.time <= kEndTolerance) {
            voice.time = 0.0;
        }
        return true;
    }
    voice.time = length;
    StopVoice(voice, oneShot, SoundStopReason::Ended);
    return false;
}

bool AudioSource::Advance(float dt, bool systemPaused) {
    // Leaving here freezes delays as well as positions. The result tells the system whether to
    // keep the source listed.
    if (paused_ || (systemPaused && !ignoreListenerPause)) {
        return HasVoices();
    }
    AdvanceVoice(main_, dt, false, loop);
    const size_t count = oneShots_.size();
    for (size_t i = 0; i < count && i < oneShots_.size(); ++i) {
        AdvanceVoice(oneShots_[i], dt, true, false);
    }
    // Finished one-shots are only marked with id 0 until here; erasing inside the loop would shift
    // those not yet advanced.
    oneShots_.erase(
        std::remove_if(oneShots_.begin(), oneShots_.end(), [](const Voice& v) { return v.id == 0; }),
        oneShots_.end());
    return HasVoices();
}

}  // namespace Zundrel::Engine
