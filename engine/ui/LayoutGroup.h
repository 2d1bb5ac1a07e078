#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace Zundrel::Engine {

class RectTransform;

// Sizes a child of a layout group asks for; -1 leaves a value to the child's current size.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("ignoreLayout", &LayoutElement::ignoreLayout);
        f.Field("preferredWidth", &LayoutElement::preferredWidth);
        f.Field("preferredHeight", &LayoutElement::preferredHeight);
    }
};

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("left", &RectOffset::left);
        f.Field("right", &RectOffset::right);
        f.Field("top", &RectOffset::top);
        f.Field("bottom", &RectOffset::bottom);
    }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Places the active children of its object (those with a RectTransform and not ignoring layout).
// It lays them out when enabled and again after every LateUpdate while enabled, so toggling the
// component off and on, or a child appearing, settles within the frame. Text is not measured: a
// child's preferred size is its LayoutElement's, else its current size.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Positions the children now.
    virtual void Rebuild() = 0;
    // The size the group needs for its children, as a child of another group sees it.
    virtual Vector2 PreferredSize() const = 0;

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("padding", &LayoutGroup::padding);
        f.Field("childAlignment", &LayoutGroup::childAlignment);
    }

protected:
    // The children that take part, in hierarchy order (reuses one list).
    const std::vector<RectTransform*>& Children() const;
    static Vector2 PreferredSizeOf(const RectTransform& child);
    // Where a box of `size` sits inside `space` along each axis for the alignment (0..1 of the slack).
    Vector2 AlignmentFraction() const;
    // Puts a child's top-left corner at `topLeft` (offset from the group's top-left) with `size`.
    static void Place(RectTransform& child, Vector2 topLeft, Vector2 size);

private:
    mutable std::vector<RectTransform*> children_;
};

// Rows (horizontal) or columns (vertical) of children with spacing.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childControlWidth = false;  // the group sets the children's widths
    bool childControlHeight = false;
    bool childForceExpandWidth = true;  // the children share the spare width
    bool childForceExpandHeight = true;

    void Rebuild() override;
    Vector2 PreferredSize() const override;

    template <class F>
    static void DeclareFields(F& f) {
        LayoutGroup::DeclareFields(f);
        f.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing);
        f.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
        f.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
        f.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
        f.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

private:
    int axis_;  // 0: a row, 1: a column
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Cells of one size in rows and columns.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Rebuild() override;
    Vector2 PreferredSize() const override;
    // Columns and rows for `count` children in the group's current width and height.
    Vector2 GridShape(int count) const;

    template <class F>
    static void DeclareFields(F& f) {
        LayoutGroup::DeclareFields(f);
        f.Field("cellSize", &GridLayoutGroup::cellSize);
        f.Field("spacing", &GridLayoutGroup::spacing);
        f.Field("startCorner", &GridLayoutGroup::startCorner);
        f.Field("startAxis", &GridLayoutGroup::startAxis);
        f.Field("constraint", &GridLayoutGroup::constraint);
        f.Field("constraintCount", &GridLayoutGroup::constraintCount);
    }
};

// Lays out a rectangle's layout groups now, innermost first (after changing texts or children).
namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& root);
}

}  // namespace Zundrel::Engine
