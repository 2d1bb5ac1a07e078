/*
 * Passes on the owner's transform, world and name, and switches the component on or off.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Zundrel::Engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}
std::string_view Component::name() const {
    return owner_->name;
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    // The new flag is already stored; without a live owner active in the hierarchy, neither
    // RunEnable nor RunDisable is called.
    if (owner_ == nullptr || !owner_->live_ || !owner_->activeInHierarchy_) {
        return;
    }
    if (value) {
        owner_->RunEnable(*this);
    } else {
        owner_->RunDisable(*this);
    }
}

}  // namespace Zundrel::Engine
