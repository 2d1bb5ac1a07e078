#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/Rect.h"

namespace Zundrel::Engine {

// The rectangle of a UI element, laid out from its parent's rectangle: anchors (fractions of the
// parent's size), pivot (fraction of its own size), sizeDelta (size beyond what the anchors span) and
// anchoredPosition (the pivot's offset from the anchor point). It writes the object's Transform local
// position, so rotation and localScale of the Transform apply and world positions of an overlay canvas
// are screen pixels. A direct write to the Transform's position is picked up as a new anchoredPosition.
// Without a parent rectangle (a root, or a parent without one) the parent counts as a zero-size rect.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    // Sets the size along one axis, whatever the anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one parent edge, then places the element `inset` from it with the given size.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The rectangle in local space: its origin is the pivot.
    Rect rect() const;
    // The rectangle it would have inside a parent of that rectangle.
    Rect RectWithin(const Rect& parent) const;
    Vector2 size() const { return rect().size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetWorldCorners() const;
    // The world corners' bounds in x and y (screen pixels under an overlay canvas).
    Rect screenRect() const;
    // Whether the screen point falls inside the (possibly rotated) rectangle.
    bool ContainsScreenPoint(Vector2 point) const;
    // The parent's rectangle in the parent's local space, or a zero-size rect.
    Rect parentRect() const;

    // Lays this element and everything below it out again from the stored values.
    void ApplyTree();
    // Counts layout changes made through RectTransforms, so hit-test caches know when to refresh.
    static uint64_t layoutGeneration() { return generation_; }

    void Awake() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("anchorMin", &RectTransform::anchorMin_);
        f.Field("anchorMax", &RectTransform::anchorMax_);
        f.Field("pivot", &RectTransform::pivot_);
        f.Field("sizeDelta", &RectTransform::sizeDelta_);
        f.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    }

private:
    Vector2 AnchorReference() const;
    void Sync() const;
    void SyncTree() const;
    void Apply();
    void ApplyChildren();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_{0.0f, 0.0f};
    mutable Vector2 appliedLocal_{0.0f, 0.0f};  // the local x, y last written, to notice direct writes
    bool applied_ = false;                      // Apply ran at least once
    static inline uint64_t generation_ = 0;
};

}  // namespace Zundrel::Engine
