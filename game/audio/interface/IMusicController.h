#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::Game::Audio {

// The game's music as playlists: the menu playlist, the ambient pieces and the chase music. The pause
// screen fades the music and moves it to its filtered mix; the game loop starts and stops playlists.
class IMusicController {
public:
    virtual ~IMusicController() = default;

    // Starts the named playlist, then raises OnPlayMusic.
    virtual void StartPlaylist(const std::string& musicName) = 0;
    // Switches to the playlist unless a song of that name plays; then fades to volume 1 over 2 s.
    virtual void ChangeMusic(const std::string& musicName) = 0;
    // The same, playing a random song of the playlist.
    virtual void ChangeMusicPlayRandom(const std::string& musicName) = 0;
    // Fades the playlist to vol over fadeTime seconds.
    virtual void FadeCurrentMusic(float vol, float fadeTime) = 0;
    // Stops the playlist, then raises OnStopMusic.
    virtual void StopMusic() = 0;
    // Moves the mixer to the paused (filtered) snapshot over fadeTime seconds.
    virtual void FilterCurrentMusic(float fadeTime) = 0;
    // Moves it back to the unpaused snapshot.
    virtual void UnFilterCurrentMusic(float fadeTime) = 0;
    // Add and remove handlers here.
    virtual Engine::Event<>& OnStopMusic() = 0;
    virtual Engine::Event<>& OnPlayMusic() = 0;
};

}  // namespace Zundrel::Game::Audio
