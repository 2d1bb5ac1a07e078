/*
 * Plays named sound groups on pooled audio sources and mixes their volumes. A play call looks up
 * the group, picks a variation, takes a voice slot and returns a handle of slot index and
 * generation, which goes stale when the slot is released. Run does the frame work: it advances
 * fades, releases ended sounds, moves following ones, writes source volumes, then updates music
 * ducking and ticks the playlist controllers. Voices refer to groups, and groups to buses, by
 * index, so entries are replaced in place. Install must succeed before a sound can play.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

namespace {
std::string Quote(std::string_view s) {
    std::string quoted;
    quoted.reserve(s.size() + 2);
    quoted.append(1, '\'').append(s).append(1, '\'');
    return quoted;
}
}  // namespace

AudioManager::AudioManager() {
    free_.reserve(64);
    controllers_.reserve(4);
}

AudioManager::~AudioManager() {
    // A controller that outlives the manager must not keep a pointer to it.
    for (PlaylistController* c : controllers_) {
        c->manager_ = nullptr;
    }
    controllers_.clear();
    Uninstall();
}

// Needs the AudioSystem in the world beforehand. Without it, neither the world nor the loop is
// touched, and play calls on a manager not yet installed log a warning.
bool AudioManager::Install(World& world, FrameLoop& loop) {
    audio_ = world.Get<AudioSystem>();
    if (audio_ == nullptr) {
        Log::Error("AudioManager: install the AudioSystem first; the audio manager is not running");
        return false;
    }
    world_ = &world;
    loop_ = &loop;
    world.Set<AudioManager>(this);
    loop.Add(FramePhase::AfterLateUpdate, *this);
    return true;
}

// May be called again, as the destructor does after an explicit call: voices, loop and world are
// checked before they are touched.
void AudioManager::Uninstall() {
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].live && !voices_[i].stopping) {
            StopVoice(i);
        }
    }
    if (loop_ != nullptr) {
        loop_->Remove(*this);
        loop_ = nullptr;
    }
    if (world_ != nullptr && world_->Get<AudioManager>() == this) {
        world_->Set<AudioManager>(nullptr);
    }
    world_ = nullptr;
    audio_ = nullptr;
}

// --- configuration

void AudioManager::Configure(const AudioManagerSettings& settings) {
    // Adds to what is already there: an entry with a known name replaces the old one, and nothing
    // is removed.
    for (const auto& bus : settings.buses) {
        AddBus(bus);
    }
    for (const auto& group : settings.groups) {
        AddGroup(group);
    }
    for (const auto& playlist : settings.playlists) {
        AddPlaylist(playlist);
    }
    masterVolume_ = settings.masterVolume;
    playlistMasterVolume_ = settings.playlistMasterVolume;
}

void AudioManager::AddGroup(AssetRef<SoundGroup> group) {
    if (group == nullptr) {
        Log::Warning("AudioManager: a sound group entry is empty");
        return;
    }
    if (group->name.empty()) {
        Log::Warning("AudioManager: sound group " + Quote(group->path) + " has no name and cannot be played");
        return;
    }
    GroupState state;
    state.volume = group->volume;
    state.asset = std::move(group);
    auto it = groupIndex_.find(std::string_view(state.asset->name));
    // Replacing in place keeps the index, which groupIndex_ and the live voices hold.
    if (it != groupIndex_.end()) {
        groups_[it->second] = std::move(state);
        return;
    }
    groupIndex_.emplace(state.asset->name, groups_.size());
    groups_.push_back(std::move(state));
}

void AudioManager::AddBus(const SoundBusSettings& bus) {
    // A group may name the bus being added, even one already reported as unknown, so each group
    // looks its bus up again when it next plays.
    for (GroupState& g : groups_) {
        g.busResolved = false;
    }
    const int existing = FindBusIndex(bus.name);
    BusState state;
    state.settings = bus;
    state.volume = bus.volume;
    if (existing >= 0) {
        buses_[static_cast<size_t>(existing)] = std::move(state);
    } else {
        buses_.push_back(std::move(state));
    }
}

void AudioManager::AddPlaylist(AssetRef<Playlist> playlist) {
    if (playlist == nullptr) {
        Log::Warning("AudioManager: a playlist entry is empty");
        return;
    }
    for (auto& p : playlists_) {
        if (p->name == playlist->name) {
            p = std::move(playlist);
            return;
        }
    }
    playlists_.push_back(std::move(playlist));
}

const SoundGroup* AudioManager::FindGroup(std::string_view group) const {
    const int i = FindGroupIndex(group);
    return i >= 0 ? groups_[static_cast<size_t>(i)].asset.get() : nullptr;
}

AssetRef<Playlist> AudioManager::FindPlaylist(std::string_view playlist) const {
    for (const auto& p : playlists_) {
        if (p->name == playlist) {
            return p;
        }
    }
    return nullptr;
}

int AudioManager::FindGroupIndex(std::string_view group) const {
    auto it = groupIndex_.find(group);
    return it != groupIndex_.end() ? static_cast<int>(it->second) : -1;
}

int AudioManager::FindBusIndex(std::string_view bus) const {
    for (size_t i = 0; i < buses_.size(); ++i) {
        if (buses_[i].settings.name == bus) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AudioManager::GroupState* AudioManager::GroupOrLog(std::string_view group, const char* action) {
    return const_cast<GroupState*>(static_cast<const AudioManager*>(this)->GroupOrLog(group, action));
}

const AudioManager::GroupState* AudioManager::GroupOrLog(std::string_view group, const char* action) const {
    const int i = FindGroupIndex(group);
    if (i < 0) {
        if (!group.empty()) {
            Log::Warning("AudioManager: cannot " + std::string(action) + " sound group " + Quote(group) +
                         ": no such group");
        }
        return nullptr;
    }
    return &groups_[static_cast<size_t>(i)];
}

AudioManager::BusState* AudioManager::BusOrLog(std::string_view bus, const char* action) {
    const int i = FindBusIndex(bus);
    if (i < 0) {
        Log::Warning("AudioManager: cannot " + std::string(action) + " bus " + Quote(bus) + ": no such bus");
        return nullptr;
    }
    return &buses_[static_cast<size_t>(i)];
}

// Returns the group's bus index, or -1 for none. The lookup waits until the group plays, so buses
// and groups can be added in either order. An unknown bus is reported once, until AddBus clears
// busResolved.
int AudioManager::BusOf(GroupState& group) {
    if (!group.busResolved) {
        group.busResolved = true;
        group.bus = group.asset->bus.empty() ? -1 : FindBusIndex(group.asset->bus);
        if (!group.asset->bus.empty() && group.bus < 0) {
            Log::Warning("AudioManager: sound group " + Quote(group.asset->name) + " names an unknown bus " +
                         Quote(group.asset->bus) + "; it plays without one");
        }
    }
    return group.bus;
}

// --- playing

PlaySoundResult AudioManager::PlaySound(std::string_view group, const SoundPlayOptions& options) {
    return Play(group, options, Vector3(0.0f), nullptr, false, false);
}

// Takes the transform's position of this moment. The sound does not follow it, but can be stopped
// or listed by it as its origin.
PlaySoundResult AudioManager::Play3DSoundAtTransform(std::string_view group, const Transform& at,
                                                     const SoundPlayOptions& options) {
    return Play(group, options, at.position(), &at, false, true);
}

PlaySoundResult AudioManager::Play3DSoundAtPosition(std::string_view group, const Vector3& position,
                                                    const SoundPlayOptions& options) {
    return Play(group, options, position, nullptr, false, true);
}

PlaySoundResult AudioManager::Play3DSoundFollowingTransform(std::string_view group, const Transform& follow,
                                                            const SoundPlayOptions& options) {
    return Play(group, options, follow.position(), &follow, true, true);
}

// Shared by the public play calls. The checks on name, group, variation and clip come before
// AcquireVoice, so a call refused by them takes no slot and leaves nothing to undo.
PlaySoundResult AudioManager::Play(std::string_view groupName, const SoundPlayOptions& options,
                                   const Vector3& position, const Transform* origin, bool follow,
                                   bool spatial) {
    if (groupName.empty()) {
        return {};
    }
    if (world_ == nullptr) {
        Log::Warning("AudioManager: cannot play sound group " + Quote(groupName) + ": not installed");
        return {};
    }
    GroupState* group = GroupOrLog(groupName, "play");
    if (group == nullptr) {
        return {};
    }
    const SoundGroup& asset = *group->asset;
    const size_t count = asset.variations.size();
    if (count == 0) {
        Log::Warning("AudioManager: sound group " + Quote(asset.name) + " has no variations to play");
        return {};
    }
    size_t pick = 0;
    if (asset.variationMode == SoundVariationMode::InOrder) {
        // With 3 variations and a counter at 2, this plays index 2 and stores (2 + 1) % 3 = 0. The
        // counter moves on before the clip check, so a variation without a clip does not block the
        // ones after it.
        pick = group->nextInOrder % count;
        group->nextInOrder = static_cast<uint32_t>((pick + 1) % count);
    } else {
        pick = static_cast<size_t>(Random::Range(0, static_cast<int>(count)));
    }
    const SoundVariation& variation = asset.variations[pick];
    if (variation.clip == nullptr) {
        Log::Warning("AudioManager: sound group " + Quote(asset.name) + ": variation " +
                     std::to_string(pick) + " has no clip");
        return {};
    }
    // Resolved here because EffectiveVolume, ApplyPause and StopBus read the stored group.bus
    // without looking it up.
    const int bus = BusOf(*group);
    // A pitch in the options replaces both the variation's pitch and the random spread.
    const float pitch =
        options.pitch ? *options.pitch : variation.pitch * Random::Range(asset.pitchMin, asset.pitchMax);

    const uint32_t index = AcquireVoice();
    Voice& voice = voices_[index];
    AudioSource& source = *voice.source;
    voice.live = true;
    voice.stopping = false;
    voice.group = group->asset;
    voice.groupIndex = static_cast<size_t>(group - groups_.data());
    voice.variationVolume = variation.volume;
    voice.level = options.volume;
    voice.fade.Cancel();
    // ReleaseVoice leaves this flag as it was, so a slot freed by a fade-out still has it set.
    voice.stopWhenFaded = false;
    voice.origin = origin != nullptr ? &origin->Owner() : nullptr;
    voice.follow = follow;
    voice.ducks = asset.duckMusic;
    ++liveCount_;

    SceneObject& object = source.gameObject();
    object.name = asset.name;
    object.transform().SetPosition(position);
    source.soundGroup = asset.name;
    source.clip = variation.clip;
    source.loop = asset.loop;
    source.pitch = pitch;
    source.spatialBlend = spatial ? asset.spatialBlend : 0.0f;
    source.minDistance = asset.minDistance;
    source.maxDistance = asset.maxDistance;
    source.rolloffMode = asset.rolloffMode;
    source.outputAudioMixerGroup =
        !asset.output.empty()
            ? asset.output
            : (bus >= 0 ? buses_[static_cast<size_t>(bus)].settings.output : AudioMixerGroupRef{});
    // Set before playing, so the sound starts at its mixed level instead of waiting for Run.
    source.volume = EffectiveVolume(voice);
    // Made before the source plays, since a callback may stop the sound: the generation then tells
    // whether this sound still holds the slot.
    const SoundHandle handle{index, voice.generation};
    if (options.delay > 0.0f) {
        source.PlayDelayed(options.delay);
    } else {
        source.Play();
    }
    // StopVoice has released the slot in this case, so it must not be released again here.
    if (Live(handle) == nullptr) {
        return {};  // a sound listener stopped it at once
    }
    if (!source.hasSound()) {
        ReleaseVoice(index);  // the source refused and said why
        return {};
    }
    ApplyPause(voice);
    // The music ducks now rather than at the next Run. A dt of 0 keeps a release already under way
    // from advancing an extra step.
    if (voice.ducks) {
        UpdateDuck(0.0f);
    }
    PlaySoundResult result;
    result.played = true;
    result.scheduled = options.delay > 0.0f;
    result.sound = handle;
    result.source = &source;
    return result;
}

uint32_t AudioManager::AcquireVoice() {
    uint32_t index = 0;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(voices_.size());
        voices_.emplace_back();
    }
    Voice& voice = voices_[index];
    if (!voice.source) {
        // First use of the slot, or its object was destroyed from outside.
        SceneObject& object = world_->CreateObject("SoundVariation", nullptr, &world_->persistentScene());
        AudioSource& source = object.AddComponent<AudioSource>();
        source.playOnAwake = false;
        voice.source = &source;
    } else if (!voice.source->gameObject().activeSelf()) {
        voice.source->gameObject().SetActive(true);
    }
    return index;
}

// Slots that are free or already stopping are left alone, so none enters free_ twice.
void AudioManager::StopVoice(uint32_t index) {
    Voice& voice = voices_[index];
    if (!voice.live || voice.stopping) {
        return;
    }
    // Set before Stop, so that a callback from the source finds the handle dead and a nested
    // StopVoice returns. The slot is not in free_ yet, so a sound started there cannot take it.
    voice.stopping = true;
    if (AudioSource* source = voice.source.Get()) {
        source->Stop();
    }
    ReleaseVoice(index);
}

// Frees the slot without stopping the source; Run calls it directly for sounds that have ended.
void AudioManager::ReleaseVoice(uint32_t index) {
    Voice& voice = voices_[index];
    if (!voice.live) {
        return;
    }
    voice.live = false;
    voice.stopping = false;
    // Handles to the old sound stop matching from here. On wrap the count restarts at 1, skipping
    // 0.
    voice.generation = voice.generation == UINT32_MAX ? 1 : voice.generation + 1;
    voice.group.reset();
    voice.origin = nullptr;
    voice.fade.Cancel();
    --liveCount_;
    if (AudioSource* source = voice.source.Get()) {
        // A filter a zone put on this voice must not muffle the next sound it plays.
        while (auto* filter = source->GetComponent<AudioLowPassFilter>()) {
            source->world().DestroyImmediate(*filter);
        }
        source->clip.reset();
    }
    free_.push_back(index);
}

AudioManager::Voice* AudioManager::Live(SoundHandle sound) {
    return const_cast<Voice*>(static_cast<const AudioManager*>(this)->Live(sound));
}

// Null for a handle that is empty, out of range, stopping or from an earlier sound. Releasing slot
// 3 at generation 5 makes it 6, so the handle {3, 5} no longer matches.
const AudioManager::Voice* AudioManager::Live(SoundHandle sound) const {
    if (!sound || sound.index >= voices_.size()) {
        return nullptr;
    }
    const Voice& voice = voices_[sound.index];
    return voice.live && !voice.stopping && voice.generation == sound.generation ? &voice : nullptr;
}

float AudioManager::EffectiveVolume(const Voice& voice) const {
    const GroupState& group = groups_[voice.groupIndex];
    float volume = voice.level * group.volume * voice.variationVolume * masterVolume_;
    if (group.bus >= 0) {
        const BusState& bus = buses_[static_cast<size_t>(group.bus)];
        volume *= bus.muted ? 0.0f : bus.volume;
    }
    return volume;
}

void AudioManager::ApplyPause(Voice& voice) const {
    AudioSource* source = voice.source.Get();
    if (source == nullptr || !voice.live || voice.stopping) {
        return;
    }
    const GroupState& group = groups_[voice.groupIndex];
    // Worked out anew from both flags: unpausing a bus leaves its sounds held while everything is
    // paused, and unpausing everything leaves a paused bus held.
    const bool hold = everythingPaused_ || (group.bus >= 0 && buses_[static_cast<size_t>(group.bus)].paused);
    if (hold && !source->isPaused()) {
        source->Pause();
    } else if (!hold && source->isPaused()) {
        source->UnPause();
    }
}

void AudioManager::ApplyPauseToAll() {
    for (Voice& voice : voices_) {
        ApplyPause(voice);
    }
}

// Compares the object the sound was started at or follows. Sounds from PlaySound and
// Play3DSoundAtPosition have no origin and match no transform.
bool AudioManager::OriginIs(const Voice& voice, const Transform& t) const {
    return voice.origin.Get() == &t.Owner();
}

// --- stopping

void AudioManager::StopAllOfSound(std::string_view group) {
    const int g = FindGroupIndex(group);
    if (g < 0) {
        GroupOrLog(group, "stop");
        return;
    }
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].live && voices_[i].groupIndex == static_cast<size_t>(g)) {
            StopVoice(i);
        }
    }
}

void AudioManager::FadeOutAllOfSound(std::string_view group, float seconds) {
    const int g = FindGroupIndex(group);
    if (g < 0) {
        GroupOrLog(group, "fade out");
        return;
    }
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (voice.live && !voice.stopping && voice.groupIndex == static_cast<size_t>(g)) {
            voice.level = voice.fade.Start(voice.level, 0.0f, seconds);
            voice.stopWhenFaded = true;
            // A fade that is over at once must be stopped here, because Run checks stopWhenFaded
            // just after advancing an active fade.
            if (!voice.fade.active) {
                StopVoice(i);
            }
        }
    }
}

void AudioManager::StopSoundOfTransform(std::string_view group, const Transform& t) {
    const int g = FindGroupIndex(group);
    if (g < 0) {
        GroupOrLog(group, "stop");
        return;
    }
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].live && voices_[i].groupIndex == static_cast<size_t>(g) && OriginIs(voices_[i], t)) {
            StopVoice(i);
        }
    }
}

void AudioManager::StopAllSoundsOfTransform(const Transform& t) {
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].live && OriginIs(voices_[i], t)) {
            StopVoice(i);
        }
    }
}

void AudioManager::StopAllSounds() {
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        StopVoice(i);
    }
}

void AudioManager::StopEverything() {
    StopAllSounds();
    for (size_t i = 0; i < controllers_.size(); ++i) {
        controllers_[i]->Stop();
    }
}

// --- one sound

bool AudioManager::IsPlaying(SoundHandle sound) const {
    // False for a stale handle, and also for a sound that has ended but that Run has not released
    // yet.
    const Voice* voice = Live(sound);
    return voice != nullptr && voice->source && voice->source->hasSound();
}

AudioSource* AudioManager::SourceOf(SoundHandle sound) const {
    const Voice* voice = Live(sound);
    return voice != nullptr ? voice->source.Get() : nullptr;
}

std::string_view AudioManager::GroupOf(SoundHandle sound) const {
    const Voice* voice = Live(sound);
    return voice != nullptr ? std::string_view(voice->group->name) : std::string_view();
}

// Leaves out the variation, bus and master volumes, to match the scale that FadeSoundToVolume
// takes.
float AudioManager::VolumeOf(SoundHandle sound) const {
    const Voice* voice = Live(sound);
    return voice != nullptr ? voice->level * groups_[voice->groupIndex].volume : 0.0f;
}

void AudioManager::FadeSoundToVolume(SoundHandle sound, float volume, float seconds) {
    Voice* voice = Live(sound);
    if (voice == nullptr) {
        return;
    }
    // The target is given with the group's level in it; the voice keeps only its own share.
    const float groupVolume = groups_[voice->groupIndex].volume;
    // With a group volume of 0.5, a target of 0.25 becomes a level of 0.5, which VolumeOf reads as
    // 0.5 * 0.5 = 0.25. At group volume 0 the division is skipped and the target becomes the
    // level.
    const float target = groupVolume > 0.0f ? volume / groupVolume : volume;
    voice->level = voice->fade.Start(voice->level, target, seconds);
    // Calls off the stop set by FadeOutAllOfSound, so the sound plays on after this fade.
    voice->stopWhenFaded = false;
}

void AudioManager::Stop(SoundHandle sound) {
    if (Live(sound) != nullptr) {
        StopVoice(sound.index);
    }
}

// Appends to out without clearing it, so one list can gather the sounds of several transforms.
void AudioManager::GetSoundsOfTransform(const Transform& t, std::vector<SoundHandle>& out) const {
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        const Voice& voice = voices_[i];
        if (voice.live && !voice.stopping && OriginIs(voice, t)) {
            out.push_back(SoundHandle{i, voice.generation});
        }
    }
}

// --- groups

std::optional<float> AudioManager::GroupVolume(std::string_view group) const {
    const GroupState* g = GroupOrLog(group, "read the volume of");
    return g != nullptr ? std::optional<float>(g->volume) : std::nullopt;
}

void AudioManager::SetGroupVolume(std::string_view group, float volume) {
    // A fade of 0 seconds uses the same fade state, so it takes over from one under way. Playing
    // sources get the new volume at the next Run.
    FadeGroupToVolume(group, volume, 0.0f);
}

void AudioManager::FadeGroupToVolume(std::string_view group, float volume, float seconds) {
    if (GroupState* g = GroupOrLog(group, "fade")) {
        g->volume = g->fade.Start(g->volume, volume, seconds);
    }
}

// Gives the name as written in the asset, even when no bus of that name was added.
std::string_view AudioManager::BusOfGroup(std::string_view group) const {
    const GroupState* g = GroupOrLog(group, "find the bus of");
    return g != nullptr ? std::string_view(g->asset->bus) : std::string_view();
}

// --- buses

std::optional<float> AudioManager::BusVolume(std::string_view bus) const {
    const int i = FindBusIndex(bus);
    if (i < 0) {
        Log::Warning("AudioManager: cannot read the volume of bus " + Quote(bus) + ": no such bus");
        return std::nullopt;
    }
    return buses_[static_cast<size_t>(i)].volume;
}

void AudioManager::SetBusVolume(std::string_view bus, float volume) {
    FadeBusToVolume(bus, volume, 0.0f);
}

void AudioManager::FadeBusToVolume(std::string_view bus, float volume, float seconds) {
    if (BusState* b = BusOrLog(bus, "fade")) {
        b->volume = b->fade.Start(b->volume, volume, seconds);
    }
}

void AudioManager::PauseBus(std::string_view bus) {
    if (BusState* b = BusOrLog(bus, "pause")) {
        b->paused = true;
        // A pause reaches the sources at once, while volume changes and mutes wait for Run.
        ApplyPauseToAll();
    }
}

void AudioManager::UnpauseBus(std::string_view bus) {
    if (BusState* b = BusOrLog(bus, "unpause")) {
        b->paused = false;
        ApplyPauseToAll();
    }
}

void AudioManager::MuteBus(std::string_view bus) {
    if (BusState* b = BusOrLog(bus, "mute")) {
        // The volume and its fade carry on underneath, so unmuting brings back the level reached
        // by then.
        b->muted = true;
    }
}

void AudioManager::UnmuteBus(std::string_view bus) {
    if (BusState* b = BusOrLog(bus, "unmute")) {
        b->muted = false;
    }
}

void AudioManager::StopBus(std::string_view bus) {
    const int b = FindBusIndex(bus);
    if (b < 0) {
        BusOrLog(bus, "stop");
        return;
    }
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        if (voices_[i].live && groups_[voices_[i].groupIndex].bus == b) {
            StopVoice(i);
        }
    }
}

// Reads the bus's own flag, which PauseEverything does not set. An unknown bus gives false without
// a warning.
bool AudioManager::IsBusPaused(std::string_view bus) const {
    const int i = FindBusIndex(bus);
    return i >= 0 && buses_[static_cast<size_t>(i)].paused;
}

bool AudioManager::IsBusMuted(std::string_view bus) const {
    const int i = FindBusIndex(bus);
    return i >= 0 && buses_[static_cast<size_t>(i)].muted;
}

// --- everything

void AudioManager::PauseEverything() {
    // The bus flags stay as they are, so UnpauseEverything can return to the bus pauses still in
    // force.
    everythingPaused_ = true;
    ApplyPauseToAll();
    for (size_t i = 0; i < controllers_.size(); ++i) {
        controllers_[i]->ApplyPause();
    }
}

void AudioManager::UnpauseEverything() {
    everythingPaused_ = false;
    ApplyPauseToAll();
    for (size_t i = 0; i < controllers_.size(); ++i) {
        controllers_[i]->ApplyPause();
    }
}

PlaylistController* AudioManager::FirstPlaylistController() const {
    return controllers_.empty() ? nullptr : controllers_.front();
}

// Keeps a plain pointer and owns nothing, so a controller must be removed before it is destroyed.
// Adding it twice has no further effect.
void AudioManager::AddController(PlaylistController& c) {
    if (std::find(controllers_.begin(), controllers_.end(), &c) == controllers_.end()) {
        controllers_.push_back(&c);
    }
}

void AudioManager::RemoveController(PlaylistController& c) {
    controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), &c), controllers_.end());
}

void AudioManager::FireCustomEvent(std::string_view name, const Transform* origin) {
    if (!name.empty()) {
        customEvents.Invoke(name, origin);
    }
}

// --- frame

void AudioManager::UpdateDuck(float dt) {
    // 1 means no ducking. The lowest duck level and the longest release time win: live sounds at
    // 0.3 and 0.6 give 0.3.
    float target = 1.0f;
    float release = 0.0f;
    for (const Voice& voice : voices_) {
        if (voice.live && !voice.stopping && voice.ducks && voice.group != nullptr) {
            target = std::min(target, std::clamp(voice.group->duckLevel, 0.0f, 1.0f));
            release = std::max(release, voice.group->duckReleaseTime);
        }
    }
    if (target <= duck_) {
        // Ducking bites at once; the release time of the sounds that duck is kept for the way back.
        duck_ = target;
        duckRelease_.Cancel();
        // At 1 no sound lowers the music, so there is no release time to keep.
        if (target < 1.0f) {
            duckReleaseTime_ = release;
        }
    } else if (!duckRelease_.active || duckRelease_.to != target) {
        // Starts the way back once per target. Sounds at 0.2 and 0.5 duck the music to 0.2; when
        // the first ends, the level rises from 0.2 to 0.5 over the stored release time, and
        // towards 1 after the second.
        duck_ = duckRelease_.Start(duck_, target, duckReleaseTime_);
    } else if (dt > 0.0f) {
        duck_ = duckRelease_.Advance(dt);
    }
}

// Unscaled time keeps fades moving while the game's time scale is 0. Buses and groups go first, so
// that the voices are mixed with this frame's volumes.
void AudioManager::Run(World& world) {
    const float dt = world.clock.unscaledDeltaTime;
    for (BusState& bus : buses_) {
        if (bus.fade.active) {
            bus.volume = bus.fade.Advance(dt);
        }
    }
    for (GroupState& group : groups_) {
        if (group.fade.active) {
            group.volume = group.fade.Advance(dt);
        }
    }
    for (uint32_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (!voice.live || voice.stopping) {
            continue;
        }
        AudioSource* source = voice.source.Get();
        if (source == nullptr || !source->hasSound()) {
            // The sound has ended or its source is gone, so there is nothing to stop.
            ReleaseVoice(i);
            continue;
        }
        if (voice.follow) {
            SceneObject* target = voice.origin.Get();
            // A following sound ends with its target; one merely started at a transform plays on
            // where it is.
            if (target == nullptr || target->IsBeingDestroyed()) {
                StopVoice(i);
                continue;
            }
            source->transform().SetPosition(target->transform().position());
        }
        // A paused sound holds its own fade too, so a fade-out does not run out unheard and stop
        // it. Bus and group fades do advance meanwhile.
        if (voice.fade.active && !source->isPaused()) {
            voice.level = voice.fade.Advance(dt);
            if (!voice.fade.active && voice.stopWhenFaded) {
                StopVoice(i);
                continue;
            }
        }
        source->volume = EffectiveVolume(voice);
    }
    // Comes after the voices, so that sounds released above no longer duck, and before the
    // controllers, so that they tick with this frame's duck level.
    UpdateDuck(dt);
    for (size_t i = 0; i < controllers_.size(); ++i) {
        controllers_[i]->Tick(dt, *this);
    }
}

}  // namespace Zundrel::Engine
