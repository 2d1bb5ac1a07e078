#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Zundrel::Engine {

class Canvas;
class EventSystem;
class RectTransform;

// Something a canvas draws (an image, a text). With raycastTarget it also catches pointer events
// over its rectangle; the event system keeps the enabled ones in a list for routing.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // The RectTransform on the same object (null when there is none).
    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object, or null.
    Canvas* canvas() const;
    // Whether the runner has something to draw for it (a missing sprite or font draws nothing).
    virtual bool drawsSomething() const { return isActiveAndEnabled(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("color", &Graphic::color);
        f.Field("raycastTarget", &Graphic::raycastTarget);
    }

private:
    friend class EventSystem;
    mutable Ref<RectTransform> rect_;  // cached lookup
    EventSystem* system_ = nullptr;    // where it is registered for routing
    int32_t slot_ = -1;                // its index in that system's list
};

}  // namespace Zundrel::Engine
