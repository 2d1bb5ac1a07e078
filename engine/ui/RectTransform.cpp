/*
 * Works out a rectangle from its anchors, pivot, size delta and parent's rectangle, and keeps the
 * transform's local x and y in step with it. Apply writes the anchored position out to the
 * transform; Sync reads back a move made directly on the transform. A setter syncs first, while
 * the old geometry still holds, then stores the new value and applies it to whatever depends on
 * it.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Zundrel::Engine {

namespace {
const RectTransform* ParentRectTransform(const Component& c) {
    const SceneObject* parent = c.gameObject().ParentObject();
    return parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}
}  // namespace

// Without a parent RectTransform the parent counts as a zero-size rect at the origin, so the size
// delta alone gives the size.
Rect RectTransform::parentRect() const {
    const RectTransform* parent = ParentRectTransform(*this);
    return parent != nullptr ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    return RectWithin(parentRect());
}

// The result is in local space with the pivot at the origin. A parent 800 wide, anchors 0.25 to
// 0.75 and size delta -20 give 400 - 20 = 380; a centred pivot puts x at -190.
Rect RectTransform::RectWithin(const Rect& parent) const {
    const Vector2 size = parent.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parent = parentRect();
    const Vector2 anchor = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return parent.min() + parent.size() * anchor;
}

void RectTransform::Sync() const {
    // Until the first Apply there is no recorded position to compare with, so a direct move can't
    // be told apart.
    if (!applied_) {
        return;
    }
    const Vector3 local = transform().localPosition();
    const Vector2 xy{local.x, local.y};
    if (xy != appliedLocal_) {
        anchoredPosition_ = xy - AnchorReference();
        appliedLocal_ = xy;
    }
}

// Must run before the anchors, pivot or size change: a child's move is converted with its parent's
// current rect, and a new rect would give a different anchored position.
void RectTransform::SyncTree() const {
    Sync();
    for (Transform* child : transform().children()) {
        if (const auto* rt = child->Owner().GetComponent<RectTransform>()) {
            rt->SyncTree();
        }
    }
}

void RectTransform::Apply() {
    const Vector2 xy = AnchorReference() + anchoredPosition_;
    const Vector3 local = transform().localPosition();
    if (local.x != xy.x || local.y != xy.y) {
        transform().SetLocalPosition({xy.x, xy.y, local.z});
        ++generation_;
    }
    appliedLocal_ = xy;
    applied_ = true;
}

void RectTransform::ApplyChildren() {
    for (Transform* child : transform().children()) {
        if (auto* rt = child->Owner().GetComponent<RectTransform>()) {
            rt->ApplyTree();
        }
    }
}

void RectTransform::ApplyTree() {
    Apply();
    ApplyChildren();
}

void RectTransform::Awake() {
    Apply();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vector2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    if (min == anchorMin_ && max == anchorMax_) {
        return;
    }
    SyncTree();
    anchorMin_ = min;
    anchorMax_ = max;
    ApplyTree();
}

void RectTransform::SetPivot(Vector2 v) {
    if (v == pivot_) {
        return;
    }
    SyncTree();
    pivot_ = v;
    ApplyTree();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    if (v == sizeDelta_) {
        return;
    }
    SyncTree();
    sizeDelta_ = v;
    // The rect's own position doesn't depend on its size, so Apply is not run on it and the
    // generation is raised here instead.
    ++generation_;
    ApplyChildren();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    Vector2 delta = sizeDelta_;
    // Stretched across a parent 800 wide, a size of 300 needs a delta of -500.
    delta[i] = size - parentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    Vector2 min = anchorMin_;
    Vector2 max = anchorMax_;
    // Both anchors on one edge leave no stretch, so the delta is the size. For Right, inset 10,
    // size 100 and a centred pivot, the position is -10 - 50 = -60.
    min[axis] = end ? 1.0f : 0.0f;
    max[axis] = min[axis];
    SetAnchors(min, max);
    Vector2 delta = sizeDelta_;
    delta[axis] = size;
    SetSizeDelta(delta);
    Vector2 position = anchoredPosition();
    position[axis] = end ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
    SetAnchoredPosition(position);
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    const Rect r = rect();
    const glm::mat4 m = transform().localToWorldMatrix();
    auto world = [&m](float x, float y) { return Vector3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {world(r.x, r.y), world(r.x, r.y + r.height), world(r.x + r.width, r.y + r.height),
            world(r.x + r.width, r.y)};
}

Rect RectTransform::screenRect() const {
    const auto corners = GetWorldCorners();
    Vector2 lo{corners[0].x, corners[0].y};
    Vector2 hi = lo;
    for (const Vector3& c : corners) {
        lo = glm::min(lo, Vector2(c.x, c.y));
        hi = glm::max(hi, Vector2(c.x, c.y));
    }
    return Rect::MinMax(lo, hi);
}

bool RectTransform::ContainsScreenPoint(Vector2 point) const {
    const auto c = GetWorldCorners();
    // Inside a convex quad when the point is on the same side of all four edges.
    float sign = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a{c[i].x, c[i].y};
        const Vector2 b{c[(i + 1) % 4].x, c[(i + 1) % 4].y};
        const float side = Cross(b - a, point - a);
        // A point on an edge's line counts for neither side, so borders are hits.
        if (side == 0.0f) {
            continue;
        }
        // The first non-zero side sets the expected sign, so mirrored rects, whose corners wind
        // the other way, work too.
        if (sign == 0.0f) {
            sign = side;
        } else if ((side > 0.0f) != (sign > 0.0f)) {
            return false;
        }
    }
    return sign != 0.0f;  // a zero-size rect is never hit
}

}  // namespace Zundrel::Engine
