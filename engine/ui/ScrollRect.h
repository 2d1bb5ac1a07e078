#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace Zundrel::Engine {

class RectTransform;

// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when unset).
// Clamped and Elastic both keep the content covering the viewport (no spring-back animation or
// inertia is modelled). normalizedPosition is 0..1 per axis: (0, 0) bottom-left, (0, 1) top-left.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData&) override {}
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData&) override { dragging_ = false; }

    void Awake() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("content", &ScrollRect::content);
        f.Field("viewport", &ScrollRect::viewport);
        f.Field("horizontal", &ScrollRect::horizontal);
        f.Field("vertical", &ScrollRect::vertical);
        f.Field("movementType", &ScrollRect::movementType);
        f.Field("onValueChanged", &ScrollRect::onValueChanged);
    }

private:
    RectTransform* View() const;
    // Content bounds in the viewport's local space.
    bool Bounds(Vector2& viewMin, Vector2& viewMax, Vector2& contentMin, Vector2& contentMax) const;
    void MoveContent(Vector2 anchoredPosition);

    bool dragging_ = false;
    Vector2 pointerStart_{0.0f};  // pointer in viewport space at the drag start
    Vector2 contentStart_{0.0f};  // content's anchoredPosition at the drag start
};

}  // namespace Zundrel::Engine
