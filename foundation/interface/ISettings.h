#pragma once

#include <string>

#include "engine/events/Event.h"
#include "foundation/interface/DifficultyMode.h"

namespace Zundrel::Data {

// The player's settings and a few per-game values shared across the game (lives, difficulty, radar
// switches, playing flag), held in memory only. Writes just store: the screens that change a value also
// save it under its key (SettingsKeys.h). The one notification is OnUpdateTransparency, raised by
// UpdateTransparency, so whoever changes the transparency calls it afterwards.
class ISettings {
public:
    virtual ~ISettings() = default;

    // Look sensitivity of the player camera.
    virtual float SensivityValue() const = 0;
    virtual void SetSensivityValue(float value) = 0;
    virtual bool InvertY() const = 0;
    virtual void SetInvertY(bool value) = 0;
    // Volumes, 0..1.
    virtual float Music() const = 0;
    virtual void SetMusic(float value) = 0;
    virtual float Sound() const = 0;
    virtual void SetSound(float value) = 0;
    // The difficulty of the current or next game.
    virtual Data::DifficultyMode DifficultyMode() const = 0;
    virtual void SetDifficultyMode(Data::DifficultyMode value) = 0;
    // The tutorial is to be played.
    virtual bool Tutorial() const = 0;
    virtual void SetTutorial(bool value) = 0;
    virtual bool SkipIntro() const = 0;
    virtual void SetSkipIntro(bool value) = 0;
    virtual bool InteractionPreview() const = 0;
    virtual void SetInteractionPreview(bool value) = 0;
    // The game's own language id (see ILocalizationService::SetLanguage).
    virtual int Language() const = 0;
    virtual void SetLanguage(int value) = 0;
    // Lives a game starts with.
    virtual int GameLifes() const = 0;
    virtual void SetGameLifes(int value) = 0;
    // Taser charges the player starts the next game with.
    virtual int StartTraps() const = 0;
    virtual void SetStartTraps(int value) = 0;
    // Lives left in the current game.
    virtual int CurrentGameLifes() const = 0;
    virtual void SetCurrentGameLifes(int value) = 0;
    virtual bool Darker() const = 0;
    virtual void SetDarker(bool value) = 0;
    virtual const std::string& PlayerName() const = 0;
    virtual void SetPlayerName(std::string value) = 0;
    // See-through amount of the on-screen controls, 0..1; they show an alpha of 1 minus this.
    virtual float Transparency() const = 0;
    virtual void SetTransparency(float value) = 0;
    // Scale of the on-screen movement joystick.
    virtual float JoystickSize() const = 0;
    virtual void SetJoystickSize(float value) = 0;
    virtual bool Subtitles() const = 0;
    virtual void SetSubtitles(bool value) = 0;
    // Quality preset 0, 1 or 2; applied by UpdateQuality.
    virtual int GraphicsQuality() const = 0;
    virtual void SetGraphicsQuality(int value) = 0;
    // Store the switch; nothing is notified.
    virtual void UpdateVibration(bool value) = 0;
    virtual void UpdateControlHints(bool value) = 0;
    virtual bool TrapSkinSelected() const = 0;
    virtual void SetTrapSkinSelected(bool value) = 0;
    virtual bool TrapSkinUnlocked() const = 0;
    virtual void SetTrapSkinUnlocked(bool value) = 0;
    virtual bool Vibration() const = 0;
    virtual void SetVibration(bool value) = 0;
    virtual bool ControlHints() const = 0;
    virtual void SetControlHints(bool value) = 0;
    // A game is running.
    virtual bool IsPlaying() const = 0;
    virtual void SetIsPlaying(bool value) = 0;
    // Add and remove transparency handlers here.
    virtual Engine::Event<>& OnUpdateTransparency() = 0;
    virtual void UpdateTransparency() = 0;
    // Radar hints; not persisted.
    virtual bool RadarEnable() const = 0;
    virtual void SetRadarEnable(bool value) = 0;
    virtual bool AdvancedRadarEnable() const = 0;
    virtual void SetAdvancedRadarEnable(bool value) = 0;
    // View distance: the far clip plane of the player camera.
    virtual float CameraDistanceView() const = 0;
    virtual void SetCameraDistanceView(float value) = 0;
    // Applies GraphicsQuality to the engine's quality level and frame rate; other values change nothing.
    virtual void UpdateQuality() = 0;
};

}  // namespace Zundrel::Data
