#pragma once

#include <string>

#include "engine/animation/MethodTarget.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/physics/CharacterController.h"
#include "game/audio/interface/IAudioProvider.h"

namespace Zundrel::Game::Character {

// Footstep and crawl sounds of a character, chosen by the surface tag under it. The steps come from
// animation events ("OnStep", "OnCrawlStep").
class GroundDetector : public Engine::Component,
                       public Engine::MethodTarget<GroundDetector>,
                       public Engine::IControllerColliderHitHandler {
public:
    std::string carpetStep = "RodCarpetStep";
    std::string cementStep = "RodCementStep";
    std::string tileStep = "RodTileStep";
    std::string metalStep = "RodMetalStep";
    std::string trashStep = "TrashStep";
    std::string crouchMetalStep = "RodMetalCrawl";
    std::string crouchNormalStep = "RodNormalCrawl";

    Audio::IAudioProvider* audioProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("carpetStep", &GroundDetector::carpetStep);
        f.Field("cementStep", &GroundDetector::cementStep);
        f.Field("tileStep", &GroundDetector::tileStep);
        f.Field("metalStep", &GroundDetector::metalStep);
        f.Field("trashStep", &GroundDetector::trashStep);
        f.Field("crouchMetalStep", &GroundDetector::crouchMetalStep);
        f.Field("crouchNormalStep", &GroundDetector::crouchNormalStep);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GroundDetector::audioProvider);
    }
    template <class M>
    static void DeclareMethods(M& m) {
        m.Add("OnStep", &GroundDetector::OnStep);
        m.Add("OnCrawlStep", &GroundDetector::OnCrawlStep);
    }

    void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override;

    // Plays the step of the surface below; none on an unknown surface.
    void OnStep();
    // Plays the metal crawl on metal, the normal crawl anywhere else.
    void OnCrawlStep();

    const std::string& LastSurface() const { return lastSurface_; }
    const std::string& LastColliderName() const { return lastColliderName_; }

private:
    void ReadSurfaceBelow();
    void Play(const std::string& soundName);

    std::string lastColliderName_;
    std::string lastSurface_;
};

}  // namespace Zundrel::Game::Character
