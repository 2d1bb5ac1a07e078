#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "game/interaction/interface/IGrabbable.h"
#include "game/interaction/interface/IObjectDetector.h"

namespace Zundrel::Game::Interaction {

// A trigger volume that reports the grabbable items coming into it and leaving it. A collider counts
// for the grabbable on its own object or, failing that, on its nearest ancestor.
class GrabbablesDetector : public Engine::Component, public IGrabbablesDetector {
public:
    void OnDetectObject(IGrabbable* t) override { onObjectDetected_.Invoke(t); }
    void OnUndetectObject(IGrabbable* t) override { onObjectUndetected_.Invoke(t); }
    Engine::Event<IGrabbable*>& OnObjectDetected() override { return onObjectDetected_; }
    Engine::Event<IGrabbable*>& OnObjectUndetected() override { return onObjectUndetected_; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    Engine::Event<IGrabbable*> onObjectDetected_;
    Engine::Event<IGrabbable*> onObjectUndetected_;
};

}  // namespace Zundrel::Game::Interaction
