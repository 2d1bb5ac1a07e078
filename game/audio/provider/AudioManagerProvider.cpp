/*
 * Plays, stops, pauses and mixes the game's sounds by passing calls on to the engine's audio
 * manager and audio system, both looked up in the world on each call. A play request goes through
 * a test for an empty name or missing manager, then to the manager, and Wrap turns the answer into
 * a result object or null. Without a manager those steps are skipped quietly, since Awake has
 * already logged the error. Snapshots and mixer volumes go through the audio system instead and
 * skip unassigned assets. Start ties the music to adverts and OnDestroy unties it.
 */
#include "game/audio/provider/AudioManagerProvider.h"

#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::Audio {

namespace {

// Each snapshot change of this class goes through Transition and so takes this long.
constexpr float kSnapshotSeconds = 0.2f;

// Packs the three play settings in the order the engine's struct lists them. A missing pitch is
// passed on as missing, not replaced by a number here.
Engine::SoundPlayOptions Options(float vol, std::optional<float> pitch, float delay) {
    return Engine::SoundPlayOptions{vol, pitch, delay};
}

}  // namespace

Engine::AudioManager* AudioManagerProvider::Manager() const {
    return world().Get<Engine::AudioManager>();
}

Engine::AudioSystem* AudioManagerProvider::System() const {
    return world().Get<Engine::AudioSystem>();
}

// Detaches the object from its parent, making it a root, then hands the settings asset to the
// manager. A missing manager is an error in the log but does not stop the game: the other methods
// test for it again. With no settings asset the manager keeps what it has.
void AudioManagerProvider::Awake() {
    transform().SetParent(nullptr);
    Engine::AudioManager* manager = Manager();
    if (manager == nullptr) {
        Engine::Log::Error("AudioManagerProvider on '" + gameObject().name +
                           "': no audio manager in this run; no sound plays");
    } else if (audioSettings != nullptr) {
        manager->Configure(*audioSettings);
    }
}

void AudioManagerProvider::Start() {
    // Snapshot transitions and fades go on while the game is paused at time scale 0.
    if (Engine::AudioSystem* system = System()) {
        // The loop goes over addresses so that neither asset reference is copied; a mixer that is
        // not assigned is left out.
        for (const auto* mixer : {&sfxMixer, &musicMixer}) {
            if (*mixer != nullptr) {
                system->Mixer(*mixer)->updateMode = Engine::AudioMixerUpdateMode::UnscaledTime;
            }
        }
    }
    // The advert service is optional. Both lambdas hold this object's pointer, so the handles are
    // kept for OnDestroy to remove them.
    if (ads != nullptr) {
        adStarted_ = ads->OnAdStarted().Add([this] { PauseMusic(); });
        adClosed_ = ads->OnAdClosed().Add([this] { UnPauseMusic(); });
    }
}

// Ends the subscriptions made in Start; without this the advert service would go on calling into a
// destroyed object.
void AudioManagerProvider::OnDestroy() {
    if (ads != nullptr) {
        ads->OnAdStarted().Remove(adStarted_);
        ads->OnAdClosed().Remove(adClosed_);
    }
}

// Shared last step of the play methods. A play the manager did not carry out becomes null, with no
// trace entry. Manager() is used without a null test because callers get here only after finding a
// manager, and a new caller must keep to that. The transform serves the trace alone: its owner's
// name is recorded, or an empty name when the sound has no transform.
AudioManagerProvider::Result AudioManagerProvider::Wrap(const Engine::PlaySoundResult& played,
                                                        const char* kind, const Engine::Transform* at) {
    if (!played) {
        return nullptr;
    }
    const std::string_view group = Manager()->GroupOf(played.sound);
    Engine::Trace::Record("sound", kind,
                          {{"sound", group}, {"object", at != nullptr ? at->Owner().name : ""}});
    return std::make_unique<AudioManagerItemResult>(played, *Manager());
}

AudioManagerProvider::Result AudioManagerProvider::PlaySound(const std::string& soundName, float vol,
                                                             std::optional<float> pitch, float delay) {
    Engine::AudioManager* manager = Manager();
    // An empty name counts as "no sound chosen" and gives null, as a missing manager does; the
    // other full play methods start with the same test.
    if (soundName.empty() || manager == nullptr) {
        return nullptr;
    }
    // No transform belongs to a 2D sound, hence the null.
    return Wrap(manager->PlaySound(soundName, Options(vol, pitch, delay)), "Play2D", nullptr);
}

// Short form: full volume, no pitch given, no delay. The other short overloads fill in the same
// values.
AudioManagerProvider::Result AudioManagerProvider::PlaySound(const std::string& soundName) {
    return PlaySound(soundName, 1.0f, std::nullopt, 0.0f);
}

AudioManagerProvider::Result AudioManagerProvider::Play3DSoundAtTransform(const std::string& soundName,
                                                                          Engine::Transform& t, float vol,
                                                                          std::optional<float> pitch,
                                                                          float delay) {
    Engine::AudioManager* manager = Manager();
    if (soundName.empty() || manager == nullptr) {
        return nullptr;
    }
    // The transform goes in twice: to the manager as the place to play at, and to Wrap for the
    // trace.
    return Wrap(manager->Play3DSoundAtTransform(soundName, t, Options(vol, pitch, delay)), "Play3D", &t);
}

AudioManagerProvider::Result AudioManagerProvider::Play3DSoundAtTransform(const std::string& soundName,
                                                                          Engine::Transform& t) {
    return Play3DSoundAtTransform(soundName, t, 1.0f, std::nullopt, 0.0f);
}

AudioManagerProvider::Result AudioManagerProvider::Play3DSoundFollowingTransform(
    const std::string& soundName, Engine::Transform& t, float vol, std::optional<float> pitch, float delay) {
    Engine::AudioManager* manager = Manager();
    if (soundName.empty() || manager == nullptr) {
        return nullptr;
    }
    // Differs from Play3DSoundAtTransform in the manager call and in the trace kind, which lets
    // the two be told apart in a trace.
    return Wrap(manager->Play3DSoundFollowingTransform(soundName, t, Options(vol, pitch, delay)),
                "Play3DFollowing", &t);
}

AudioManagerProvider::Result AudioManagerProvider::Play3DSoundFollowingTransform(const std::string& soundName,
                                                                                 Engine::Transform& t) {
    return Play3DSoundFollowingTransform(soundName, t, 1.0f, std::nullopt, 0.0f);
}

// Casts a line from the transform to the listener against the barrier layers and reports whether
// it hit something. The listener is searched for on each call, so a listener that was replaced is
// picked up.
bool AudioManagerProvider::BarrierBetween(const Engine::Transform& t) {
    audioListener_ = world().FindObjectOfType<Engine::AudioListener>();
    Engine::AudioListener* listener = audioListener_.Get();
    // With no listener the answer is "blocked", so the checked play is dropped.
    if (listener == nullptr) {
        return true;
    }
    Engine::PhysicsWorld* physics = world().Get<Engine::PhysicsWorld>();
    // With no physics world there is nothing to hit, so the answer is "not blocked" and the sound
    // plays.
    return physics != nullptr && static_cast<bool>(physics->Linecast(
                                     t.position(), listener->transform().position(), soundBarrierLayer));
}

// The barrier is tested once, when the call is made. With a delay of 2 seconds the test still
// happens now, and a wall that comes between later does not stop the sound.
AudioManagerProvider::Result AudioManagerProvider::CheckSoundBarrierAndPlay3DSoundFollowingTransform(
    const std::string& soundName, Engine::Transform& t, float vol, std::optional<float> pitch, float delay) {
    // The name is tested first, which spares the listener search and the line cast for an empty
    // one.
    if (soundName.empty() || BarrierBetween(t)) {
        return nullptr;
    }
    return Play3DSoundFollowingTransform(soundName, t, vol, pitch, delay);
}

AudioManagerProvider::Result AudioManagerProvider::CheckSoundBarrierAndPlay3DSoundFollowingTransform(
    const std::string& soundName, Engine::Transform& t) {
    return CheckSoundBarrierAndPlay3DSoundFollowingTransform(soundName, t, 1.0f, std::nullopt, 0.0f);
}

// Returns null on each path, because stopping yields no playing instance; callers cannot read
// success from it.
AudioManagerProvider::Result AudioManagerProvider::Stop3DSoundOfTransform(const std::string& soundName,
                                                                          Engine::Transform& t) {
    if (Engine::AudioManager* manager = Manager()) {
        manager->StopSoundOfTransform(soundName, t);
    }
    return nullptr;
}

AudioManagerProvider::Result AudioManagerProvider::Play3DSoundAtPosition(const std::string& soundName,
                                                                         const Engine::Vector3& pos,
                                                                         float vol,
                                                                         std::optional<float> pitch,
                                                                         float delay) {
    Engine::AudioManager* manager = Manager();
    if (soundName.empty() || manager == nullptr) {
        return nullptr;
    }
    // A bare position has no owner, so the trace entry carries an empty object name.
    return Wrap(manager->Play3DSoundAtPosition(soundName, pos, Options(vol, pitch, delay)),
                "Play3DAtPosition", nullptr);
}

AudioManagerProvider::Result AudioManagerProvider::Play3DSoundAtPosition(const std::string& soundName,
                                                                         const Engine::Vector3& pos) {
    return Play3DSoundAtPosition(soundName, pos, 1.0f, std::nullopt, 0.0f);
}

// Null when no mixer is assigned or the audio system is missing. The caller owns the small
// wrapper, not the mixer inside it.
std::unique_ptr<IGetMixer> AudioManagerProvider::GetSfxMixer() {
    Engine::AudioSystem* system = System();
    if (sfxMixer == nullptr || system == nullptr) {
        return nullptr;
    }
    return std::make_unique<GetMixerResult>(system->Mixer(sfxMixer));
}

std::unique_ptr<IGetMixer> AudioManagerProvider::GetMusicMixer() {
    Engine::AudioSystem* system = System();
    if (musicMixer == nullptr || system == nullptr) {
        return nullptr;
    }
    return std::make_unique<GetMixerResult>(system->Mixer(musicMixer));
}

// Goes through the configured buses one by one; an empty list makes this and the three methods
// after it do nothing.
void AudioManagerProvider::PauseSound() {
    if (Engine::AudioManager* manager = Manager()) {
        for (const std::string& bus : soundBuses) {
            manager->PauseBus(bus);
        }
    }
}

void AudioManagerProvider::UnPauseSound() {
    if (Engine::AudioManager* manager = Manager()) {
        for (const std::string& bus : soundBuses) {
            manager->UnpauseBus(bus);
        }
    }
}

void AudioManagerProvider::MuteSound() {
    if (Engine::AudioManager* manager = Manager()) {
        for (const std::string& bus : soundBuses) {
            manager->MuteBus(bus);
        }
    }
}

void AudioManagerProvider::UnMuteSound() {
    if (Engine::AudioManager* manager = Manager()) {
        for (const std::string& bus : soundBuses) {
            manager->UnmuteBus(bus);
        }
    }
}

// Acts on the first playlist controller, the same one AudioManagerMusicController drives. Called
// by the game and, through the subscription in Start, when an advert begins.
void AudioManagerProvider::PauseMusic() {
    Engine::AudioManager* manager = Manager();
    if (Engine::PlaylistController* playlist =
            manager != nullptr ? manager->FirstPlaylistController() : nullptr) {
        playlist->Pause();
    }
}

void AudioManagerProvider::UnPauseMusic() {
    Engine::AudioManager* manager = Manager();
    if (Engine::PlaylistController* playlist =
            manager != nullptr ? manager->FirstPlaylistController() : nullptr) {
        playlist->UnPause();
    }
}

// An unassigned snapshot or a missing audio system leaves the current mix in place.
void AudioManagerProvider::Transition(const Engine::AudioMixerSnapshotRef& snapshot) {
    Engine::AudioSystem* system = System();
    if (!snapshot.empty() && system != nullptr) {
        system->TransitionTo(snapshot, kSnapshotSeconds);
    }
}

// Two independent steps: the snapshot needs the audio system, the pause needs the manager, and
// either still happens when the other's service is missing. UnpauseEverything mirrors this with
// the opposite snapshot.
void AudioManagerProvider::PauseEverything() {
    Transition(pausedPostEffects);
    if (Engine::AudioManager* manager = Manager()) {
        manager->PauseEverything();
    }
}

void AudioManagerProvider::UnpauseEverything() {
    Transition(noPausedPostEffects);
    if (Engine::AudioManager* manager = Manager()) {
        manager->UnpauseEverything();
    }
}

void AudioManagerProvider::StopAll() {
    if (Engine::AudioManager* manager = Manager()) {
        manager->StopEverything();
    }
}

void AudioManagerProvider::StopSound(const std::string& sound) {
    if (Engine::AudioManager* manager = Manager()) {
        manager->StopAllOfSound(sound);
    }
}

// The fade time t is handed to the manager as it is.
void AudioManagerProvider::StopSoundWithFade(const std::string& sound, float t) {
    if (Engine::AudioManager* manager = Manager()) {
        manager->FadeOutAllOfSound(sound, t);
    }
}

void AudioManagerProvider::StopAll3DSoundOfTransform(Engine::Transform& t) {
    if (Engine::AudioManager* manager = Manager()) {
        manager->StopAllSoundsOfTransform(t);
    }
}

void AudioManagerProvider::SetNormalPostEffects() {
    Transition(normalPostEffects);
}
void AudioManagerProvider::SetHiddenPostEffects() {
    Transition(hiddenPostEffects);
}
void AudioManagerProvider::SetPausedPostEffects() {
    Transition(pausedPostEffects);
}
void AudioManagerProvider::SetNoPausedPostEffects() {
    Transition(noPausedPostEffects);
}

// Mutes every playlist, while PauseMusic touches the first controller alone.
void AudioManagerProvider::MuteMusic() {
    if (Engine::AudioManager* manager = Manager()) {
        manager->MuteAllPlaylists();
    }
}

void AudioManagerProvider::UnMuteMusic() {
    if (Engine::AudioManager* manager = Manager()) {
        manager->UnmuteAllPlaylists();
    }
}

// Writes one named mixer parameter. The value must already be in decibels; the volume setters
// convert it before calling.
void AudioManagerProvider::SetMixerVolume(const Engine::AssetRef<Engine::AudioMixerAsset>& mixer,
                                          const std::string& parameter, float decibels) {
    Engine::AudioSystem* system = System();
    if (mixer != nullptr && system != nullptr) {
        system->Mixer(mixer)->SetFloat(parameter, decibels);
    }
}

// Takes a linear volume. With useMixer set it is converted to decibels for the music mixer, and a
// missing mixer does not fall back to the manager; otherwise the manager gets the linear value
// unchanged. In the trace, 0.8f widens to about 0.80000001, times 1000 rounds to 800, and dividing
// as a double records 0.8.
void AudioManagerProvider::SetMusicVolume(float v) {
    // In thousandths, so the trace shows 0.8 rather than the float nearest to it.
    Engine::Trace::Record("audio", "MusicVolume",
                          {{"volume", std::round(static_cast<double>(v) * 1000.0) / 1000.0}});
    if (useMixer) {
        SetMixerVolume(musicMixer, mixerMusicVolumeName, Engine::Audio::LinearToDecibels(v));
    } else if (Engine::AudioManager* manager = Manager()) {
        manager->SetPlaylistMasterVolume(v);
    }
}

void AudioManagerProvider::SetSoundVolume(float v) {
    if (useMixer) {
        const float decibels = Engine::Audio::LinearToDecibels(v);
        // One value goes to two places, since the 2D effects have their own parameter on the music
        // mixer. Each write checks its own mixer, so one that is missing does not hold back the
        // other.
        SetMixerVolume(sfxMixer, mixerSFXVolumeName, decibels);
        SetMixerVolume(musicMixer, mixer2DSFXVolumeName, decibels);
    } else if (Engine::AudioManager* manager = Manager()) {
        manager->SetMasterVolume(v);
    }
}

}  // namespace Zundrel::Game::Audio
