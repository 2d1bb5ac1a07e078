#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/physics/CharacterController.h"

namespace Zundrel {

// Tells the step sounds what the body walks on: raised with the tag of a touched collider whenever it
// differs from the last one.
class FloorDetector final : public Engine::Component, public Engine::IControllerColliderHitHandler {
public:
    Engine::Event<const std::string&> OnFloorTagChanged;

    void OnControllerColliderHit(const Engine::ControllerColliderHit& hit) override;
    const std::string& LastTag() const { return lastTag_; }

private:
    std::string lastTag_;
};

}  // namespace Zundrel
