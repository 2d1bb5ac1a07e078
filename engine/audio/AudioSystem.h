#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/SoundEvents.h"
#include "engine/events/Event.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {

class AudioListener;
class AudioSource;
class AudioReverbZone;

// The engine's audio: advances every playing source on the unscaled clock, ends clips after their
// length, runs the mixers' snapshot transitions, reports each sound through soundEvents and feeds
// the output. Owned by whoever installs it; it must go before the World or be uninstalled first.
class AudioSystem final : public FrameSystem {
public:
    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // Makes the system the world's audio and runs it after LateUpdate each frame.
    void Install(World& world, FrameLoop& loop);
    void Uninstall();
    void Run(World& world) override;

    // Not owned; null restores the silent output.
    void SetOutput(IAudioOutput* output);
    // Every sound that starts, stops, pauses or resumes, in order; the runner's trace listens here.
    Event<const SoundEvent&> soundEvents;

    // The live mixer of an asset, made on first use; null for a null asset.
    AudioMixer* Mixer(const AssetRef<AudioMixerAsset>& asset);
    // Transition of the referenced snapshot; false (and a log line) when it does not exist.
    bool TransitionTo(const AudioMixerSnapshotRef& snapshot, float seconds);
    // Linear gain of a mixer group; 1 for an empty reference or an unknown group.
    float GroupGain(const AudioMixerGroupRef& group);

    // The first enabled listener, or null.
    AudioListener* listener() const { return listeners_.empty() ? nullptr : listeners_.front(); }
    // Reverb zones are looked up in the world when asked: the strongest weight at a point.
    const AudioReverbZone* StrongestReverbAt(const Vector3& point, float* weight = nullptr) const;

    // Holds every source that does not ignore the pause (the listener's pause).
    bool paused = false;
    // Scales every voice sent to the output.
    float listenerVolume = 1.0f;

    // Seconds of sound the system has played: the audio clock a timeline can follow.
    double dspTime() const { return dspTime_; }
    size_t activeSourceCount() const { return activeCount_; }
    World* world() const { return world_; }

private:
    friend class AudioSource;
    friend class AudioListener;

    void Activate(AudioSource& source);
    void Deactivate(AudioSource& source);
    void AddListener(AudioListener& l);
    void RemoveListener(AudioListener& l);
    uint64_t NextVoiceId() { return ++lastVoiceId_; }
    void Emit(const SoundEvent& event);
    void CompactActive();
    void FeedOutput();

    World* world_ = nullptr;
    FrameLoop* loop_ = nullptr;
    NullAudioOutput nullOutput_;
    IAudioOutput* output_ = &nullOutput_;
    std::vector<std::unique_ptr<AudioMixer>> mixers_;  // one per mixer asset in use
    std::vector<AudioSource*> active_;                 // sources with voices; null where one left
    size_t activeCount_ = 0;                           // non-null entries of active_
    std::vector<AudioListener*> listeners_;            // enabled ones, in enabling order
    std::vector<VoiceView> voices_;                    // scratch for the output, reused each frame
    uint64_t lastVoiceId_ = 0;
    double dspTime_ = 0.0;  // unscaled seconds advanced since the system was made
    bool running_ = false;  // inside Run: the active list must not be compacted
};

}  // namespace Zundrel::Engine
