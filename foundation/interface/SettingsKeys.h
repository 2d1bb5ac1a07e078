#pragma once

#include <string_view>

// Where each persisted setting lives in the preference store. All keys go through the preference-store
// service's prefix except kInitialized, which is read and written in the store directly.
namespace Zundrel::Data::SettingsKeys {

inline constexpr std::string_view kInitialized = "Initialized";  // int, no prefix: 1 once the keys exist
inline constexpr std::string_view kLanguage = "Language";        // int: ISettings::Language
inline constexpr std::string_view kTutorial = "Tutorial";        // bool
inline constexpr std::string_view kInteractionPreview = "InteractionPreview";  // bool
inline constexpr std::string_view kMusic = "Music";                            // float
inline constexpr std::string_view kSound = "Sound";                            // float
inline constexpr std::string_view kDarker = "Darker";                          // bool
inline constexpr std::string_view kSubtitles = "Subtitles";                    // bool
inline constexpr std::string_view kQuality = "Quality";                        // int: GraphicsQuality
inline constexpr std::string_view kSensitivity = "Sensitivity";                // float: SensivityValue
inline constexpr std::string_view kTransparency = "Transparency";              // float
inline constexpr std::string_view kVibration = "Vibration";                    // bool
inline constexpr std::string_view kSkipIntro = "SkipIntro";                    // bool
inline constexpr std::string_view kTrapSkinUnlocked = "TrapSkinUnlocked";      // bool
inline constexpr std::string_view kSkinActivated = "SkinActivated";            // bool: TrapSkinSelected
inline constexpr std::string_view kFlares = "Flares";                          // bool: flares allowed
inline constexpr std::string_view kCameraDistanceView = "CameraDistanceView";  // float
inline constexpr std::string_view kControlsHints = "ControlsHints";            // bool: ControlHints

// A fresh install stores this quality although a new model holds 0.
inline constexpr int kFirstRunQuality = 1;
// A fresh install stores this view distance when the model's is 0.
inline constexpr float kFirstRunCameraDistanceWhenZero = 80.0f;
// A stored view distance below this is kept in the model but not given to the camera.
inline constexpr float kMinAppliedCameraDistance = 20.0f;

}  // namespace Zundrel::Data::SettingsKeys
