/*
 * Holds the player's settings in memory and passes on the few that act outside the model. Setters
 * just store their value, except SetCurrentGameLifes, which also traces a change. Storing a
 * graphics preset or a transparency has no outside effect until UpdateQuality or
 * UpdateTransparency is called. VornSettings replaces only the preset table and shares the values
 * and ApplyQuality with its base.
 */
#pragma once

#include <string>

#include "engine/events/Event.h"
#include "foundation/interface/ISettings.h"

namespace Zundrel::Engine {
// Declarations are enough here because this header uses both types only through pointers and
// references.
class Container;
struct AppSettings;
}  // namespace Zundrel::Engine

namespace Zundrel::Data {

// The settings model: plain values with their construction defaults. UpdateQuality writes the engine's
// quality level and frame rate (the world's AppSettings, reached through the container that makes it).
class Settings : public ISettings {
public:
    // Leaves app_ null: the values work at once, but UpdateQuality can only log a warning for a
    // known preset until Inject has run.
    Settings() = default;
    // For code that has the engine's settings at hand instead of a container.
    explicit Settings(Engine::AppSettings& app) : app_(&app) {}

    // Keeps a pointer into the container's world, so that world must outlive later UpdateQuality
    // calls. The container must not be null. A second call replaces the first world's settings.
    void Inject(Engine::Container* container);

    float SensivityValue() const override { return sensivityValue; }
    // Nothing is clamped here or in the other setters: SetMusic(1.5f) makes Music() return 1.5.
    // Ranges are up to the caller.
    void SetSensivityValue(float value) override { sensivityValue = value; }
    bool InvertY() const override { return invertY; }
    void SetInvertY(bool value) override { invertY = value; }
    float Music() const override { return music; }
    void SetMusic(float value) override { music = value; }
    float Sound() const override { return sound; }
    void SetSound(float value) override { sound = value; }
    // The enum is written with its namespace because this method has the same name and hides it
    // inside the class.
    Data::DifficultyMode DifficultyMode() const override { return difficultyMode; }
    void SetDifficultyMode(Data::DifficultyMode value) override { difficultyMode = value; }
    bool Tutorial() const override { return tutorial; }
    void SetTutorial(bool value) override { tutorial = value; }
    bool SkipIntro() const override { return skipIntro; }
    void SetSkipIntro(bool value) override { skipIntro = value; }
    bool InteractionPreview() const override { return interactionPreview; }
    void SetInteractionPreview(bool value) override { interactionPreview = value; }
    int Language() const override { return language; }
    void SetLanguage(int value) override { language = value; }
    // Separate from CurrentGameLifes: setting either one leaves the other as it was.
    int GameLifes() const override { return gameLifes; }
    void SetGameLifes(int value) override { gameLifes = value; }
    int StartTraps() const override { return startTraps; }
    void SetStartTraps(int value) override { startTraps = value; }
    int CurrentGameLifes() const override { return currentGameLifes; }
    void SetCurrentGameLifes(int value) override;
    bool Darker() const override { return darker; }
    void SetDarker(bool value) override { darker = value; }
    // Returns a reference to the member, so the text seen through it changes with the next
    // SetPlayerName and is gone with this object. Copy it to keep it.
    const std::string& PlayerName() const override { return playerName; }
    // Taken by value and moved, so a temporary string is handed over without copying its text.
    void SetPlayerName(std::string value) override { playerName = std::move(value); }
    float Transparency() const override { return transparency; }
    // Raises no event; call UpdateTransparency afterwards to tell listeners.
    void SetTransparency(float value) override { transparency = value; }
    float JoystickSize() const override { return joystickSize; }
    void SetJoystickSize(float value) override { joystickSize = value; }
    bool Subtitles() const override { return subtitles; }
    void SetSubtitles(bool value) override { subtitles = value; }
    int GraphicsQuality() const override { return graphicsQuality; }
    // Stores the preset only, even one outside 0 to 2. The engine changes when UpdateQuality is
    // next called.
    void SetGraphicsQuality(int value) override { graphicsQuality = value; }
    // Same effect as SetVibration: the flag is stored and nobody is notified.
    void UpdateVibration(bool value) override { vibration = value; }
    void UpdateControlHints(bool value) override { controlHints = value; }
    bool TrapSkinSelected() const override { return trapSkinSelected; }
    void SetTrapSkinSelected(bool value) override { trapSkinSelected = value; }
    bool TrapSkinUnlocked() const override { return trapSkinUnlocked; }
    void SetTrapSkinUnlocked(bool value) override { trapSkinUnlocked = value; }
    bool Vibration() const override { return vibration; }
    void SetVibration(bool value) override { vibration = value; }
    bool ControlHints() const override { return controlHints; }
    void SetControlHints(bool value) override { controlHints = value; }
    bool IsPlaying() const override { return isPlaying; }
    void SetIsPlaying(bool value) override { isPlaying = value; }
    Engine::Event<>& OnUpdateTransparency() override { return onUpdateTransparency; }
    // The event carries no value, so listeners have to read Transparency() themselves, and the new
    // value must be set before this call.
    void UpdateTransparency() override { onUpdateTransparency.Invoke(); }
    bool RadarEnable() const override { return radarEnable; }
    // Independent of the advanced radar flag: switching one on or off does not touch the other.
    void SetRadarEnable(bool value) override { radarEnable = value; }
    bool AdvancedRadarEnable() const override { return advancedRadarEnable; }
    void SetAdvancedRadarEnable(bool value) override { advancedRadarEnable = value; }
    float CameraDistanceView() const override { return cameraDistanceView; }
    void SetCameraDistanceView(float value) override { cameraDistanceView = value; }

    // Preset 0: level 0 at 60 fps; 1: level 1 at 60 fps; 2: level 0 at 30 fps.
    void UpdateQuality() override;

protected:
    // Sets the engine's quality level and target frame rate; logged when there is no engine to set.
    void ApplyQuality(int qualityLevel, int targetFrameRate);

private:
    // These members are private, so a derived class reads them through the getters, as
    // VornSettings does with GraphicsQuality(). The initial 0 is not applied to the engine until
    // UpdateQuality runs.
    int graphicsQuality = 0;
    float music = 0.5f;
    bool subtitles = true;
    float sound = 0.5f;
    bool invertY = false;
    bool tutorial = false;
    bool skipIntro = false;
    bool interactionPreview = true;
    bool vibration = true;
    bool controlHints = true;
    int language = 0;
    int gameLifes = 3;
    // Starts at 0, not at gameLifes, so a first SetCurrentGameLifes(3) is traced as a change from
    // 0 to 3.
    int currentGameLifes = 0;
    int startTraps = 0;
    float sensivityValue = 20.0f;
    float joystickSize = 1.0f;
    float transparency = 0.3f;
    bool darker = false;
    bool trapSkinSelected = false;
    bool trapSkinUnlocked = false;
    bool isPlaying = false;
    float cameraDistanceView = 60.0f;
    std::string playerName;
    Data::DifficultyMode difficultyMode = Data::DifficultyMode::Ghost;
    bool radarEnable = false;
    bool advancedRadarEnable = false;
    Engine::Event<> onUpdateTransparency;

    // Not owned and never deleted here.
    Engine::AppSettings* app_ = nullptr;  // the world's engine settings; null until injected
};

// The game's settings model, with its own quality presets.
class VornSettings final : public Settings {
public:
    using Settings::Settings;

    // Preset 0: level 0 at 30 fps; 1: level 1 at 60 fps; 2: level 2 at 90 fps.
    void UpdateQuality() override;
};

}  // namespace Zundrel::Data
