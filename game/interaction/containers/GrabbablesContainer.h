#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/interaction/containers/GrabbablesDetector.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IObjectContainer.h"

namespace Zundrel::Game::Player {
class IPlayer;
class IItemsGrabber;
}  // namespace Zundrel::Game::Player

namespace Zundrel::Game::Interaction {

// A place in the level (a basket, a shelf, a hole) that keeps the items lying in it, fed by its
// detector. An item taken into the hand leaves it at once, even while its collider is still inside.
class GrabbablesContainer : public Engine::Component, public IObjectContainer<IGrabbable> {
public:
    Engine::Ref<GrabbablesDetector> detector;

    // Takes the player's items grabber.
    void Inject(Player::IPlayer* player);
    void Awake() override;
    void OnDestroy() override;

    // The items lying in it, in the order they came; destroyed ones are left out.
    std::vector<IGrabbable*> Objects() const override;
    void Add(IGrabbable* t) override;
    void Remove(IGrabbable* t) override;
    Engine::Event<IGrabbable*>& OnAddedItem() override { return onAddedItem_; }
    Engine::Event<IGrabbable*>& OnRemovedItem() override { return onRemovedItem_; }

    bool Contains(const IGrabbable* t) const;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("detector", &GrabbablesContainer::detector);
    }

private:
    void OnDetectGrabbable(IGrabbable* grabbable);
    void OnUndetectGrabbable(IGrabbable* grabbable);
    void OnGrabbed(IGrabbable* grabbable);

    std::vector<Engine::InterfaceRef<IGrabbable>> objects_;  // in the order they came
    Engine::InterfaceRef<Player::IItemsGrabber> itemsGrabber_;
    Engine::Ref<GrabbablesDetector> subscribedDetector_;  // listened to since Awake
    Engine::InterfaceRef<Player::IItemsGrabber> subscribedGrabber_;
    Engine::Event<IGrabbable*> onAddedItem_;
    Engine::Event<IGrabbable*> onRemovedItem_;
};

}  // namespace Zundrel::Game::Interaction
