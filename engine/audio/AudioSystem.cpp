/*
 * Drives the active audio sources once a frame and feeds the output. Run advances the mixers, then
 * each source on the active list, then passes the voices still held to the output; sources join
 * the list through Activate when they play and leave it when silent. Each source stores its slot
 * index, so the list is compacted only outside the walk. Sound events arrive at Emit, which traces
 * starts and stops, calls the observers and then tells the output.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Engine {

AudioSystem::AudioSystem() {
    active_.reserve(256);
    voices_.reserve(256);
    listeners_.reserve(4);
}

AudioSystem::~AudioSystem() {
    Uninstall();
    // Sources can outlive the system; with system_ cleared they report nothing and look up a
    // system again on the next play.
    for (AudioSource* s : active_) {
        if (s != nullptr) {
            s->system_ = nullptr;
            s->activeIndex_ = -1;
        }
    }
}

void AudioSystem::Install(World& world, FrameLoop& loop) {
    world_ = &world;
    loop_ = &loop;
    world.Set<AudioSystem>(this);
    loop.Add(FramePhase::AfterLateUpdate, *this);
    // Listeners enabled before the system existed could not register themselves.
    for (AudioListener* l : world.FindObjectsOfType<AudioListener>()) {
        if (l->isActiveAndEnabled()) {
            AddListener(*l);
        }
    }
}

void AudioSystem::Uninstall() {
    if (loop_ != nullptr) {
        loop_->Remove(*this);
        loop_ = nullptr;
    }
    if (world_ != nullptr) {
        // Another system may have been set since, and its registration must stay.
        if (world_->Get<AudioSystem>() == this) {
            world_->Set<AudioSystem>(nullptr);
        }
        world_ = nullptr;
    }
    listeners_.clear();
}

void AudioSystem::SetOutput(IAudioOutput* output) {
    output_ = output != nullptr ? output : &nullOutput_;
}

void AudioSystem::Emit(const SoundEvent& event) {
    if ((event.kind == SoundEventKind::Started || event.kind == SoundEventKind::Stopped) &&
        Trace::IsEnabled()) {
        // Named by group when the audio manager played it, so traces read like the game's calls.
        nlohmann::ordered_json values = {{"voice", event.voiceId},
                                         {"object", event.objectName},
                                         {"clip", event.clipName},
                                         {"group", event.soundGroup}};
        if (event.kind == SoundEventKind::Stopped) {
            values["reason"] = ToString(event.reason);
        }
        Trace::Record("sound", ToString(event.kind), values);
    }
    soundEvents.Invoke(event);
    // Pauses and resumes are not sent on; the output learns of them from VoiceView::paused in
    // Update.
    if (event.kind == SoundEventKind::Started) {
        VoiceView v;
        v.voiceId = event.voiceId;
        v.gain = event.volume * listenerVolume;
        v.pitch = event.pitch;
        v.spatialBlend = event.spatialBlend;
        v.position = event.position;
        if (event.source != nullptr) {
            v.loop = event.source->loop && !event.oneShot;
            v.clip = event.oneShot ? nullptr : event.source->main_.clip.get();
            if (event.oneShot) {
                for (const auto& shot : event.source->oneShots_) {
                    if (shot.id == event.voiceId) {
                        v.clip = shot.clip.get();
                    }
                }
            }
            v.lowPassCutoff = event.source->LowPassCutoff();
        }
        output_->VoiceStarted(v);
    } else if (event.kind == SoundEventKind::Stopped) {
        output_->VoiceStopped(event.voiceId);
    }
}

AudioMixer* AudioSystem::Mixer(const AssetRef<AudioMixerAsset>& asset) {
    if (asset == nullptr) {
        return nullptr;
    }
    // Mixers are matched by asset address and made on first use, so an asset has one live state
    // here. The list holds pointers, so a returned mixer stays put as the list grows.
    for (const auto& m : mixers_) {
        if (&m->asset() == asset.get()) {
            return m.get();
        }
    }
    mixers_.push_back(std::make_unique<AudioMixer>(asset));
    return mixers_.back().get();
}

bool AudioSystem::TransitionTo(const AudioMixerSnapshotRef& snapshot, float seconds) {
    AudioMixer* mixer = Mixer(snapshot.mixer);
    if (mixer == nullptr) {
        Log::Warning("Audio snapshot '" + snapshot.snapshot + "' names no mixer");
        return false;
    }
    return mixer->TransitionTo(snapshot.snapshot, seconds);
}

float AudioSystem::GroupGain(const AudioMixerGroupRef& group) {
    AudioMixer* mixer = Mixer(group.mixer);
    // An unknown group has index -1, for which the mixer gives 1, so a wrong name leaves the gain
    // unchanged.
    return mixer != nullptr ? mixer->GroupGain(mixer->FindGroup(group.group)) : 1.0f;
}

const AudioReverbZone* AudioSystem::StrongestReverbAt(const Vector3& point, float* weight) const {
    const AudioReverbZone* best = nullptr;
    float bestWeight = 0.0f;
    if (world_ != nullptr) {
        for (const AudioReverbZone* zone : world_->FindObjectsOfType<AudioReverbZone>()) {
            const float w = zone->WeightAt(point);
            // A zone of weight 0 is never chosen, and among equals the first found wins.
            if (w > bestWeight) {
                best = zone;
                bestWeight = w;
            }
        }
    }
    if (weight != nullptr) {
        *weight = bestWeight;
    }
    return best;
}

// The source must not be listed yet, which EnsureSystem ensures by testing system_. Appending
// during Run is allowed, as its loop goes by index up to a fixed count.
void AudioSystem::Activate(AudioSource& source) {
    source.system_ = this;
    source.activeIndex_ = static_cast<int32_t>(active_.size());
    active_.push_back(&source);
    ++activeCount_;
}

void AudioSystem::Deactivate(AudioSource& source) {
    if (source.activeIndex_ >= 0 && static_cast<size_t>(source.activeIndex_) < active_.size() &&
        active_[static_cast<size_t>(source.activeIndex_)] == &source) {
        // The slot is emptied, not erased, because Run may be walking the list and other sources
        // hold their indices.
        active_[static_cast<size_t>(source.activeIndex_)] = nullptr;
        --activeCount_;
    }
    source.system_ = nullptr;
    source.activeIndex_ = -1;
    if (!running_) {
        CompactActive();
    }
}

// Closes the gaps in place and keeps the order: A, null, C becomes A, C, and C's index goes from 2
// to 1. The write position never passes the read position, so no unread slot is lost.
void AudioSystem::CompactActive() {
    if (activeCount_ == active_.size()) {
        return;
    }
    size_t out = 0;
    for (AudioSource* s : active_) {
        if (s != nullptr) {
            s->activeIndex_ = static_cast<int32_t>(out);
            active_[out++] = s;
        }
    }
    active_.resize(out);
}

void AudioSystem::AddListener(AudioListener& l) {
    if (std::find(listeners_.begin(), listeners_.end(), &l) == listeners_.end()) {
        listeners_.push_back(&l);
    }
}

void AudioSystem::RemoveListener(AudioListener& l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &l), listeners_.end());
}

void AudioSystem::Run(World& world) {
    const Clock& clock = world.clock;
    // Neither the time scale nor paused holds this clock.
    dspTime_ += clock.unscaledDeltaTime;
    for (const auto& m : mixers_) {
        m->Advance(clock.deltaTime, clock.unscaledDeltaTime);
    }
    running_ = true;
    // Sources started by observers during this pass begin advancing next frame.
    const size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        AudioSource* s = active_[i];
        // An observer may have stopped the source during Advance, which already took it off the
        // list and cleared system_.
        if (s != nullptr && !s->Advance(clock.unscaledDeltaTime, paused) && s->system_ == this) {
            Deactivate(*s);
        }
    }
    running_ = false;
    CompactActive();
    FeedOutput();
}

void AudioSystem::FeedOutput() {
    if (output_ == &nullOutput_) {
        return;
    }
    const AudioListener* l = listener();
    const Vector3 ears = l != nullptr ? l->transform().position() : Vector3(0.0f);
    const Quaternion facing = l != nullptr ? l->transform().rotation() : glm::identity<Quaternion>();
    voices_.clear();
    // Relies on CompactActive having run, as entries are not tested for null.
    for (const AudioSource* s : active_) {
        const float gain = s->GainAt(ears, l != nullptr) * listenerVolume;
        // The same test as in AudioSource::Advance, so a voice is shown as paused whenever Advance
        // holds its time.
        const bool held = s->paused_ || (paused && !s->ignoreListenerPause);
        const Vector3 position = s->transform().position();
        const float cutoff = s->LowPassCutoff();
        auto add = [&](const AudioSource::Voice& voice, bool loops) {
            // A voice waiting out its delay is kept from the output until its start.
            if (voice.id == 0 || !voice.started) {
                return;
            }
            VoiceView& v = voices_.emplace_back();
            v.voiceId = voice.id;
            v.clip = voice.clip.get();
            v.time = voice.time;
            v.gain = gain * voice.volumeScale;
            v.pitch = s->pitch;
            v.spatialBlend = s->spatialBlend;
            v.position = position;
            v.lowPassCutoff = cutoff;
            v.loop = loops;
            v.paused = held;
        };
        add(s->main_, s->loop);
        for (const auto& shot : s->oneShots_) {
            add(shot, false);
        }
    }
    // The span points into voices_, which is refilled on the next feed, so its contents hold only
    // for this call.
    output_->Update(voices_, ears, facing);
}

}  // namespace Zundrel::Engine
