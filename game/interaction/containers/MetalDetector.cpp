/*
 * Runs a polling loop while the item is held and turns the distance to the nearest enabled metal
 * object into a sound and a needle angle. The interaction preview's add and remove events keep the
 * candidate list current, whether or not the detector is held. OnGrab starts Use, which calls
 * Detect between delays until OnDrop clears canUse. Inject must come before Start, which
 * subscribes to the injected preview.
 */
#include "game/interaction/containers/MetalDetector.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/audio/interface/IAudioProvider.h"
#include "game/interaction/interface/IInteractable.h"
#include "game/interaction/interface/ISelectable.h"
#include "game/player/interface/IInteractableHUD.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "game/player/interface/IPlayer.h"
#include "game/player/interface/IPlayerCamera.h"

namespace Zundrel::Game::Interaction {

namespace {

constexpr const char* kDetectingSound = "MetalDetectorDetecting";
constexpr float kMinPitchDegrees = 40.0f;
constexpr float kDetectingDistance = 3.0f;
constexpr int kPassMilliseconds = 100;

// The metal object a preview entry marks, or null.
IMetalDetectable* MetalDetectableOf(Player::IInteractableHUD* hud) {
    ISelectable* selectable = hud != nullptr ? hud->Selectable() : nullptr;
    if (selectable == nullptr) {
        return nullptr;
    }
    // Looks on the selectable's own object, not on its parents or children, so the marker has to
    // sit beside the selectable.
    return selectable->Transform().Owner().GetComponent<IMetalDetectable>();
}

}  // namespace

// Until this has run both pointers are null, and Detect passes over such an object.
void MetalDetectable::Start() {
    transform_ = &transform();
    selectable_ = GetComponent<ISelectable>();
}

void MetalDetector::Inject(Player::IItemsInteractorPreview* itemsInteractorPreview, Player::IPlayer* player,
                           Audio::IAudioProvider* audio, Utils::ITimeAdapter* timeAdapter) {
    interactorPreview_ = itemsInteractorPreview;
    playerCamera_ = player != nullptr ? player->PlayerCamera() : nullptr;
    audioProvider_ = audio;
    timeAdapter_ = timeAdapter;
}

void MetalDetector::Start() {
    currentMetalDetectables_.clear();
    grabbable_ = GetComponent<IGrabbable>();
    if (IGrabbable* grabbable = grabbable_.Get()) {
        grabbable->OnGrab().Add(this, &MetalDetector::OnGrab);
        grabbable->OnDrop().Add(this, &MetalDetector::OnDrop);
    }
    if (Player::IItemsInteractorPreview* preview = interactorPreview_.Get()) {
        preview->OnAddInteractable().Add(this, &MetalDetector::OnAddInteractable);
        preview->OnRemoveInteractable().Add(this, &MetalDetector::OnRemoveInteractable);
    }
    // Lets OnDestroy return early when Start never ran, or when it has already unsubscribed.
    subscribed_ = true;
}

void MetalDetector::OnDestroy() {
    if (!subscribed_) {
        return;
    }
    subscribed_ = false;
    if (IGrabbable* grabbable = grabbable_.Get()) {
        grabbable->OnGrab().Remove(this, &MetalDetector::OnGrab);
        grabbable->OnDrop().Remove(this, &MetalDetector::OnDrop);
    }
    if (Player::IItemsInteractorPreview* preview = interactorPreview_.Get()) {
        preview->OnAddInteractable().Remove(this, &MetalDetector::OnAddInteractable);
        preview->OnRemoveInteractable().Remove(this, &MetalDetector::OnRemoveInteractable);
    }
}

// Entries whose object has been destroyed stay in the stored list but are left out of the result.
std::vector<IMetalDetectable*> MetalDetector::CurrentMetalDetectables() const {
    std::vector<IMetalDetectable*> live;
    for (const auto& candidate : currentMetalDetectables_) {
        if (IMetalDetectable* metal = candidate.Get()) {
            live.push_back(metal);
        }
    }
    return live;
}

void MetalDetector::OnAddInteractable(Player::IInteractableHUD* hud) {
    if (IMetalDetectable* metal = MetalDetectableOf(hud)) {
        currentMetalDetectables_.emplace_back(metal);
    }
}

void MetalDetector::OnRemoveInteractable(Player::IInteractableHUD* hud) {
    IMetalDetectable* metal = MetalDetectableOf(hud);
    const auto it = std::find_if(currentMetalDetectables_.begin(), currentMetalDetectables_.end(),
                                 [metal](const auto& candidate) { return candidate.Get() == metal; });
    // The null test matters: for an entry that is not metal, the search would otherwise match a
    // destroyed candidate, whose reference also gives null.
    if (metal != nullptr && it != currentMetalDetectables_.end()) {
        currentMetalDetectables_.erase(it);
    }
}

void MetalDetector::OnGrab() {
    // The loop outlives this event handler, so its task is let go instead of awaited.
    Use().Forget();
}

void MetalDetector::OnDrop() {
    canUse = false;
    StopDetectingSound();
}

void MetalDetector::StopDetectingSound() {
    if (audioProvider_ != nullptr) {
        audioProvider_->StopSound(kDetectingSound);
    }
}

// The flag is tested between passes, so after a drop the loop ends once the pending delay returns,
// without another Detect.
Engine::Task<> MetalDetector::Use() {
    canUse = true;
    while (canUse) {
        Detect();
        co_await timeAdapter_->Delay(kPassMilliseconds);
    }
}

void MetalDetector::Detect() {
    // Starting at the maximum means "nothing found": if no candidate is closer, or the player is
    // not looking down, the needle formula below gives -90.
    float nearest = detectMaxDistance;
    Player::IPlayerCamera* camera = playerCamera_.Get();
    Engine::SceneObject* head = detectMetalsPosition.Get();
    // Only while the player looks down at the floor.
    if (camera != nullptr && camera->Transform().localEulerAngles().x > kMinPitchDegrees) {
        for (const auto& candidate : currentMetalDetectables_) {
            IMetalDetectable* metal = candidate.Get();
            ISelectable* selectable = metal != nullptr ? metal->selectable() : nullptr;
            // Without a selectable, a transform or the head object there is no distance to
            // measure, so the candidate is skipped.
            if (selectable == nullptr || metal->Transform() == nullptr || head == nullptr) {
                continue;
            }
            // A metal object already dug up is disabled.
            if (IInteractable* interactable = selectable->Interactable();
                interactable != nullptr && !interactable->Enabled()) {
                continue;
            }
            const float distance =
                glm::distance(metal->Transform()->position(), head->transform().position());
            if (distance <= detectMaxDistance && distance < nearest) {
                nearest = distance;
            }
        }
        if (nearest < kDetectingDistance) {
            // Detect runs again and again, so the flag makes the sound start once on coming within
            // range and not on each pass.
            if (!turnedOnDetecting) {
                turnedOnDetecting = true;
                audioProvider_->PlaySound(kDetectingSound);
            }
        } else {
            turnedOnDetecting = false;
            StopDetectingSound();
        }
    } else if (turnedOnDetecting) {
        turnedOnDetecting = false;
        StopDetectingSound();
    }
    if (Engine::SceneObject* needle = detectorBar.Get()) {
        // With a maximum of 10 and the nearest metal at 2.5, t is 1 - 0.25 = 0.75 and the needle
        // stands at -90 + 135 = 45 degrees. A maximum of zero gives t = 0, which avoids dividing
        // by zero.
        const float t =
            detectMaxDistance > 0.0f ? std::clamp(1.0f - nearest / detectMaxDistance, 0.0f, 1.0f) : 0.0f;
        // Reading the current angles first keeps the needle's x and z as they are.
        Engine::Vector3 angles = needle->transform().localEulerAngles();
        angles.y = -90.0f + 180.0f * t;
        needle->transform().SetLocalEulerAngles(angles);
    }
}

}  // namespace Zundrel::Game::Interaction
