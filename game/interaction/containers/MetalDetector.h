#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IMetalDetectable.h"

namespace Zundrel::Utils {
class ITimeAdapter;
}
namespace Zundrel::Game::Audio {
class IAudioProvider;
}
namespace Zundrel::Game::Player {
class IPlayer;
class IPlayerCamera;
class IItemsInteractorPreview;
class IInteractableHUD;
}  // namespace Zundrel::Game::Player

namespace Zundrel::Game::Interaction {

// Marks a hidden metal object for the metal detector.
class MetalDetectable : public Engine::Component, public IMetalDetectable {
public:
    // Fills its own transform and the selectable of its object.
    void Start() override;

    Engine::Transform* Transform() const override { return transform_; }
    void SetTransform(Engine::Transform* value) override { transform_ = value; }
    ISelectable* selectable() const override { return selectable_; }
    void SetSelectable(ISelectable* value) override { selectable_ = value; }

private:
    Engine::Transform* transform_ = nullptr;
    ISelectable* selectable_ = nullptr;
};

// A carried item that beeps and swings its needle while held near hidden metal: from the grab to the
// drop it checks every 100 ms of game time, while the player looks down, the metal objects near the
// player (those the interaction preview has in range).
class MetalDetector : public Engine::Component {
public:
    // Where distances are measured from (the detector's head).
    Engine::Ref<Engine::SceneObject> detectMetalsPosition;
    bool canUse = false;
    float detectMaxDistance = 0.0f;
    // The needle, turned about its vertical axis from -90 (nothing in range) to 90 (at the head).
    Engine::Ref<Engine::SceneObject> detectorBar;
    // Set while the detecting sound plays.
    bool turnedOnDetecting = false;

    void Inject(Player::IItemsInteractorPreview* itemsInteractorPreview, Player::IPlayer* player,
                Audio::IAudioProvider* audio, Utils::ITimeAdapter* timeAdapter);
    void Start() override;
    void OnDestroy() override;

    // The candidates near the player, in the order they came into range.
    std::vector<IMetalDetectable*> CurrentMetalDetectables() const;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("detectMetalsPosition", &MetalDetector::detectMetalsPosition);
        f.Field("detectMaxDistance", &MetalDetector::detectMaxDistance);
        f.Field("detectorBar", &MetalDetector::detectorBar);
    }

private:
    void OnGrab();
    void OnDrop();
    void OnAddInteractable(Player::IInteractableHUD* hud);
    void OnRemoveInteractable(Player::IInteractableHUD* hud);
    Engine::Task<> Use();
    // One pass of the loop: the sound by the nearest candidate, then the needle.
    void Detect();
    void StopDetectingSound();

    Engine::InterfaceRef<Player::IItemsInteractorPreview> interactorPreview_;
    Engine::InterfaceRef<Player::IPlayerCamera> playerCamera_;
    Engine::InterfaceRef<IGrabbable> grabbable_;  // the item this detector is
    Audio::IAudioProvider* audioProvider_ = nullptr;
    Utils::ITimeAdapter* timeAdapter_ = nullptr;
    std::vector<Engine::InterfaceRef<IMetalDetectable>> currentMetalDetectables_;
    bool subscribed_ = false;
};

}  // namespace Zundrel::Game::Interaction
