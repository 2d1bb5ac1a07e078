#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

namespace Zundrel::Engine {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

// One pointer (a finger, or a mouse button) as the event system tracks it, handed to every handler.
// Touches use their finger id; the mouse uses -1 (left), -2 (right) and -3 (middle).
// Positions are screen pixels, origin bottom-left.
struct PointerEventData {
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    Vector2 position{0.0f};                  // where the pointer is now
    Vector2 delta{0.0f};                     // movement since the last event of this pointer
    Vector2 pressPosition{0.0f};             // where it went down
    Ref<SceneObject> pointerCurrentRaycast;  // the topmost element under the pointer now
    Ref<SceneObject> pointerEnter;           // the element it is over (got enter, not yet exit)
    Ref<SceneObject> pointerPress;           // the element that took the press (down or click handler)
    Ref<SceneObject> rawPointerPress;        // the element hit at the press, handler or not
    Ref<SceneObject> pointerDrag;            // the element that gets this pointer's drag events
    bool dragging = false;
    bool eligibleForClick = false;  // still a click when released over the pressed element
    bool useDragThreshold = true;   // a drag starts only after moving the system's threshold
    int clickCount = 0;             // 2 for a double tap
    double clickTime = 0.0;         // unscaled time of the last press
    bool used = false;

    void Use() { used = true; }
    bool IsPointerMoving() const { return delta.x != 0.0f || delta.y != 0.0f; }
};

// Components receive pointer events by implementing these; the event system calls every enabled
// component of the receiving object that implements the one for the event.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
// Called at the press on the element that would get the drag; may clear useDragThreshold.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Zundrel::Engine
