/*
 * Runs a gun that is fired from the action button and aimed along the player's camera. Shoot
 * checks for a wall in front, then the pause between shots, then casts the aiming ray and hands
 * the hit to DoShoot. Changes of the count go through SetBullets, which keeps the button text and
 * the can-be-filled event in step; refills that start from empty also achieve the recharged event,
 * play sounds and update the OnGrabDrop reactions. Awake subscribes to the grab, video and button
 * events, and OnDestroy takes those handlers off again.
 */
#include "game/interaction/weapons/Gun.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "engine/physics/Physics.h"
#include "foundation/interface/ICheckableEvent.h"
#include "game/interaction/reactions/ReactionBases.h"
#include "game/interaction/reactions/buttons/ActionButtons.h"
#include "game/interaction/reactions/buttons/RewardedVideoButtons.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"
#include "ui/framework/interface/ViewExtensions.h"
#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Game::Interaction::Weapons {

double Gun::Now() const {
    return world().clock.realtimeSinceStartup;
}

void Gun::Awake() {
    if (auto* grabbable = gameObject().GetComponent<IGrabbable>()) {
        // Kept as a checked reference, because the grabbable may be gone before OnDestroy uses it.
        grabbable_.Reset(grabbable);
        grabHandle_ = grabbable->OnGrab().Add([this] { OnTakeItem(); });
        dropHandle_ = grabbable->OnDrop().Add([this] { OnDropItem(); });
    }
    if (rewardedVideoEvent) {
        videoHandle_ = rewardedVideoEvent->OnRewardedVideoShown.Add([this] { OnRechargeWithVideo(); });
    }
    if (actionEvent) {
        actionHandle_ = actionEvent->OnActionButtonClicked.Add([this] { Shoot(); });
    }
    Engine::Log::Info("subscribe to OnActionButtonClick Shoot");
    // Waking counts as a shot, so the first real one also has to wait timeBetweenBullets.
    previousShootTime_ = Now();
}

void Gun::Start() {
    if (bulletStartAmount > 0 && rechargeOnStart) {
        SetBullets(bulletStartAmount);
        AchieveEvent(rechargedEventName);
    }
}

void Gun::OnEnable() {
    if (bullets_ > 0) {
        PlayRechargeSounds();
    }
}

void Gun::OnDisable() {
    if (!rechargedSoundName.empty()) {
        StopRechargeSounds();
    }
}

void Gun::OnDestroy() {
    // The handlers capture this, so one left behind would call into a destroyed gun.
    if (IGrabbable* grabbable = grabbable_.Get()) {
        grabbable->OnGrab().Remove(grabHandle_);
        grabbable->OnDrop().Remove(dropHandle_);
    }
    if (rewardedVideoEvent) {
        rewardedVideoEvent->OnRewardedVideoShown.Remove(videoHandle_);
    }
    if (actionEvent) {
        actionEvent->OnActionButtonClicked.Remove(actionHandle_);
    }
}

void Gun::SetBullets(int value) {
    bullets_ = value;
    if (actionEvent) {
        actionEvent->UpdateText(std::to_string(value));
    }
    if (checkableEventsProvider == nullptr || canBeFilledEventName.empty()) {
        return;
    }
    auto canBeFilled = checkableEventsProvider->GetCheckableEvent(canBeFilledEventName);
    // Acts on crossing the threshold of 2 and not on each change: 2 to 1 achieves the event, 1 to
    // 0 does nothing, 0 to 6 fails it.
    if (value < 2 && !canBeFilled->Achieved()) {
        canBeFilled->Achieve();
    } else if (value >= 2 && canBeFilled->Achieved()) {
        canBeFilled->Fail();
    }
}

// Also has a visible effect: when something on the checked layers is nearer than distanceToWall, a
// message is shown. With a distance of 1, a wall 0.6 ahead refuses the shot. A missing player or
// camera refuses it silently.
bool Gun::CanShoot() {
    Player::IPlayerCamera* camera = player != nullptr ? player->PlayerCamera() : nullptr;
    if (camera == nullptr) {
        return false;
    }
    const Engine::Transform& eye = camera->Transform();
    const Engine::Vector3 from = eye.position();
    const Engine::Vector3 to = from + eye.forward() * distanceToWall;
    if (!Engine::Physics::Linecast(world(), from, to, layersToCheckCanShoot,
                                   Engine::QueryTriggerInteraction::Ignore)) {
        return true;
    }
    auto* messages = canvasRoot != nullptr
                         ? UI::Utilities::ViewExtensions::GetFirstViewOfType<Views::IGameMessageView>(
                               canvasRoot->GameViews())
                         : nullptr;
    if (messages != nullptr) {
        // Without a localization service the key itself is shown.
        const std::string text = localizationService != nullptr
                                     ? localizationService->GetLocalizedText(cantShootHereText)
                                     : cantShootHereText;
        messages->ShowMessage(text, Engine::CancellationToken{}, Engine::Color{0.0f, 0.0f, 0.0f, 0.0f})
            .Forget();
    }
    return false;
}

void Gun::Shoot() {
    if (!CanShoot()) {
        return;
    }
    const double shootTime = Now();
    // A press during the pause is dropped, not queued.
    if (shootTime - previousShootTime_ < timeBetweenBullets) {
        return;
    }
    // CanShoot has returned false for a missing player or camera, so neither is tested again.
    const Engine::Transform& eye = player->PlayerCamera()->Transform();
    const Engine::RaycastHit hit =
        Engine::Physics::Raycast(world(), eye.position(), eye.forward(), kAimDistance, layersToCheckCanShoot,
                                 Engine::QueryTriggerInteraction::Ignore);
    // Aiming at nothing within kAimDistance costs no bullet and does not restart the pause.
    if (!hit) {
        return;
    }
    DoShoot(hit);
    if (!animatorTriggerName.empty()) {
        player->OnShoot(animatorTriggerName);
    }
    if (audioProvider != nullptr) {
        audioProvider->Play3DSoundAtTransform(shootAudioName, transform());
    }
    onShoot_.Invoke();
    Engine::Log::Info("Shoot");
    // With a limit of 6, 3 becomes 2 and 0 stays 0. The inner max keeps a negative limit from
    // putting the upper bound below the lower, which std::clamp does not allow. onShoot_ was
    // raised before this, while the old count still stood.
    SetBullets(std::clamp(bullets_ - 1, 0, std::max(rechargeBulletAmount, 0)));
    previousShootTime_ = shootTime;
    if (Engine::Trace::IsEnabled()) {
        Engine::Trace::Record("weapons", "Shot", {{"gun", gameObject().name}, {"bullets", bullets_}});
    }
    EmptyCheck();
}

// Shared by shooting and grabbing: a loaded gun just refreshes the button, an empty one fails the
// recharged event and updates the reactions.
void Gun::EmptyCheck() {
    if (bullets_ > 0) {
        ShowBulletsOnButton();
        return;
    }
    if (!rechargedSoundName.empty()) {
        StopRechargeSounds();
    }
    FailEvent(rechargedEventName);
    UpdateGrabDropReactions();
}

void Gun::OnTakeItem() {
    EmptyCheck();
}

void Gun::OnRechargeWithVideo() {
    Recharge(rechargeBulletAmount);
}

void Gun::Recharge() {
    if (bullets_ == 0) {
        OnRechargeWithVideo();
        return;
    }
    // A partly loaded gun is refilled quietly, without the recharged event, sounds or reaction
    // update that the empty case gets through Recharge(int).
    SetBullets(rechargeBulletAmount);
    if (actionEvent && actionEvent->enabled()) {
        ShowBulletsOnButton();
    }
}

void Gun::Recharge(int amount) {
    // Never lowers the count: Recharge(4) on 6 keeps 6, though the effects below still run.
    if (bullets_ < amount) {
        SetBullets(amount);
    }
    RechargeEffects();
}

void Gun::Recharge(std::shared_ptr<const Engine::Template>, int amount) {
    Recharge(amount);
}

void Gun::AddAmmo(int amount) {
    // A full gun ignores the ammo, effects included.
    if (bullets_ >= rechargeBulletAmount) {
        return;
    }
    SetBullets(bullets_ + amount);
    RechargeEffects();
}

void Gun::Empty() {
    SetBullets(0);
    FailEvent(rechargedEventName);
    if (actionEvent) {
        actionEvent->UpdateText("0");
    }
    UpdateGrabDropReactions();
}

void Gun::RechargeEffects() {
    AchieveEvent(rechargedEventName);
    UpdateGrabDropReactions();
    if (actionEvent && actionEvent->enabled()) {
        ShowBulletsOnButton();
    }
    PlayRechargeSounds();
}

void Gun::UpdateGrabDropReactions() {
    for (OnGrabDrop* reaction : gameObject().GetComponents<OnGrabDrop>()) {
        reaction->DoOnUpdate();
    }
}

void Gun::ShowBulletsOnButton() {
    if (actionEvent) {
        actionEvent->UpdateText(std::to_string(bullets_));
    }
}

void Gun::PlayRechargeSounds() {
    if (audioProvider == nullptr) {
        return;
    }
    // An empty name skips that sound; the two are tested separately, so either may play alone.
    for (const std::string* sound : {&rechargedSoundName, &rechargedSoundSparksName}) {
        if (!sound->empty()) {
            audioProvider->Play3DSoundFollowingTransform(*sound, transform());
        }
    }
}

void Gun::StopRechargeSounds() {
    if (audioProvider == nullptr) {
        return;
    }
    audioProvider->Stop3DSoundOfTransform(rechargedSoundName, transform());
    audioProvider->Stop3DSoundOfTransform(rechargedSoundSparksName, transform());
}

// An empty event name or a null provider turns this into a no-op, so callers need no checks.
void Gun::AchieveEvent(const std::string& name) {
    if (checkableEventsProvider != nullptr && !name.empty()) {
        checkableEventsProvider->GetCheckableEvent(name)->Achieve();
    }
}

void Gun::FailEvent(const std::string& name) {
    if (checkableEventsProvider != nullptr && !name.empty()) {
        checkableEventsProvider->GetCheckableEvent(name)->Fail();
    }
}

}  // namespace Zundrel::Game::Interaction::Weapons
