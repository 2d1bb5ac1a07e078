/*
 * Ties the audio component and asset classes to the text names under which the type registry knows
 * them. Components and assets go in through separate registry calls, so a new audio type has to be
 * added to the matching half. Nothing is kept here; the registry passed in holds the whole result.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioLowPassFilter.h"
#include "engine/audio/AudioManagerSettings.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioReverbZone.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Playlist.h"
#include "engine/audio/PlaylistController.h"
#include "engine/audio/SoundGroup.h"
#include "engine/core/TypeRegistry.h"

namespace Zundrel::Engine {

void RegisterAudioTypes(TypeRegistry& registry) {
    registry.RegisterComponent<AudioSource>("AudioSource");
    registry.RegisterComponent<AudioListener>("AudioListener");
    registry.RegisterComponent<AudioReverbZone>("AudioReverbZone");
    registry.RegisterComponent<AudioLowPassFilter>("AudioLowPassFilter");
    registry.RegisterComponent<PlaylistController>("PlaylistController");
    registry.RegisterAsset<AudioClip>("AudioClip");
    // The registered name differs from the class: AudioMixerAsset is the asset, while AudioMixer
    // is the live mixer made from it.
    registry.RegisterAsset<AudioMixerAsset>("AudioMixer");
    registry.RegisterAsset<SoundGroup>("SoundGroup");
    registry.RegisterAsset<Playlist>("Playlist");
    registry.RegisterAsset<AudioManagerSettings>("AudioManagerSettings");
}

}  // namespace Zundrel::Engine
