/*
 * Scrolls by changing the content's anchoredPosition and derives everything else from the live
 * layout. Bounds measures viewport and content in one space, and both the normalized position and
 * the clamping in MoveContent work from those numbers. A drag stores its starting points in
 * OnBeginDrag, and OnDrag then feeds MoveContent a position computed from them. Listeners are told
 * after the content has reached its final place.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Zundrel::Engine {

void ScrollRect::Awake() {
    onValueChanged.owner = "ScrollRect '" + gameObject().name + "'.onValueChanged";
}

RectTransform* ScrollRect::View() const {
    RectTransform* v = viewport.Get();
    return v != nullptr ? v : GetComponent<RectTransform>();
}

// Returns false without touching the outputs when either rectangle is absent. Corners go through
// world space, so the content's own scale and rotation count; a rotated content yields its
// enclosing box.
bool ScrollRect::Bounds(Vector2& viewMin, Vector2& viewMax, Vector2& contentMin, Vector2& contentMax) const {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr) {
        return false;
    }
    const Rect v = view->rect();
    viewMin = v.min();
    viewMax = v.max();
    const auto corners = c->GetWorldCorners();
    // The inverted start values make the first corner replace both.
    contentMin = Vector2(std::numeric_limits<float>::max());
    contentMax = Vector2(std::numeric_limits<float>::lowest());
    for (const Vector3& corner : corners) {
        const Vector3 local = view->transform().InverseTransformPoint(corner);
        contentMin = glm::min(contentMin, Vector2(local.x, local.y));
        contentMax = glm::max(contentMax, Vector2(local.x, local.y));
    }
    return true;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 viewMin, viewMax, contentMin, contentMax;
    if (!Bounds(viewMin, viewMax, contentMin, contentMax)) {
        return {0.0f, 0.0f};
    }
    Vector2 out{0.0f, 0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (contentMax[axis] - contentMin[axis]) - (viewMax[axis] - viewMin[axis]);
        if (hidden > 0.0f) {
            // With a viewport of 0 to 100 and content of -50 to 250, 200 units are hidden and 50
            // lie below the viewport, giving 0.25.
            out[axis] = std::clamp((viewMin[axis] - contentMin[axis]) / hidden, 0.0f, 1.0f);
        } else {
            // Content that fits has no hidden length to divide by, so the result is just one end
            // or the other.
            out[axis] = viewMin[axis] > contentMin[axis] ? 1.0f : 0.0f;
        }
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    Vector2 viewMin, viewMax, contentMin, contentMax;
    RectTransform* c = content.Get();
    if (!Bounds(viewMin, viewMax, contentMin, contentMax) || c == nullptr) {
        return;
    }
    Vector2 anchored = c->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = (contentMax[axis] - contentMin[axis]) - (viewMax[axis] - viewMin[axis]);
        // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's lower edge 50
        // below the viewport's. Content that fits is aligned to the viewport's lower edge for any
        // position.
        const float target = viewMin[axis] - std::clamp(position[axis], 0.0f, 1.0f) * std::max(hidden, 0.0f);
        anchored[axis] += target - contentMin[axis];
    }
    // Must be read before the move, because normalizedPosition is computed from the current
    // layout.
    const Vector2 before = normalizedPosition();
    c->SetAnchoredPosition(anchored);
    if (normalizedPosition() != before) {
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::MoveContent(Vector2 anchoredPosition) {
    RectTransform* c = content.Get();
    if (c == nullptr) {
        return;
    }
    const Vector2 old = c->anchoredPosition();
    if (!horizontal) {
        anchoredPosition.x = old.x;
    }
    if (!vertical) {
        anchoredPosition.y = old.y;
    }
    // The move is applied first so that Bounds measures the new place; any overshoot is then
    // corrected by a second move.
    c->SetAnchoredPosition(anchoredPosition);
    if (movementType != MovementType::Unrestricted) {
        Vector2 viewMin, viewMax, contentMin, contentMax;
        if (Bounds(viewMin, viewMax, contentMin, contentMax)) {
            Vector2 fix{0.0f, 0.0f};
            for (int axis = 0; axis < 2; ++axis) {
                const float contentSize = contentMax[axis] - contentMin[axis];
                const float viewSize = viewMax[axis] - viewMin[axis];
                if (contentSize <= viewSize) {
                    // Smaller content rests where it starts: top for vertical, left for horizontal.
                    fix[axis] =
                        axis == 1 ? viewMax[axis] - contentMax[axis] : viewMin[axis] - contentMin[axis];
                } else if (contentMin[axis] > viewMin[axis]) {
                    // A gap at the low edge: content starting at 20 in a viewport starting at 0 is
                    // shifted by -20.
                    fix[axis] = viewMin[axis] - contentMin[axis];
                } else if (contentMax[axis] < viewMax[axis]) {
                    fix[axis] = viewMax[axis] - contentMax[axis];
                }
            }
            if (fix != Vector2(0.0f)) {
                c->SetAnchoredPosition(c->anchoredPosition() + fix);
            }
        }
    }
    // Compared after the correction, so pushing against an edge that the content already touches
    // raises no event.
    if (c->anchoredPosition() != old) {
        onValueChanged.Invoke(normalizedPosition());
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (view == nullptr || c == nullptr || !isActiveAndEnabled()) {
        return;
    }
    // From where the finger went down, so the content follows it exactly past the drag threshold.
    const auto local =
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition);
    if (!local) {
        return;
    }
    dragging_ = true;
    pointerStart_ = *local;
    contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = View();
    // Ignores drags whose start was refused, since the stored starting points would be stale.
    if (!dragging_ || view == nullptr) {
        return;
    }
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position);
    if (!local) {
        return;
    }
    // Measured from the drag's start rather than the last event, so clamped overshoot does not add
    // up: the content moves again once the pointer is back in range.
    MoveContent(contentStart_ + (*local - pointerStart_));
}

}  // namespace Zundrel::Engine
