/*
 * Keeps a play position, filter state and channel gains for each voice and adds the voices into
 * one stereo buffer. VoiceStarted, VoiceStopped and Update set what each voice should do; Mix
 * produces the sound, moving every voice from the gains it last reached to those Targets computes.
 * A stopped voice stays listed until the next Mix has faded it out. Sounds are borrowed from the
 * ClipCache, which must outlive the mixer.
 */
#include "engine/audiodevice/SoundMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLowPassFilter.h"

namespace Zundrel::Engine {

namespace {

// A jump of the system's time larger than any frame's step is a seek the mix follows.
constexpr double kSeekSeconds = 0.5;

// The share of the way towards the input that the filter moves at each sample: 1000 Hz at 48000
// gives about 0.123. The negated test also sends a cutoff that is not a number to 1, no filtering.
float FilterCoefficient(float cutoff, int sampleRate) {
    if (!(cutoff < AudioLowPassFilter::kNoFiltering) || sampleRate <= 0) {
        return 1.0f;
    }
    const double hz = std::clamp(static_cast<double>(cutoff), 10.0, sampleRate / 2.0);
    return static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / sampleRate));
}

}  // namespace

SoundMixer::SoundMixer(ClipCache& clips) : clips_(clips) {
    voices_.reserve(128);
}

SoundMixer::Voice* SoundMixer::Find(uint64_t id) {
    for (Voice& v : voices_) {
        if (v.id == id) {
            return &v;
        }
    }
    return nullptr;
}

bool SoundMixer::HasVoice(uint64_t voiceId) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voiceId; });
}

void SoundMixer::VoiceStarted(const VoiceView& view) {
    // A repeated start for a listed id only refreshes its settings; the sound and play position
    // carry on.
    if (Voice* known = Find(view.voiceId)) {
        Apply(*known, view);
        return;
    }
    Voice& v = voices_.emplace_back();
    v.id = view.voiceId;
    v.sound = view.clip != nullptr ? clips_.Find(*view.clip) : nullptr;
    Apply(v, view);
    v.reportedTime = view.time;
    // The sound is already at the output's rate, so seconds times that rate are frames: 1.5 s at
    // 48000 is frame 72000, which a loop of 48000 frames wraps to 24000.
    v.position = std::max(0.0, view.time) * clips_.sampleRate();
    if (v.sound != nullptr && v.loop && v.sound->frames() > 0) {
        v.position = std::fmod(v.position, static_cast<double>(v.sound->frames()));
    }
    // A new sound starts at its level: fading it in would soften every footstep.
    Targets(v, v.left, v.right);
}

void SoundMixer::VoiceStopped(uint64_t voiceId) {
    if (Voice* v = Find(voiceId)) {
        v->stopping = true;
    }
}

void SoundMixer::Update(std::span<const VoiceView> voices, const Vector3& listenerPosition,
                        const Quaternion& listenerRotation) {
    ears_ = listenerPosition;
    facing_ = listenerRotation;
    for (Voice& v : voices_) {
        v.seen = false;
    }
    for (const VoiceView& view : voices) {
        // Looked up afresh for each view, because VoiceStarted can grow the vector and move the
        // voices.
        Voice* v = Find(view.voiceId);
        if (v == nullptr) {
            // Started before this output was set: join it where it is.
            VoiceStarted(view);
            continue;
        }
        // Measured against the last reported time, not the play position, so small drift between
        // the two never moves the sound. In a loop, time running backwards is taken as the wrap:
        // 9.9 s followed by 0.1 s is no seek.
        const double jump = view.time - v->reportedTime;
        if (v->sound != nullptr && (std::fabs(jump) > kSeekSeconds && !(view.loop && jump < 0.0))) {
            v->position = std::max(0.0, view.time) * clips_.sampleRate();
            const auto frames = static_cast<double>(v->sound->frames());
            if (view.loop && frames > 0.0) {
                v->position = std::fmod(v->position, frames);
            }
            // Seeking back before the end lets a finished one-time sound play again.
            v->ended = !view.loop && v->position >= frames;
        }
        v->reportedTime = view.time;
        Apply(*v, view);
    }
    // Every playing or paused voice is named each frame: one left out has gone.
    for (Voice& v : voices_) {
        if (!v.seen) {
            v.stopping = true;
        }
    }
}

void SoundMixer::Apply(Voice& v, const VoiceView& view) {
    v.pitch = view.pitch;
    v.gain = view.gain;
    v.spatialBlend = view.spatialBlend;
    v.position3d = view.position;
    v.loop = view.loop;
    v.paused = view.paused;
    v.filter = FilterCoefficient(view.lowPassCutoff, clips_.sampleRate());
    v.seen = true;
}

void SoundMixer::Targets(const Voice& v, float& left, float& right) const {
    if (v.paused || v.stopping) {
        left = 0.0f;
        right = 0.0f;
        return;
    }
    float pan = 0.0f;
    const Vector3 offset = v.position3d - ears_;
    const float distance = glm::length(offset);
    // A voice at the listener's own position has no direction, and dividing by its distance would
    // spoil the gains; it stays centred.
    if (distance > 1e-4f) {
        pan = glm::dot(offset / distance, facing_ * Math::kRight);
    }
    pan *= std::clamp(v.spatialBlend, 0.0f, 1.0f);
    const float gain = std::max(0.0f, v.gain);
    // Only the far side is lowered: gain 0.8 with pan 0.5 gives 0.4 on the left and 0.8 on the
    // right.
    left = gain * std::min(1.0f, 1.0f - pan);
    right = gain * std::min(1.0f, 1.0f + pan);
}

void SoundMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& v : voices_) {
        MixVoice(v, out);
    }
    // Removed after the pass, in which Targets gave these voices zero gains to fade to.
    std::erase_if(voices_, [](const Voice& v) { return v.stopping; });
}

void SoundMixer::MixVoice(Voice& v, std::span<float> out) {
    float targetLeft = 0.0f;
    float targetRight = 0.0f;
    Targets(v, targetLeft, targetRight);
    const size_t frames = out.size() / 2;
    // Both the reached and the target gains must be zero, or a fade-out would be cut off and a
    // fade-in would never begin.
    const bool silent = v.left == 0.0f && v.right == 0.0f && targetLeft == 0.0f && targetRight == 0.0f;
    if (v.sound == nullptr || v.ended || frames == 0 || silent || v.sound->frames() == 0) {
        // Held (paused) or nothing to play: the position stays.
        v.left = targetLeft;
        v.right = targetRight;
        return;
    }
    const float* data = v.sound->samples.data();
    const size_t length = v.sound->frames();
    const bool stereo = v.sound->channels == 2;
    // A negative pitch plays forwards at the same speed, so the position never drops below zero
    // and can be cast to an index.
    const double step = std::fabs(static_cast<double>(v.pitch));
    // Going from 0.2 to 1.0 over 400 frames adds 0.002 a frame. The step is added before each
    // frame is written, so the last one lands on the target.
    const float stepLeft = (targetLeft - v.left) / static_cast<float>(frames);
    const float stepRight = (targetRight - v.right) / static_cast<float>(frames);
    float left = v.left;
    float right = v.right;
    double position = v.position;
    for (size_t i = 0; i < frames; ++i) {
        left += stepLeft;
        right += stepRight;
        const auto i0 = std::min(static_cast<size_t>(position), length - 1);
        size_t i1 = i0 + 1;
        if (i1 >= length) {
            // A loop blends its last frame into its first, which hides the seam; a one-time sound
            // holds its last frame.
            i1 = v.loop ? 0 : i0;
        }
        const auto frac = static_cast<float>(position - static_cast<double>(i0));
        float inLeft = 0.0f;
        float inRight = 0.0f;
        if (stereo) {
            inLeft = data[i0 * 2] + (data[i1 * 2] - data[i0 * 2]) * frac;
            inRight = data[i0 * 2 + 1] + (data[i1 * 2 + 1] - data[i0 * 2 + 1]) * frac;
        } else {
            inLeft = data[i0] + (data[i1] - data[i0]) * frac;
            inRight = inLeft;
        }
        // The filter's memory stays in the voice, so the next buffer continues from here without a
        // step.
        v.lowLeft += v.filter * (inLeft - v.lowLeft);
        v.lowRight += v.filter * (inRight - v.lowRight);
        out[i * 2] += v.lowLeft * left;
        out[i * 2 + 1] += v.lowRight * right;
        position += step;
        if (position >= static_cast<double>(length)) {
            if (!v.loop) {
                v.ended = true;
                break;
            }
            // A high pitch on a short loop can pass several lengths in one step: position 350 in a
            // loop of 100 frames becomes 50.
            position = std::fmod(position, static_cast<double>(length));
        }
    }
    v.position = position;
    // The exact targets are stored, not the summed ramp, whose rounding could leave a faded voice
    // just off zero and fail the test for silence above.
    v.left = targetLeft;
    v.right = targetRight;
}

}  // namespace Zundrel::Engine
