/*
 * Switches the crosshair on or off through its image component alone, leaving its object active; a
 * missing reference or image is ignored.
 */
#include "ui/framework/views/CanvasRoot.h"

#include "engine/core/SceneObject.h"

namespace Zundrel::Views {

void CanvasRoot::SwitchCenterPoint(bool on) {
    Engine::RectTransform* crosshair = centerPoint.Get();
    if (crosshair == nullptr) {
        return;
    }
    if (auto* image = crosshair->GetComponent<Engine::Image>()) {
        image->SetEnabled(on);
    }
}

}  // namespace Zundrel::Views
