/*
 * Drives the game's music by sending each request to the playlist controller found through the
 * audio manager at that moment, so no controller pointer is kept between calls. A change request
 * first asks whether the wanted music already sounds, switches if it does not, and in both cases
 * fades the volume back to full. Start and stop requests also raise an event for listeners. The
 * pause filter takes another path, through the audio system's mixer snapshots, and leaves the
 * playlist alone.
 */
#include "game/audio/music/AudioManagerMusicController.h"

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/PlaylistController.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"

namespace Zundrel::Game::Audio {

// The action is the calling method's name and goes into the warning: "StopMusic" logs
// "AudioManagerMusicController.StopMusic: no playlist controller". Callers must test the result
// for null.
Engine::PlaylistController* AudioManagerMusicController::Controller(const char* action) const {
    Engine::AudioManager* manager = world().Get<Engine::AudioManager>();
    Engine::PlaylistController* controller =
        manager != nullptr ? manager->FirstPlaylistController() : nullptr;
    if (controller == nullptr) {
        Engine::Log::Warning(std::string("AudioManagerMusicController.") + action +
                             ": no playlist controller");
    }
    return controller;
}

// The name may be that of a playlist or of a single song, so either match counts. A controller
// that is not playing gives false even when its current playlist has the name, which lets the
// change methods start it again.
bool AudioManagerMusicController::Playing(Engine::PlaylistController& controller,
                                          const std::string& musicName) const {
    return controller.isPlaying() &&
           (controller.currentPlaylistName() == musicName || controller.IsSongPlaying(musicName));
}

void AudioManagerMusicController::StartPlaylist(const std::string& musicName) {
    Engine::Trace::Record("music", "StartPlaylist", {{"playlist", musicName}});
    if (Engine::PlaylistController* controller = Controller("StartPlaylist")) {
        controller->StartPlaylist(musicName);
    }
    // Raised even when no controller was found, so listeners learn of the request, not of audible
    // music.
    onPlayMusic_.Invoke();
}

void AudioManagerMusicController::ChangeMusic(const std::string& musicName) {
    Engine::PlaylistController* controller = Controller("ChangeMusic");
    if (controller == nullptr) {
        return;
    }
    // Asking again for music that already plays must not restart it; the switch and its trace
    // entry are skipped then.
    if (!Playing(*controller, musicName)) {
        Engine::Trace::Record("music", "ChangeMusic", {{"playlist", musicName}});
        controller->ChangePlaylist(musicName, true);
    }
    // Runs also when nothing was switched: music faded down earlier with FadeCurrentMusic comes
    // back to full volume here.
    controller->FadeToVolume(1.0f, kChangeFadeSeconds);
}

void AudioManagerMusicController::ChangeMusicPlayRandom(const std::string& musicName) {
    Engine::PlaylistController* controller = Controller("ChangeMusicPlayRandom");
    if (controller == nullptr) {
        return;
    }
    if (!Playing(*controller, musicName)) {
        Engine::Trace::Record("music", "ChangeMusicPlayRandom", {{"playlist", musicName}});
        // ChangeMusic passes true here; this variant passes false and asks for a random song
        // itself.
        controller->ChangePlaylist(musicName, false);
        controller->PlayRandomSong();
    }
    controller->FadeToVolume(1.0f, kChangeFadeSeconds);
}

void AudioManagerMusicController::FadeCurrentMusic(float vol, float fadeTime) {
    if (Engine::PlaylistController* controller = Controller("FadeCurrentMusic")) {
        controller->FadeToVolume(vol, fadeTime);
    }
}

void AudioManagerMusicController::StopMusic() {
    if (Engine::PlaylistController* controller = Controller("StopMusic")) {
        controller->Stop();
    }
    onStopMusic_.Invoke();
}

// An unassigned snapshot leaves the mix as it is, without a log entry.
void AudioManagerMusicController::Transition(const Engine::AudioMixerSnapshotRef& snapshot, float seconds) {
    if (snapshot.empty()) {
        return;
    }
    if (Engine::AudioSystem* audio = world().Get<Engine::AudioSystem>()) {
        audio->TransitionTo(snapshot, seconds);
    }
}

void AudioManagerMusicController::FilterCurrentMusic(float fadeTime) {
    Transition(pausedSnapshot, fadeTime);
}

void AudioManagerMusicController::UnFilterCurrentMusic(float fadeTime) {
    Transition(unPausedSnapshot, fadeTime);
}

}  // namespace Zundrel::Game::Audio
