#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/physics/PhysicsQueries.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "foundation/interface/ILocalizationService.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IRechargable.h"
#include "game/interaction/interface/IShootable.h"
#include "game/interaction/reactions/buttons/ActionButtons.h"
#include "game/interaction/reactions/buttons/RewardedVideoButtons.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Zundrel::Game::Player {
class IPlayer;
}

namespace Zundrel::Game::Interaction::Weapons {

// A weapon the player carries: the item's action button fires it and shows its bullets, its
// rewarded-video button refills it. A shot is refused in front of a wall and within the shot interval,
// aimed by a ray from the camera and performed by the kind.
class Gun : public Engine::Component, public IShootable, public IRechargable {
public:
    // The ray that aims a shot reaches this far.
    static constexpr float kAimDistance = 60.0f;

    std::string shootAudioName;
    // Achieved on every recharge, failed when the gun runs empty.
    std::string rechargedEventName;
    // Kept achieved while the gun holds fewer than 2 bullets.
    std::string canBeFilledEventName;
    // Follow the gun while it is loaded.
    std::string rechargedSoundName;
    std::string rechargedSoundSparksName;
    // Free distance needed in front of the camera to shoot.
    float distanceToWall = 0.5f;
    // Localisation key of the message shown when that distance is blocked.
    std::string cantShootHereText;
    uint32_t layersToCheckCanShoot = 0;
    Engine::Ref<ShowRewardedVideoButtonOnGrabDrop> rewardedVideoEvent;
    Engine::Ref<ShowActionButtonOnGrabDrop> actionEvent;
    int bulletStartAmount = 1;
    bool rechargeOnStart = true;
    // A full load; the upper bound after a shot.
    int rechargeBulletAmount = 3;
    // Minimum seconds between shots, on the clock since start-up (it runs on during a pause).
    float timeBetweenBullets = 0.0f;
    // The player's shooting trigger; empty for none.
    std::string animatorTriggerName;

    Audio::IAudioProvider* audioProvider = nullptr;                                // injected
    Player::IPlayer* player = nullptr;                                             // injected
    Localization::ILocalizationService* localizationService = nullptr;             // injected
    Views::ICanvasRoot* canvasRoot = nullptr;                                      // injected
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("shootAudioName", &Gun::shootAudioName);
        f.Field("rechargedEventName", &Gun::rechargedEventName);
        f.Field("canBeFilledEventName", &Gun::canBeFilledEventName);
        f.Field("rechargedSoundName", &Gun::rechargedSoundName);
        f.Field("rechargedSoundSparksName", &Gun::rechargedSoundSparksName);
        f.Field("distanceToWall", &Gun::distanceToWall);
        f.Field("cantShootHereText", &Gun::cantShootHereText);
        f.Field("layersToCheckCanShoot", &Gun::layersToCheckCanShoot);
        f.Field("rewardedVideoEvent", &Gun::rewardedVideoEvent);
        f.Field("actionEvent", &Gun::actionEvent);
        f.Field("bulletStartAmount", &Gun::bulletStartAmount);
        f.Field("rechargeOnStart", &Gun::rechargeOnStart);
        f.Field("rechargeBulletAmount", &Gun::rechargeBulletAmount);
        f.Field("timeBetweenBullets", &Gun::timeBetweenBullets);
        f.Field("animatorTriggerName", &Gun::animatorTriggerName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&Gun::audioProvider);
        f.Inject(&Gun::player);
        f.Inject(&Gun::localizationService);
        f.Inject(&Gun::canvasRoot);
        f.Inject(&Gun::checkableEventsProvider);
    }

    int Bullets() const override { return bullets_; }
    // Stores the count, writes it on the action button and keeps the can-be-filled event in step.
    void SetBullets(int value) override;
    Engine::Event<>& OnShoot() override { return onShoot_; }
    void Shoot() override;

    void Empty() override;
    void Recharge() override;
    void Recharge(int amount) override;
    void Recharge(std::shared_ptr<const Engine::Template> prefab, int amount) override;
    void AddAmmo(int amount) override;
    Engine::Event<>& CanBeFilled() override { return canBeFilled_; }

    // Follows its item and its two buttons.
    void Awake() override;
    // Loads the start amount.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnRechargeWithVideo();
    virtual void OnTakeItem();
    virtual void OnDropItem() {}

protected:
    // Performs the shot at what the aiming ray hit.
    virtual void DoShoot(const Engine::RaycastHit& hit) = 0;
    // Seconds since start-up: monotonic, and still running while the game is paused.
    double Now() const;

private:
    bool CanShoot();
    void EmptyCheck();
    void RechargeEffects();
    void UpdateGrabDropReactions();
    void ShowBulletsOnButton();
    void PlayRechargeSounds();
    void StopRechargeSounds();
    void AchieveEvent(const std::string& name);
    void FailEvent(const std::string& name);

    int bullets_ = 0;
    double previousShootTime_ = 0.0;  // the last performed shot
    Engine::Event<> onShoot_;
    Engine::Event<> canBeFilled_;
    Engine::InterfaceRef<IGrabbable> grabbable_;  // the item this gun belongs to
    Engine::EventHandle grabHandle_, dropHandle_, videoHandle_, actionHandle_;
};

}  // namespace Zundrel::Game::Interaction::Weapons
