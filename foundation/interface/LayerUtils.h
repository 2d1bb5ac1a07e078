#pragma once

#include <string>
#include <string_view>

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

// Header-only so that every area can call it without linking the foundation library.
namespace Zundrel::Utils::LayerUtils {

// Puts the object and its descendants on the layer, leaving every subtree whose root child is on the
// "HUD" layer as it is (interactable icons keep drawing over the item in the hand). The object itself
// changes whatever layer it had.
inline void ChangeLayers(Engine::SceneObject& go, int layer) {
    go.SetLayer(layer);
    const int hud = Engine::Layers::NameToLayer("HUD");
    for (Engine::Transform* child : go.transform().children()) {
        Engine::SceneObject& childObject = child->Owner();
        if (hud >= 0 && childObject.layer() == hud) {
            continue;
        }
        ChangeLayers(childObject, layer);
    }
}

// By layer name; an unknown name changes nothing and is logged.
inline void ChangeLayers(Engine::SceneObject& go, std::string_view name) {
    const int layer = Engine::Layers::NameToLayer(name);
    if (layer < 0) {
        Engine::Log::Warning("LayerUtils.ChangeLayers: no layer named '" + std::string(name) + "' for '" +
                             go.name + "'; its layers are left unchanged");
        return;
    }
    ChangeLayers(go, layer);
}

}  // namespace Zundrel::Utils::LayerUtils
