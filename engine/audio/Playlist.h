#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// One piece of music in a playlist.
struct PlaylistSong {
    AssetRef<AudioClip> clip;
    std::string name;  // the clip's name when empty
    float volume = 1.0f;
    float pitch = 1.0f;

    std::string_view displayName() const {
        return !name.empty() || clip == nullptr ? std::string_view(name) : std::string_view(clip->name);
    }
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("clip", &PlaylistSong::clip);
        f.Field("name", &PlaylistSong::name);
        f.Field("volume", &PlaylistSong::volume);
        f.Field("pitch", &PlaylistSong::pitch);
    }
};

// Music played one song after another, cross-fading between them.
class Playlist : public Asset {
public:
    std::string name;
    std::vector<PlaylistSong> songs;
    float crossFadeTime = 1.0f;  // seconds; also how early the next song starts before one ends
    bool shuffle = false;        // songs in a random order, each once per round
    bool loopPlaylist = true;    // starts over after the last song
    bool autoAdvance = true;     // the next song follows when one ends; otherwise the song repeats
    bool loopSongs = false;      // each song loops until told to change

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("name", &Playlist::name);
        f.Field("songs", &Playlist::songs);
        f.Field("crossFadeTime", &Playlist::crossFadeTime);
        f.Field("shuffle", &Playlist::shuffle);
        f.Field("loopPlaylist", &Playlist::loopPlaylist);
        f.Field("autoAdvance", &Playlist::autoAdvance);
        f.Field("loopSongs", &Playlist::loopSongs);
    }
};

}  // namespace Zundrel::Engine
