/*
 * Plays a playlist's songs on two audio sources in turn, so that one can fade out while the next
 * fades in. The public calls pick a song through the play order and hand it to StartSong, which
 * takes the other deck and sets the old one fading; EndDeck empties a deck. Each Tick moves the
 * fades, ends finished songs, starts the next one early enough to overlap and writes the volumes
 * last. Event handlers run in the middle of these steps and may call back into the controller.
 */
#include "engine/audio/PlaylistController.h"

#include <cmath>
#include <numeric>
#include <string>
#include <utility>

#include "engine/audio/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace Zundrel::Engine {

// Both sources are made here and reused for every song. playOnAwake is off because StartSong alone
// decides when they sound.
void PlaylistController::Awake() {
    for (Deck& deck : decks_) {
        AudioSource& source = gameObject().AddComponent<AudioSource>();
        source.playOnAwake = false;
        deck.source = &source;
    }
}

void PlaylistController::Start() {
    if (!startPlaylistName.empty()) {
        StartPlaylist(startPlaylistName);
    }
}

void PlaylistController::OnEnable() {
    manager_ = world().Get<AudioManager>();
    if (manager_ != nullptr) {
        manager_->AddController(*this);
    } else {
        Log::Warning("PlaylistController on '" + gameObject().name +
                     "': the world has no audio manager; it will play nothing");
    }
}

// Songs are stopped while manager_ is still set, so OnSongEnded handlers run with the manager in
// reach.
void PlaylistController::OnDisable() {
    Stop();
    if (manager_ != nullptr) {
        manager_->RemoveController(*this);
        manager_ = nullptr;
    }
}

AudioManager* PlaylistController::Manager(const char* action) const {
    if (manager_ == nullptr) {
        Log::Warning("PlaylistController on '" + gameObject().name + "' cannot " + action +
                     ": it is disabled or the world has no audio manager");
    }
    return manager_;
}

// A missing or empty playlist is refused before anything changes, so the old playlist and its song
// go on. Past these checks playlist_ has at least one song, which order_[0] and PlayRandomSong
// rely on.
bool PlaylistController::ChangePlaylist(std::string_view playlist, bool playFirstSong) {
    AudioManager* manager = Manager("change playlist");
    if (manager == nullptr) {
        return false;
    }
    AssetRef<Playlist> found = manager->FindPlaylist(playlist);
    if (found == nullptr) {
        Log::Warning("PlaylistController on '" + gameObject().name + "': no playlist named '" +
                     std::string(playlist) + "'");
        return false;
    }
    if (found->songs.empty()) {
        Log::Warning("PlaylistController on '" + gameObject().name + "': playlist '" + found->name +
                     "' has no songs");
        return false;
    }
    playlist_ = std::move(found);
    BuildOrder();
    // With no position yet, NextSong answers with the first entry of the new order, whether it is
    // asked by PlayNextSong or when the current song runs out.
    orderPosition_ = kNoSong;
    if (!playFirstSong) {
        return true;
    }
    orderPosition_ = 0;
    return StartSong(order_[0]);
}

bool PlaylistController::StartPlaylist(std::string_view playlist) {
    return ChangePlaylist(playlist, true);
}

// Fills order_ with the song indices 0 to count - 1, then shuffles them by swapping each entry,
// from the last down, with one at or before it. Every song thus stays in the order exactly once.
void PlaylistController::BuildOrder() {
    const int count = static_cast<int>(playlist_->songs.size());
    order_.resize(static_cast<size_t>(count));
    std::iota(order_.begin(), order_.end(), 0);
    if (playlist_->shuffle) {
        for (int i = count - 1; i > 0; --i) {
            std::swap(order_[static_cast<size_t>(i)], order_[static_cast<size_t>(Random::Range(0, i + 1))]);
        }
    }
}

// Moves orderPosition_ on and returns the song index there, or -1 with the position unchanged when
// nothing follows. With three songs and position 2, next becomes 3: a looping playlist builds a
// new order and returns to position 0, any other gives -1. A fresh shuffle may begin with the song
// that just ended.
int PlaylistController::NextSong() {
    if (playlist_ == nullptr || order_.empty()) {
        return -1;
    }
    size_t next = orderPosition_ == kNoSong ? 0 : orderPosition_ + 1;
    if (next >= order_.size()) {
        if (!playlist_->loopPlaylist) {
            return -1;
        }
        BuildOrder();
        next = 0;
    }
    orderPosition_ = next;
    return order_[next];
}

void PlaylistController::PlayNextSong() {
    if (Manager("play the next song") == nullptr) {
        return;
    }
    if (playlist_ == nullptr) {
        Log::Warning("PlaylistController on '" + gameObject().name + "': no playlist to play a song of");
        return;
    }
    const int song = NextSong();
    if (song < 0) {
        Log::Info("PlaylistController on '" + gameObject().name + "': playlist '" + playlist_->name +
                  "' has no song after the last");
        return;
    }
    StartSong(song);
}

void PlaylistController::PlayRandomSong() {
    if (Manager("play a random song") == nullptr) {
        return;
    }
    if (playlist_ == nullptr) {
        Log::Warning("PlaylistController on '" + gameObject().name + "': no playlist to play a song of");
        return;
    }
    const int song = Random::Range(0, static_cast<int>(playlist_->songs.size()));
    // The position follows the picked song, so the play order continues from there. The pick may
    // be the song already playing.
    for (size_t i = 0; i < order_.size(); ++i) {
        if (order_[i] == song) {
            orderPosition_ = i;
        }
    }
    StartSong(song);
}

// Looks only in the active playlist, by displayed name; when two songs share a name, the first one
// in the playlist wins.
bool PlaylistController::PlaySong(std::string_view song) {
    if (Manager("play a song") == nullptr) {
        return false;
    }
    if (playlist_ != nullptr) {
        for (size_t i = 0; i < playlist_->songs.size(); ++i) {
            if (playlist_->songs[i].displayName() == song) {
                for (size_t k = 0; k < order_.size(); ++k) {
                    if (order_[k] == static_cast<int>(i)) {
                        orderPosition_ = k;
                    }
                }
                return StartSong(static_cast<int>(i));
            }
        }
    }
    Log::Warning("PlaylistController on '" + gameObject().name + "': playlist '" +
                 std::string(currentPlaylistName()) + "' has no song '" + std::string(song) + "'");
    return false;
}

// Uses the deck's own playlist, not playlist_, because a song still sounding may belong to the
// playlist that was active before a change.
const PlaylistSong* PlaylistController::SongOf(const Deck& deck) const {
    return deck.song >= 0 && deck.playlist != nullptr ? &deck.playlist->songs[static_cast<size_t>(deck.song)]
                                                      : nullptr;
}

// Puts the song on the deck that is not current and makes it current; deck 0 is taken when there
// is none. A song without a clip is refused before any deck is touched, so what plays goes on.
bool PlaylistController::StartSong(int song) {
    const PlaylistSong& next = playlist_->songs[static_cast<size_t>(song)];
    if (next.clip == nullptr) {
        Log::Warning("PlaylistController on '" + gameObject().name + "': playlist '" + playlist_->name +
                     "' song " + std::to_string(song) + " has no clip");
        return false;
    }
    Deck* previous = current_ >= 0 && decks_[current_].song >= 0 ? &decks_[current_] : nullptr;
    // Compared before the old deck can be ended below, since EndDeck clears the song this reads.
    const bool changed = previous == nullptr || SongOf(*previous)->displayName() != next.displayName();
    const float fadeTime = std::max(0.0f, playlist_->crossFadeTime);
    // Chosen before the old deck can be ended, because EndDeck resets current_ to -1.
    const int target = current_ == 0 ? 1 : 0;
    Deck& deck = decks_[target];
    if (deck.song >= 0) {
        EndDeck(deck);  // still fading out from an earlier change: it goes now
    }
    if (previous != nullptr) {
        if (fadeTime > 0.0f) {
            previous->fadingOut = true;
            // Fades from the level reached so far, so a song interrupted halfway through its
            // fade-in goes from 0.5 to 0 without a jump.
            previous->level = previous->fade.Start(previous->level, 0.0f, fadeTime);
        } else {
            EndDeck(*previous);
        }
    }
    AudioSource* source = deck.source.Get();
    if (source == nullptr) {
        Log::Warning("PlaylistController on '" + gameObject().name + "': its audio source was destroyed");
        current_ = -1;
        return false;
    }
    deck.playlist = playlist_;
    deck.song = song;
    deck.fadingOut = false;
    deck.fade.Cancel();
    // Fades in only against a song that is fading out; after silence, or with no fade time, it
    // starts at full level.
    deck.level = previous != nullptr && fadeTime > 0.0f ? deck.fade.Start(0.0f, 1.0f, fadeTime) : 1.0f;
    source->soundGroup = playlist_->name;
    source->clip = next.clip;
    // Without autoAdvance the source loops, so the song never runs out and Tick does not move on
    // by itself.
    source->loop = playlist_->loopSongs || !playlist_->autoAdvance;
    source->pitch = next.pitch;
    source->spatialBlend = 0.0f;
    source->outputAudioMixerGroup = outputAudioMixerGroup;
    current_ = target;
    // Set before Play so the source does not begin with the volume its last song left behind.
    ApplyVolumes();
    source->Play();
    // A song started while the controller or the manager is paused is held at once.
    ApplyPause();
    // The playlist keeps the name alive through the handlers, whatever they change.
    const AssetRef<Playlist> keep = playlist_;
    if (changed) {
        OnSongChanged.Invoke(next.displayName());
    }
    OnSongStarted.Invoke(next.displayName());
    return true;
}

// Silences the deck and reports its song; an empty deck is left alone, so a repeated call raises
// no second event. The state is cleared before the handlers run, and the local reference keeps the
// playlist, and with it the song's name, alive for them.
void PlaylistController::EndDeck(Deck& deck) {
    if (deck.song < 0) {
        return;
    }
    const AssetRef<Playlist> playlist = std::move(deck.playlist);
    const int song = deck.song;
    deck.song = -1;
    deck.fadingOut = false;
    deck.fade.Cancel();
    if (current_ >= 0 && &decks_[current_] == &deck) {
        current_ = -1;
    }
    if (AudioSource* source = deck.source.Get()) {
        source->Stop();
    }
    OnSongEnded.Invoke(playlist->songs[static_cast<size_t>(song)].displayName());
}

// Returns at once; Tick carries the fade on. With zero seconds the new volume applies immediately.
void PlaylistController::FadeToVolume(float volume, float seconds) {
    playlistVolume = volumeFade_.Start(playlistVolume, volume, seconds);
    ApplyVolumes();
}

void PlaylistController::Stop() {
    // The current song ends first, so its OnSongEnded comes before that of a song still fading
    // out.
    if (current_ >= 0) {
        EndDeck(decks_[current_]);
    }
    for (Deck& deck : decks_) {
        EndDeck(deck);
    }
    current_ = -1;
}

void PlaylistController::Pause() {
    paused_ = true;
    ApplyPause();
}

void PlaylistController::UnPause() {
    paused_ = false;
    ApplyPause();
}

// Either pause is enough to hold the songs, so UnPause has no audible effect while the manager
// still pauses everything.
void PlaylistController::ApplyPause() {
    const bool hold = paused_ || (manager_ != nullptr && manager_->everythingPaused());
    for (Deck& deck : decks_) {
        AudioSource* source = deck.source.Get();
        if (deck.song < 0 || source == nullptr) {
            continue;
        }
        if (hold && !source->isPaused()) {
            source->Pause();
        } else if (!hold && source->isPaused()) {
            source->UnPause();
        }
    }
}

// Multiplies all the levels into each source's volume. Song volume 0.8, fade level 0.5,
// playlistVolume 0.5, master 1 and duck level 0.4 give 0.08. Muting only zeroes the result; the
// song keeps running.
void PlaylistController::ApplyVolumes() {
    const bool silent = muted_ || (manager_ != nullptr && manager_->playlistsMuted());
    float common = silent ? 0.0f : playlistVolume;
    if (manager_ != nullptr) {
        common *= manager_->playlistMasterVolume() * manager_->musicDuckLevel();
    }
    for (Deck& deck : decks_) {
        AudioSource* source = deck.source.Get();
        if (deck.song >= 0 && source != nullptr) {
            source->volume = SongOf(deck)->volume * deck.level * common;
        }
    }
}

bool PlaylistController::IsSongPlaying(std::string_view song) const {
    if (current_ < 0) {
        return false;
    }
    const Deck& deck = decks_[current_];
    const AudioSource* source = deck.source.Get();
    return deck.song >= 0 && source != nullptr && source->hasSound() && SongOf(deck)->displayName() == song;
}

bool PlaylistController::isPlaying() const {
    if (current_ < 0) {
        return false;
    }
    const AudioSource* source = decks_[current_].source.Get();
    return decks_[current_].song >= 0 && source != nullptr && source->isPlaying();
}

std::string_view PlaylistController::currentSongName() const {
    const PlaylistSong* song = current_ >= 0 ? SongOf(decks_[current_]) : nullptr;
    return song != nullptr ? song->displayName() : std::string_view();
}

std::string_view PlaylistController::currentPlaylistName() const {
    return playlist_ != nullptr ? std::string_view(playlist_->name) : std::string_view();
}

void PlaylistController::Tick(float dt, const AudioManager& manager) {
    if (paused_ || manager.everythingPaused()) {
        // Fades and song changes stand still during a pause, but mute and master volume changes
        // still reach the sources.
        ApplyVolumes();
        return;
    }
    if (volumeFade_.active) {
        playlistVolume = volumeFade_.Advance(dt);
    }
    for (Deck& deck : decks_) {
        if (deck.song >= 0 && deck.fade.active) {
            deck.level = deck.fade.Advance(dt);
            // A finished fade-in leaves the song playing; only a finished fade-out ends its deck.
            if (!deck.fade.active && deck.fadingOut) {
                EndDeck(deck);
            }
        }
    }
    // Songs that played to their end.
    for (int i = 0; i < 2; ++i) {
        Deck& deck = decks_[i];
        const AudioSource* source = deck.source.Get();
        // A destroyed source counts as finished, so its song is ended rather than kept as current.
        if (deck.song < 0 || (source != nullptr && source->hasSound())) {
            continue;
        }
        // Noted before EndDeck, which resets current_ and runs handlers that may start another
        // song.
        const bool wasCurrent = current_ == i;
        // Held for OnPlaylistEnded, since a handler may switch playlist_ in the meantime.
        const AssetRef<Playlist> playlist = playlist_;
        EndDeck(deck);
        if (!wasCurrent || current_ >= 0) {
            continue;  // a song fading out, or a handler already moved on
        }
        const int next = NextSong();
        if (next >= 0) {
            StartSong(next);
        } else {
            OnPlaylistEnded.Invoke(playlist->name);
        }
    }
    // The next song starts while the current one still has crossFadeTime to go.
    if (current_ >= 0 && playlist_ != nullptr) {
        Deck& deck = decks_[current_];
        const AudioSource* source = deck.source.Get();
        const PlaylistSong* song = SongOf(deck);
        const float fadeTime = playlist_->crossFadeTime;
        if (source != nullptr && song != nullptr && !deck.fadingOut && !source->loop && fadeTime > 0.0f &&
            song->clip != nullptr) {
            // Pitch changes how fast the clip runs out: at 57 of 60 seconds and pitch 1.5, 2
            // seconds remain, so a crossFadeTime of 2 starts the next song now. The lower bound
            // keeps a zero pitch from dividing by zero.
            const float speed = std::max(std::fabs(source->pitch), 1e-4f);
            const double remaining = (static_cast<double>(song->clip->length) - source->time()) / speed;
            if (remaining <= fadeTime + 1e-4) {
                const size_t position = orderPosition_;
                const int next = NextSong();
                // With nothing to follow, the song plays out in full, and the loop above then
                // raises OnPlaylistEnded.
                if (next >= 0) {
                    StartSong(next);
                } else {
                    orderPosition_ = position;
                }
            }
        }
    }
    ApplyVolumes();
}

}  // namespace Zundrel::Engine
