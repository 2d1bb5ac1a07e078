#pragma once

#include <vector>

#include "engine/audio/Playlist.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// Everything the audio manager knows by name, as one data asset.
class AudioManagerSettings : public Asset {
public:
    std::vector<AssetRef<SoundGroup>> groups;
    std::vector<SoundBusSettings> buses;
    std::vector<AssetRef<Playlist>> playlists;
    float masterVolume = 1.0f;          // every sound group
    float playlistMasterVolume = 1.0f;  // every playlist

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("groups", &AudioManagerSettings::groups);
        f.Field("buses", &AudioManagerSettings::buses);
        f.Field("playlists", &AudioManagerSettings::playlists);
        f.Field("masterVolume", &AudioManagerSettings::masterVolume);
        f.Field("playlistMasterVolume", &AudioManagerSettings::playlistMasterVolume);
    }
};

}  // namespace Zundrel::Engine
