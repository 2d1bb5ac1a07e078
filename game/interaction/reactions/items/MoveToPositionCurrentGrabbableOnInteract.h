#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::CheckableEvents {
class ICheckableEventsProvider;
}
namespace Zundrel::Game::Player {
class IPlayer;
}

namespace Zundrel::Game::Interaction {

// Takes the item in the player's hand and sets it into place: dropped, parented to moveToTransform,
// made kinematic, and moved and turned onto it.
class MoveToPositionCurrentGrabbableOnInteract : public OnInteract {
public:
    // The place, and new parent, of the item.
    Engine::Ref<Engine::SceneObject> moveToTransform;
    float moveTime = 0.5f;
    // Runs together with the move.
    float rotateTime = 0.3f;
    // The placed item can no longer be interacted with.
    bool disableGrabbable = true;
    Player::IPlayer* player = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("moveToTransform", &MoveToPositionCurrentGrabbableOnInteract::moveToTransform);
        f.Field("moveTime", &MoveToPositionCurrentGrabbableOnInteract::moveTime);
        f.Field("rotateTime", &MoveToPositionCurrentGrabbableOnInteract::rotateTime);
        f.Field("disableGrabbable", &MoveToPositionCurrentGrabbableOnInteract::disableGrabbable);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&MoveToPositionCurrentGrabbableOnInteract::player);
    }

    Engine::Task<> DoOnInteract(Engine::CancellationToken cancellationToken) override;
};

// On a grabbable item: fails a checkable event when the item is set into place.
class GrabbableFailCheckableEventOnInteractWith : public Engine::Component {
public:
    std::string eventToFailName;
    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("eventToFailName", &GrabbableFailCheckableEventOnInteractWith::eventToFailName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&GrabbableFailCheckableEventOnInteractWith::checkableEventsProvider);
    }

    void FailEvent();
};

}  // namespace Zundrel::Game::Interaction
