#pragma once

namespace Zundrel::Engine {

class TypeRegistry;

// Registers the audio components (AudioSource, AudioListener, AudioReverbZone, AudioLowPassFilter,
// PlaylistController) and assets (AudioClip, AudioMixer, SoundGroup, Playlist, AudioManagerSettings).
void RegisterAudioTypes(TypeRegistry& registry);

}  // namespace Zundrel::Engine
