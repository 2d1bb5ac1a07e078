/*
 * Fits root canvases to the screen and combines the settings that canvases and groups pass down
 * the hierarchy. Refresh computes the scale with ScaleFactorFor and writes it to the transform and
 * RectTransform, skipping the work when nothing changed. Canvases also register with the
 * EventSystem while enabled, if there is one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Zundrel::Engine {

float Canvas::ScaleFactorFor(const Screen& screen) const {
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        return constantScaleFactor > 0.0f ? constantScaleFactor : 1.0f;
    }
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.width <= 0 ||
        screen.height <= 0) {
        return 1.0f;
    }
    // Blending logarithms makes opposite changes cancel: at match 0.5, twice the reference width
    // and half its height give 1 and -1, hence a factor of 1. A plain average would give 1.25.
    const float logWidth = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::isRootCanvas() const {
    const SceneObject* parent = gameObject().ParentObject();
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

const Canvas& Canvas::sortingCanvas() const {
    const Canvas* c = this;
    // Climbs canvas by canvas until one overrides sorting or none is left above, so nested
    // canvases without an override share the order of the nearest one that decides.
    while (!c->overrideSorting) {
        const SceneObject* parent = c->gameObject().ParentObject();
        const Canvas* above = parent != nullptr ? parent->GetComponentInParent<Canvas>(true) : nullptr;
        if (above == nullptr) {
            break;
        }
        c = above;
    }
    return *c;
}

void Canvas::Awake() {
    if (GetComponent<RectTransform>() == nullptr) {
        gameObject().AddComponent<RectTransform>();
    }
    Refresh();
}

void Canvas::OnEnable() {
    if (EventSystem* system = world().Get<EventSystem>()) {
        system->RegisterCanvas(*this);
    }
    Refresh();
}

void Canvas::OnDisable() {
    // OnDestroy calls this too. Unregistering clears system_, as does the EventSystem's
    // destructor, so a repeated call does nothing.
    if (system_ != nullptr) {
        system_->UnregisterCanvas(*this);
    }
}

void Canvas::Refresh() {
    if (!isRootCanvas()) {
        return;
    }
    const Screen screen = ScreenOf(world());
    const Vector2 screenSize{static_cast<float>(screen.width), static_cast<float>(screen.height)};
    const float scale = ScaleFactorFor(screen);
    // The fit is the canvas's: whatever else set the root's scale (a template placed, a view shown) is
    // put back, or the whole UI would be drawn and hit at the wrong size.
    if (screenSize == fittedScreen_ && scale == scaleFactor_ &&
        transform().localScale() == Vector3(scaleFactor_, scaleFactor_, 1.0f)) {
        return;
    }
    RectTransform* rt = GetComponent<RectTransform>();
    if (rt == nullptr) {
        return;
    }
    // Recorded only once a RectTransform is known to exist, so a canvas without one tries again on
    // the next call.
    fittedScreen_ = screenSize;
    scaleFactor_ = scale;
    transform().SetLocalScale({scaleFactor_, scaleFactor_, 1.0f});
    transform().SetLocalRotation(glm::identity<Quaternion>());
    // Anchored at the corner and centred at half the screen, the scaled rectangle covers the
    // screen exactly. For a 3840x2160 screen at scale 2 the layout size is 1920x1080.
    rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(screenSize * 0.5f);
    rt->SetSizeDelta(screenSize / scaleFactor_);
    rt->ApplyTree();
}

CanvasGroup::Combined CanvasGroup::Of(const SceneObject& object) {
    Combined out;
    for (const SceneObject* o = &object; o != nullptr; o = o->ParentObject()) {
        bool stop = false;
        for (const auto& c : o->components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (group == nullptr || !group->enabled()) {
                continue;
            }
            out.alpha *= group->alpha;
            out.interactable = out.interactable && group->interactable;
            out.blocksRaycasts = out.blocksRaycasts && group->blocksRaycasts;
            // The stop takes effect after the whole object is read, so sibling groups on it still
            // count. Alphas of 0.5 on child and parent give 0.25, or 0.5 if the child ignores its
            // parents.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return out;
}

}  // namespace Zundrel::Engine
