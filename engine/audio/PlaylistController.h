#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Fade.h"
#include "engine/audio/Playlist.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace Zundrel::Engine {

class AudioManager;
class AudioSource;

// Plays the audio manager's playlists on its object, cross-fading from song to song on the unscaled
// clock. Needs the world's AudioManager, which drives it each frame.
class PlaylistController : public Component {
public:
    std::string startPlaylistName;  // started when the controller starts; none when empty
    float playlistVolume = 1.0f;    // the controller's own level; FadeToVolume moves it
    AudioMixerGroupRef outputAudioMixerGroup;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("startPlaylistName", &PlaylistController::startPlaylistName);
        f.Field("playlistVolume", &PlaylistController::playlistVolume);
        f.Field("outputAudioMixerGroup", &PlaylistController::outputAudioMixerGroup);
    }

    // Switches to the playlist and plays its first song, cross-fading from what plays.
    bool StartPlaylist(std::string_view playlist);
    // Switches to the playlist; without playFirstSong what plays goes on, and the playlist's first
    // song follows it.
    bool ChangePlaylist(std::string_view playlist, bool playFirstSong = true);
    void PlayNextSong();
    void PlayRandomSong();
    bool PlaySong(std::string_view song);
    void FadeToVolume(float volume, float seconds);
    // Stops every song at once.
    void Stop();
    void Pause();
    void UnPause();
    void Mute() { muted_ = true; }
    void Unmute() { muted_ = false; }

    // The current song (not one fading out) has that name and is sounding.
    bool IsSongPlaying(std::string_view song) const;
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    bool isMuted() const { return muted_; }
    std::string_view currentSongName() const;
    std::string_view currentPlaylistName() const;

    Event<std::string_view> OnSongChanged;    // a different song became the current one
    Event<std::string_view> OnSongStarted;    // a song began
    Event<std::string_view> OnSongEnded;      // a song fell silent: it finished, faded out or was stopped
    Event<std::string_view> OnPlaylistEnded;  // the last song of a playlist that does not loop ended

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioManager;

    // One of the two sources songs alternate on, so one can fade out while the next fades in.
    struct Deck {
        Ref<AudioSource> source;
        AssetRef<Playlist> playlist;
        int song = -1;  // index in the playlist, -1 when silent
        float level = 1.0f;
        Audio::Fade fade;
        bool fadingOut = false;
    };

    void Tick(float dt, const AudioManager& manager);
    void ApplyPause();
    void ApplyVolumes();
    bool StartSong(int song);
    void EndDeck(Deck& deck);
    void BuildOrder();
    int NextSong();
    const PlaylistSong* SongOf(const Deck& deck) const;
    AudioManager* Manager(const char* action) const;

    Deck decks_[2];
    int current_ = -1;                // deck of the current song, -1 when none
    AssetRef<Playlist> playlist_;     // the active playlist
    std::vector<int> order_;          // play order of its songs
    size_t orderPosition_ = kNoSong;  // position of the current song in order_
    static constexpr size_t kNoSong = static_cast<size_t>(-1);
    Audio::Fade volumeFade_;
    AudioManager* manager_ = nullptr;
    bool paused_ = false;
    bool muted_ = false;
};

}  // namespace Zundrel::Engine
