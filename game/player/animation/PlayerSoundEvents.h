/*
 * Keeps the sound names and noise settings behind the player's steps, together with the last floor
 * seen, and offers its step handlers to animations by name. Names and settings come from data
 * through DeclareFields, and the services through DeclareInjections. The floor detector is the
 * source for the floor state that the step sounds depend on, so it has to be set in data along
 * with the names.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "foundation/interface/ISettings.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/player/movement/FloorDetector.h"
#include "game/world/interface/INoiseManager.h"

namespace Zundrel::Game::Player {

// Footstep, crawl and climb sounds chosen by the floor under the feet, and the step noise the enemies
// hear. The body animations call OnStep, OnCrawlStep, OnClimbStep and PlaySound by name.
class PlayerSoundEvents final : public Engine::Component, public Engine::MethodTarget<PlayerSoundEvents> {
public:
    using NoiseIntensity = Environment::Noise::NoiseIntensity;

    std::string lastColliderName;
    std::string lastSurface;
    Engine::Ref<FloorDetector> floorDetector;
    std::string climbStepName;
    // Step noise is off unless data or code turns it on; the intensity below has its own default,
    // so setting only the intensity leaves this switch false.
    bool doNoiseOnStep = false;
    NoiseIntensity stepNoiseIntensity = NoiseIntensity::Weak;
    std::string carpetStep = "PlayerCarpetStep";
    std::string cementStep = "PlayerCementStep";
    std::string tileStep = "PlayerTileStep";
    std::string metalStep = "PlayerMetalStep";
    std::string trashStep = "PlayerTrashStep";
    std::string crouchMetalStep = "PlayerMetalCrawl";
    std::string crouchNormalStep = "PlayerNormalCrawl";
    std::string crouchTrashStep = "PlayerTrashCrawl";

    template <class F>
    static void DeclareFields(F& f) {
        // The strings are the keys used in data, so a member can be renamed freely but a key
        // cannot change without the data. The last floor values are left out because they are
        // run-time state.
        f.Field("floorDetector", &PlayerSoundEvents::floorDetector);
        f.Field("climbStepName", &PlayerSoundEvents::climbStepName);
        f.Field("doNoiseOnStep", &PlayerSoundEvents::doNoiseOnStep);
        f.Field("stepNoiseIntensity", &PlayerSoundEvents::stepNoiseIntensity);
        f.Field("carpetStep", &PlayerSoundEvents::carpetStep);
        f.Field("cementStep", &PlayerSoundEvents::cementStep);
        f.Field("tileStep", &PlayerSoundEvents::tileStep);
        f.Field("metalStep", &PlayerSoundEvents::metalStep);
        f.Field("trashStep", &PlayerSoundEvents::trashStep);
        f.Field("crouchMetalStep", &PlayerSoundEvents::crouchMetalStep);
        f.Field("crouchNormalStep", &PlayerSoundEvents::crouchNormalStep);
        f.Field("crouchTrashStep", &PlayerSoundEvents::crouchTrashStep);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.InjectOptional(&PlayerSoundEvents::audioProvider);
        f.InjectOptional(&PlayerSoundEvents::noiseManager);
        f.Inject(&PlayerSoundEvents::settings);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        // Animations find these handlers by string, so each name must match the one in the
        // animation data. DoNoise and UpdateFloorTag are not registered and can be reached only
        // from code.
        m.Add("OnStep", &PlayerSoundEvents::OnStep);
        m.Add("OnCrawlStep", &PlayerSoundEvents::OnCrawlStep);
        m.Add("OnClimbStep", &PlayerSoundEvents::OnClimbStep);
        m.Add("PlaySound", &PlayerSoundEvents::PlaySound);
    }

    void Start() override;
    void OnDestroy() override;

    NoiseIntensity StepNoiseIntensity() const { return stepNoiseIntensity; }
    // Overwrites the same field that data fills, so the loaded value is gone after the first call.
    void SetStepNoiseIntensity(NoiseIntensity value) { stepNoiseIntensity = value; }

    void OnStep();
    void OnCrawlStep();
    void OnClimbStep();
    void PlaySound(std::string_view soundName);
    void DoNoise(NoiseIntensity intensity);
    void UpdateFloorTag(const std::string& tag);

    // Registered as optional, as is noiseManager, so either may stay null and needs a test before
    // use.
    Audio::IAudioProvider* audioProvider = nullptr;             // injected
    Environment::Noise::INoiseManager* noiseManager = nullptr;  // injected when bound
    Zundrel::Data::ISettings* settings = nullptr;               // injected

private:
    void Play(const std::string& soundName);

    // Separate from the public floorDetector, so reassigning that field does not change which
    // detector is remembered here.
    Engine::Ref<FloorDetector> subscribed_;
};

}  // namespace Zundrel::Game::Player
