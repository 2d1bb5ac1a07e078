/*
 * Keeps a list of grabbable items, driven by two sources: the detector's enter and leave events
 * and the player's grab event. The handlers check Contains first, so a repeated event changes
 * nothing, then go through Add or Remove, which update the list before telling listeners. Inject
 * has to run before Awake, because Awake subscribes to the grabber that Inject stored.
 */
#include "game/interaction/containers/GrabbablesContainer.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "game/player/interface/IItemsGrabber.h"
#include "game/player/interface/IPlayer.h"

namespace Zundrel::Game::Interaction {

void GrabbablesContainer::Inject(Player::IPlayer* player) {
    itemsGrabber_ = player != nullptr ? player->ItemsGrabber() : nullptr;
}

void GrabbablesContainer::Awake() {
    objects_.clear();
    if (GrabbablesDetector* d = detector.Get()) {
        d->OnObjectDetected().Add(this, &GrabbablesContainer::OnDetectGrabbable);
        d->OnObjectUndetected().Add(this, &GrabbablesContainer::OnUndetectGrabbable);
        // Remembered apart from the public detector field, so OnDestroy unsubscribes from the
        // object that was subscribed to even if the field has since changed.
        subscribedDetector_ = d;
    }
    if (Player::IItemsGrabber* grabber = itemsGrabber_.Get()) {
        grabber->OnItemGrabbed().Add(this, &GrabbablesContainer::OnGrabbed);
        subscribedGrabber_ = grabber;
    }
}

void GrabbablesContainer::OnDestroy() {
    if (GrabbablesDetector* d = subscribedDetector_.Get()) {
        d->OnObjectDetected().Remove(this, &GrabbablesContainer::OnDetectGrabbable);
        d->OnObjectUndetected().Remove(this, &GrabbablesContainer::OnUndetectGrabbable);
    }
    if (Player::IItemsGrabber* grabber = subscribedGrabber_.Get()) {
        grabber->OnItemGrabbed().Remove(this, &GrabbablesContainer::OnGrabbed);
    }
    subscribedDetector_ = nullptr;
    subscribedGrabber_ = nullptr;
}

std::vector<IGrabbable*> GrabbablesContainer::Objects() const {
    std::vector<IGrabbable*> live;
    live.reserve(objects_.size());
    for (const auto& object : objects_) {
        if (IGrabbable* grabbable = object.Get()) {
            live.push_back(grabbable);
        }
    }
    return live;
}

bool GrabbablesContainer::Contains(const IGrabbable* t) const {
    // A destroyed entry also yields null, so without the null test a null argument would match it.
    return t != nullptr && std::any_of(objects_.begin(), objects_.end(),
                                       [t](const auto& object) { return object.Get() == t; });
}

// Does not look for duplicates itself; OnDetectGrabbable does that before calling. The item must
// not be null, since its identifier is read for the log.
void GrabbablesContainer::Add(IGrabbable* t) {
    Engine::Log::Info("Add grabbable " + t->ItemIdentifier());
    objects_.emplace_back(t);
    onAddedItem_.Invoke(t);
}

void GrabbablesContainer::Remove(IGrabbable* t) {
    Engine::Log::Info("Remove grabbable " + t->ItemIdentifier());
    const auto it =
        std::find_if(objects_.begin(), objects_.end(), [t](const auto& object) { return object.Get() == t; });
    if (it != objects_.end()) {
        objects_.erase(it);
    }
    // Raised even if the item was not in the list.
    onRemovedItem_.Invoke(t);
}

void GrabbablesContainer::OnDetectGrabbable(IGrabbable* grabbable) {
    Engine::Log::Info("On Detect Grabbable en Grabbables Container");
    if (!Contains(grabbable)) {
        Add(grabbable);
    }
}

void GrabbablesContainer::OnUndetectGrabbable(IGrabbable* grabbable) {
    Engine::Log::Info("On UNDetect Grabbable en Grabbables Container");
    if (Contains(grabbable)) {
        Remove(grabbable);
    }
}

// The later trigger exit of a grabbed item finds it already gone and raises no second removal
// event.
void GrabbablesContainer::OnGrabbed(IGrabbable* grabbable) {
    if (Contains(grabbable)) {
        Remove(grabbable);
    }
}

}  // namespace Zundrel::Game::Interaction
