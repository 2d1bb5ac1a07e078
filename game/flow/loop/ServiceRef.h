#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Zundrel::Game {

// A service or found interface held across frames: read as null once the component behind it is gone
// (plain-class services live for the run and always read as themselves).
template <class I>
class ServiceRef {
public:
    ServiceRef() = default;
    explicit ServiceRef(I* service)
        : service_(service),
          owner_(dynamic_cast<Engine::Component*>(service)),
          isComponent_(owner_.Get() != nullptr) {}
    I* Get() const { return isComponent_ && owner_.Get() == nullptr ? nullptr : service_; }

private:
    I* service_ = nullptr;
    Engine::Ref<Engine::Component> owner_;
    bool isComponent_ = false;
};

}  // namespace Zundrel::Game
