#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ISettings.h"
#include "game/input/interface/IGameInputControllerManager.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {

// The telescope: its interaction puts the player's camera into a zoomed, limited view until the player
// leaves through the telescope controls; the interaction lasts as long as that. It runs no reactions
// and never disables itself.
class InteractableChangeCamera : public Interactable {
public:
    // The object carrying the look limits (ICameraParameters) used while in the telescope.
    Engine::Ref<Engine::SceneObject> camLimits;
    bool changeCameraPosition = false;
    Engine::Ref<Engine::SceneObject> cameraPosition;
    // Drop the item in the hand first.
    bool dropItem = true;
    // Switch the fog off while in the telescope, when the darker setting is on.
    bool removeFog = false;
    float desiredFov = 20.0f;  // degrees
    // Read by nothing.
    bool inUse = false;
    Input::IGameInputControllerManager* gameInputControllerManager = nullptr;  // injected
    Player::IPlayer* player = nullptr;                                         // injected
    Zundrel::Data::ISettings* settings = nullptr;                              // injected

    static constexpr float kWalkingFov = 60.0f;
    static constexpr float kCameraMoveSeconds = 0.15f;

    template <class F>
    static void DeclareFields(F& f) {
        Interactable::DeclareFields(f);
        f.Field("camLimits", &InteractableChangeCamera::camLimits);
        f.Field("changeCameraPosition", &InteractableChangeCamera::changeCameraPosition);
        f.Field("cameraPosition", &InteractableChangeCamera::cameraPosition);
        f.Field("dropItem", &InteractableChangeCamera::dropItem);
        f.Field("removeFog", &InteractableChangeCamera::removeFog);
        f.Field("desiredFov", &InteractableChangeCamera::desiredFov);
        f.Field("inUse", &InteractableChangeCamera::inUse);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&InteractableChangeCamera::gameInputControllerManager);
        f.Inject(&InteractableChangeCamera::player);
        f.Inject(&InteractableChangeCamera::settings);
    }

    // Ends at once, changing nothing, without a telescope view; else ends when the player leaves.
    Engine::Task<> ItemResponseToInteraction(Engine::CancellationToken cancellationToken) override;

private:
    bool FogRemoved() const;
};

}  // namespace Zundrel::Game::Interaction
