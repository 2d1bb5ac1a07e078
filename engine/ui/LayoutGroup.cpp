/*
 * Arranges the children of a layout group in a row, a column or a grid. Rebuild collects the
 * children that take part, works out the space inside the padding and hands each child's offset
 * and size to Place, which writes them to its RectTransform. PreferredSize answers the reverse
 * question, how much room the children need, and PreferredSizeOf calls it on nested groups, so
 * sizes flow up from the inside. Offsets run down from the top-left corner until Place turns them
 * into y-up positions.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Zundrel::Engine {

// The returned reference is to the group's one reused list, so the next call on the same group
// refills it. Nested groups have lists of their own, which lets Rebuild ask children for sizes
// while looping.
const std::vector<RectTransform*>& LayoutGroup::Children() const {
    children_.clear();
    for (Transform* t : transform().children()) {
        SceneObject& child = t->Owner();
        if (!child.activeSelf()) {
            continue;
        }
        RectTransform* rt = child.GetComponent<RectTransform>();
        const LayoutElement* element = child.GetComponent<LayoutElement>();
        if (rt != nullptr && (element == nullptr || !element->enabled() || !element->ignoreLayout)) {
            children_.push_back(rt);
        }
    }
    return children_;
}

// Later sources win: the current size, then an enabled nested group's, then an enabled
// LayoutElement's, axis by axis. A preferred width of 120 with height -1 replaces the width alone;
// 0 counts as a real request.
Vector2 LayoutGroup::PreferredSizeOf(const RectTransform& child) {
    Vector2 size = child.size();
    if (const LayoutGroup* group = child.GetComponent<LayoutGroup>(); group != nullptr && group->enabled()) {
        size = group->PreferredSize();
    }
    if (const LayoutElement* element = child.GetComponent<LayoutElement>();
        element != nullptr && element->enabled()) {
        if (element->preferredWidth >= 0.0f) {
            size.x = element->preferredWidth;
        }
        if (element->preferredHeight >= 0.0f) {
            size.y = element->preferredHeight;
        }
    }
    return size;
}

// Relies on TextAnchor listing its values in rows of three: MiddleRight is 5, so 5 % 3 = 2 gives x
// 1.0 and 5 / 3 = 1 gives y 0.5.
Vector2 LayoutGroup::AlignmentFraction() const {
    const int a = static_cast<int>(childAlignment);
    return {static_cast<float>(a % 3) * 0.5f, static_cast<float>(a / 3) * 0.5f};
}

// With both anchors on the parent's top-left corner, the size delta is the whole size. For topLeft
// (10, 20), size (100, 40) and a centred pivot the position is (60, -40).
void LayoutGroup::Place(RectTransform& child, Vector2 topLeft, Vector2 size) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    child.SetAnchoredPosition({topLeft.x + pivot.x * size.x, -(topLeft.y + (1.0f - pivot.y) * size.y)});
}

// --- rows and columns

Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    const auto& kids = Children();
    const int a = axis_;
    const int o = 1 - a;
    Vector2 size{0.0f, 0.0f};
    for (const RectTransform* child : kids) {
        const Vector2 pref = PreferredSizeOf(*child);
        size[a] += pref[a];
        size[o] = std::max(size[o], pref[o]);
    }
    // The count is unsigned, so an empty list must not reach the subtraction.
    if (!kids.empty()) {
        size[a] += spacing * static_cast<float>(kids.size() - 1);
    }
    size.x += static_cast<float>(padding.left + padding.right);
    size.y += static_cast<float>(padding.top + padding.bottom);
    return size;
}

void HorizontalOrVerticalLayoutGroup::Rebuild() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (self == nullptr) {
        return;
    }
    const auto& kids = Children();
    if (kids.empty()) {
        return;
    }
    const int a = axis_;
    const int o = 1 - a;
    const bool controlMain = a == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = a == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool controlCross = a == 0 ? childControlHeight : childControlWidth;
    const bool expandCross = a == 0 ? childForceExpandHeight : childForceExpandWidth;
    const Rect r = self->rect();
    const Vector2 inner{r.width - static_cast<float>(padding.left + padding.right),
                        r.height - static_cast<float>(padding.top + padding.bottom)};
    const Vector2 start{static_cast<float>(padding.left), static_cast<float>(padding.top)};
    const Vector2 align = AlignmentFraction();
    const auto n = static_cast<float>(kids.size());

    float total = spacing * (n - 1.0f);
    for (const RectTransform* child : kids) {
        total += controlMain ? PreferredSizeOf(*child)[a] : child->size()[a];
    }
    const float surplus = inner[a] - total;
    // Two children of 100 and 50 with spacing 10 in a space of 300 leave 140, so each gets 70
    // extra. Children that don't fit get none.
    const float extra = (expandMain && surplus > 0.0f) ? surplus / n : 0.0f;
    // Once extra is handed out the slack is used up, so the children start right at the padding. A
    // negative surplus shifts the start too: centred children overflow equally on both sides.
    float position = start[a] + (extra > 0.0f ? 0.0f : surplus * align[a]);
    for (RectTransform* child : kids) {
        const Vector2 pref = PreferredSizeOf(*child);
        const Vector2 current = child->size();
        Vector2 size{0.0f, 0.0f};
        size[a] = (controlMain ? pref[a] : current[a]) + (controlMain ? extra : 0.0f);
        size[o] = controlCross ? (expandCross ? inner[o] : pref[o]) : current[o];
        // Extra space goes into the child when the group controls its size, else into the slot
        // around it, where the child is aligned.
        const float slot = size[a] + (controlMain ? 0.0f : extra);
        Vector2 topLeft{0.0f, 0.0f};
        topLeft[a] = position + (slot - size[a]) * align[a];
        topLeft[o] = start[o] + (inner[o] - size[o]) * align[o];
        Place(*child, topLeft, size);
        position += slot + spacing;
    }
}

// --- grid

Vector2 GridLayoutGroup::GridShape(int count) const {
    const RectTransform* self = GetComponent<RectTransform>();
    const float width = self != nullptr ? self->rect().width : 0.0f;
    int columns = 1;
    int rows = 1;
    // An empty group still counts as one cell, which keeps the divisors below above zero.
    const int n = std::max(count, 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(constraintCount, 1);
        rows = (n + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(constraintCount, 1);
        columns = (n + rows - 1) / rows;
    } else {
        const float inner = width - static_cast<float>(padding.left + padding.right);
        const float step = cellSize.x + spacing.x;
        // n cells and n - 1 gaps fit while n * step <= inner + spacing.x. An inner width of 320
        // with cells of 100 and gaps of 10 gives 330 / 110 = 3; the small addend keeps rounding
        // from losing a column that just fits.
        columns =
            step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step))) : 1;
        columns = std::min(columns, n);
        rows = (n + columns - 1) / columns;
    }
    return {static_cast<float>(columns), static_cast<float>(rows)};
}

Vector2 GridLayoutGroup::PreferredSize() const {
    const auto count = static_cast<int>(Children().size());
    const Vector2 shape = GridShape(count);
    return {shape.x * cellSize.x + std::max(shape.x - 1.0f, 0.0f) * spacing.x +
                static_cast<float>(padding.left + padding.right),
            shape.y * cellSize.y + std::max(shape.y - 1.0f, 0.0f) * spacing.y +
                static_cast<float>(padding.top + padding.bottom)};
}

void GridLayoutGroup::Rebuild() {
    const RectTransform* self = GetComponent<RectTransform>();
    if (self == nullptr) {
        return;
    }
    const auto& kids = Children();
    if (kids.empty()) {
        return;
    }
    const Vector2 shape = GridShape(static_cast<int>(kids.size()));
    const int columns = static_cast<int>(shape.x);
    const int rows = static_cast<int>(shape.y);
    const Rect r = self->rect();
    const Vector2 inner{r.width - static_cast<float>(padding.left + padding.right),
                        r.height - static_cast<float>(padding.top + padding.bottom)};
    const Vector2 required{shape.x * cellSize.x + (shape.x - 1.0f) * spacing.x,
                           shape.y * cellSize.y + (shape.y - 1.0f) * spacing.y};
    const Vector2 align = AlignmentFraction();
    const Vector2 start = Vector2{static_cast<float>(padding.left), static_cast<float>(padding.top)} +
                          (inner - required) * align;
    const bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (size_t i = 0; i < kids.size(); ++i) {
        const int index = static_cast<int>(i);
        // Five children in 3 columns and 2 rows: index 3 lands at (0, 1) when filling along rows,
        // at (1, 1) when filling down columns. A LowerRight start then mirrors (0, 1) to (2, 0).
        int x = startAxis == StartAxis::Horizontal ? index % columns : index / rows;
        int y = startAxis == StartAxis::Horizontal ? index / columns : index % rows;
        if (right) {
            x = columns - 1 - x;
        }
        if (lower) {
            y = rows - 1 - y;
        }
        const Vector2 topLeft = start + Vector2{static_cast<float>(x) * (cellSize.x + spacing.x),
                                                static_cast<float>(y) * (cellSize.y + spacing.y)};
        Place(*kids[i], topLeft, cellSize);
    }
}

namespace LayoutRebuilder {
namespace {
// A group runs before the recursion, so nested groups work with the size it has just given them.
// An inactive object ends its whole branch.
void RebuildTree(SceneObject& object) {
    if (!object.activeInHierarchy()) {
        return;
    }
    for (const auto& c : object.components()) {
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get());
            group != nullptr && group->isActiveAndEnabled()) {
            group->Rebuild();
        }
    }
    for (Transform* child : object.transform().children()) {
        RebuildTree(child->Owner());
    }
}
}  // namespace

void ForceRebuildLayoutImmediate(RectTransform& root) {
    RebuildTree(root.gameObject());
}
}  // namespace LayoutRebuilder

}  // namespace Zundrel::Engine
