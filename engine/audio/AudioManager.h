#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioManagerSettings.h"
#include "engine/audio/Fade.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/loop/FrameLoop.h"

namespace Zundrel::Engine {

class AudioSource;
class AudioSystem;
class PlaylistController;
class SceneObject;
class Transform;

// One sound the manager plays; it reads as not playing once that sound is over, even if its
// voice was reused since.
struct SoundHandle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 names no sound

    explicit operator bool() const { return generation != 0; }
    bool operator==(const SoundHandle&) const = default;
};

// How loud, at what pitch and how late a sound starts. Without a pitch the group's pitch is used.
struct SoundPlayOptions {
    float volume = 1.0f;
    std::optional<float> pitch;
    float delay = 0.0f;  // seconds
};

// What a play did: nothing (false), or the sound and the source that plays it.
struct PlaySoundResult {
    bool played = false;
    bool scheduled = false;  // it waits for its delay
    SoundHandle sound;
    Ref<AudioSource> source;

    explicit operator bool() const { return played; }
};

// The audio-manager model: sound groups addressed by name, buses, music playlists, fades and ducking,
// on top of the engine's audio sources. Sounds play on pooled objects in the persistent scene, so
// steady play creates nothing. Time is the unscaled clock: a paused game pauses sounds only through
// PauseBus or PauseEverything. Unknown names are logged with the name and do nothing.
// Owned by whoever installs it; install it after the AudioSystem and destroy it before the World.
class AudioManager final : public FrameSystem {
public:
    AudioManager();
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Needs the world's AudioSystem; false (and a log line) without one.
    bool Install(World& world, FrameLoop& loop);
    void Uninstall();
    void Run(World& world) override;

    // --- what it knows by name (a later definition of a name replaces the earlier one)
    void Configure(const AudioManagerSettings& settings);
    void AddGroup(AssetRef<SoundGroup> group);
    void AddBus(const SoundBusSettings& bus);
    void AddPlaylist(AssetRef<Playlist> playlist);
    const SoundGroup* FindGroup(std::string_view group) const;
    AssetRef<Playlist> FindPlaylist(std::string_view playlist) const;

    // --- playing; an empty name plays nothing quietly
    PlaySoundResult PlaySound(std::string_view group, const SoundPlayOptions& options = {});
    PlaySoundResult Play3DSoundAtTransform(std::string_view group, const Transform& at,
                                           const SoundPlayOptions& options = {});
    PlaySoundResult Play3DSoundAtPosition(std::string_view group, const Vector3& position,
                                          const SoundPlayOptions& options = {});
    // The sound moves with the transform and stops when its object is destroyed.
    PlaySoundResult Play3DSoundFollowingTransform(std::string_view group, const Transform& follow,
                                                  const SoundPlayOptions& options = {});

    // --- stopping
    void StopAllOfSound(std::string_view group);
    void FadeOutAllOfSound(std::string_view group, float seconds);
    // Sounds of the group played at or following the transform's object.
    void StopSoundOfTransform(std::string_view group, const Transform& t);
    void StopAllSoundsOfTransform(const Transform& t);
    void StopAllSounds();   // every group's sounds; music goes on
    void StopEverything();  // sounds and every playlist controller

    // --- one sound
    bool IsPlaying(SoundHandle sound) const;  // playing, paused or waiting its delay
    AudioSource* SourceOf(SoundHandle sound) const;
    std::string_view GroupOf(SoundHandle sound) const;
    // The sound's volume within its group's level: call volume x group volume, as fades move it.
    float VolumeOf(SoundHandle sound) const;
    void FadeSoundToVolume(SoundHandle sound, float volume, float seconds);
    void Stop(SoundHandle sound);
    // Appends every live sound played at or following the transform's object.
    void GetSoundsOfTransform(const Transform& t, std::vector<SoundHandle>& out) const;
    size_t liveSoundCount() const { return liveCount_; }

    // --- groups
    std::optional<float> GroupVolume(std::string_view group) const;
    void SetGroupVolume(std::string_view group, float volume);
    // Playing sounds of the group follow its volume.
    void FadeGroupToVolume(std::string_view group, float volume, float seconds);
    // The group's bus name; empty for none or an unknown group.
    std::string_view BusOfGroup(std::string_view group) const;

    // --- buses; a paused bus holds its sounds, new ones included, until it is unpaused
    std::optional<float> BusVolume(std::string_view bus) const;
    void SetBusVolume(std::string_view bus, float volume);
    void FadeBusToVolume(std::string_view bus, float volume, float seconds);
    void PauseBus(std::string_view bus);
    void UnpauseBus(std::string_view bus);
    void MuteBus(std::string_view bus);
    void UnmuteBus(std::string_view bus);
    void StopBus(std::string_view bus);
    bool IsBusPaused(std::string_view bus) const;
    bool IsBusMuted(std::string_view bus) const;

    // --- everything
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume) { masterVolume_ = volume; }
    float playlistMasterVolume() const { return playlistMasterVolume_; }
    void SetPlaylistMasterVolume(float volume) { playlistMasterVolume_ = volume; }
    void PauseEverything();
    void UnpauseEverything();
    bool everythingPaused() const { return everythingPaused_; }
    void MuteAllPlaylists() { playlistsMuted_ = true; }
    void UnmuteAllPlaylists() { playlistsMuted_ = false; }
    bool playlistsMuted() const { return playlistsMuted_; }
    // Factor on music while ducking sounds play: 1 when none do.
    float musicDuckLevel() const { return duck_; }

    // --- playlist controllers, in the order they were enabled
    PlaylistController* FirstPlaylistController() const;
    const std::vector<PlaylistController*>& playlistControllers() const { return controllers_; }

    // --- custom events: a name fired at an optional transform, for whoever listens
    Event<std::string_view, const Transform*> customEvents;
    void FireCustomEvent(std::string_view name, const Transform* origin = nullptr);

private:
    friend class PlaylistController;

    // Lets the group table be searched with a string_view, without building a string.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    struct GroupState {
        AssetRef<SoundGroup> asset;
        float volume = 1.0f;
        Audio::Fade fade;
        int bus = -1;              // index in buses_, -1 for none
        bool busResolved = false;  // bus looked up since the buses last changed
        uint32_t nextInOrder = 0;  // next variation for InOrder
    };
    struct BusState {
        SoundBusSettings settings;
        float volume = 1.0f;
        Audio::Fade fade;
        bool muted = false;
        bool paused = false;
    };
    struct Voice {
        uint32_t generation = 1;
        bool live = false;
        bool stopping = false;  // its source is being stopped; treat as gone
        Ref<AudioSource> source;
        AssetRef<SoundGroup> group;  // keeps the variation's clip alive while it plays
        size_t groupIndex = 0;
        float variationVolume = 1.0f;
        float level = 1.0f;  // call volume as fades move it
        Audio::Fade fade;
        bool stopWhenFaded = false;
        Ref<SceneObject> origin;  // the object it was played at or follows
        bool follow = false;
        bool ducks = false;
    };

    void AddController(PlaylistController& c);
    void RemoveController(PlaylistController& c);
    int FindGroupIndex(std::string_view group) const;
    int FindBusIndex(std::string_view bus) const;
    GroupState* GroupOrLog(std::string_view group, const char* action);
    const GroupState* GroupOrLog(std::string_view group, const char* action) const;
    BusState* BusOrLog(std::string_view bus, const char* action);
    int BusOf(GroupState& group);
    PlaySoundResult Play(std::string_view group, const SoundPlayOptions& options, const Vector3& position,
                         const Transform* origin, bool follow, bool spatial);
    uint32_t AcquireVoice();
    void StopVoice(uint32_t index);
    void ReleaseVoice(uint32_t index);
    Voice* Live(SoundHandle sound);
    const Voice* Live(SoundHandle sound) const;
    float EffectiveVolume(const Voice& voice) const;
    void ApplyPause(Voice& voice) const;
    void ApplyPauseToAll();
    bool OriginIs(const Voice& voice, const Transform& t) const;
    void UpdateDuck(float dt);

    World* world_ = nullptr;
    FrameLoop* loop_ = nullptr;
    AudioSystem* audio_ = nullptr;
    std::vector<GroupState> groups_;
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> groupIndex_;  // name -> groups_
    std::vector<BusState> buses_;
    std::vector<AssetRef<Playlist>> playlists_;
    std::deque<Voice> voices_;    // the pool; references stay valid as it grows
    std::vector<uint32_t> free_;  // released voice slots, reused last-in first-out
    size_t liveCount_ = 0;
    std::vector<PlaylistController*> controllers_;
    float masterVolume_ = 1.0f;
    float playlistMasterVolume_ = 1.0f;
    bool everythingPaused_ = false;
    bool playlistsMuted_ = false;
    float duck_ = 1.0f;             // current music duck factor
    Audio::Fade duckRelease_;       // the duck rising back after the last ducking sound
    float duckReleaseTime_ = 0.0f;  // release time of the sounds that ducked last
};

}  // namespace Zundrel::Engine
