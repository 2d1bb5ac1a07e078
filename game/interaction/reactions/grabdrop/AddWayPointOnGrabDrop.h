#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/interface/ICancellationTokenProvider.h"
#include "foundation/interface/ITimeAdapter.h"
#include "game/interaction/reactions/ReactionBases.h"

namespace Zundrel::Game::Interaction {

// A patrol waypoint that travels with a lure and joins the zone where the lure comes to rest, so the
// enemies go and check where it was thrown.
class AddWayPointOnGrabDrop : public OnGrabDrop {
public:
    static constexpr int kRestCheckMilliseconds = 200;
    static constexpr float kRestSpeed = 0.2f;

    // Above the level's zones.
    Engine::Ref<Engine::SceneObject> zonesParent;
    Engine::Ref<Engine::Rigidbody> droppedRigibody;
    // The waypoint's object.
    Engine::Ref<Engine::SceneObject> waypoint;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("zonesParent", &AddWayPointOnGrabDrop::zonesParent);
        f.Field("droppedRigibody", &AddWayPointOnGrabDrop::droppedRigibody);
        f.Field("waypoint", &AddWayPointOnGrabDrop::waypoint);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&AddWayPointOnGrabDrop::timeAdapter);
        f.Inject(&AddWayPointOnGrabDrop::ctProvider);
    }

    // Finds the active zones below zonesParent.
    void Start() override;
    // Takes the waypoint out of the zone that holds it and carries it.
    void DoOnGrab() override;
    // Starts watching for the item to come to rest.
    void DoOnDrop() override;
    void DoOnHide() override {}
    void DoOnShow() override {}
    void DoOnUpdate() override {}

    bool Dropped() const { return dropped_; }

    Utils::ITimeAdapter* timeAdapter = nullptr;               // injected
    Utils::ICancellationTokenProvider* ctProvider = nullptr;  // injected

private:
    Engine::Task<> WatchRest(Engine::CancellationToken token);
    void PlaceWaypoint();

    std::vector<Engine::Ref<Engine::Component>> zones_;  // the zone triggers, in hierarchy order
    bool zonesFound_ = false;                            // Start looked for them
    bool dropped_ = false;
};

}  // namespace Zundrel::Game::Interaction
