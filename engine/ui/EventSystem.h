#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Rect.h"

namespace Zundrel::Engine {

class Canvas;
class Graphic;
class World;

// What is under a screen point: the topmost raycast-target graphic whose groups block raycasts.
struct UiRaycastHit {
    SceneObject* object = nullptr;
    Graphic* graphic = nullptr;
    bool interactable = false;  // the canvas groups above it allow interaction
};

// Routes pointers to UI elements each frame (FramePhase::Input, after the input system): touches by
// finger id and the mouse buttons, from the world's Input. Each pointer goes to the topmost
// raycast-target graphic under it (higher canvas sortingOrder first, then later in the hierarchy)
// and bubbles up to the first object with a handler for the event. A graphic under a group that does
// not block raycasts is skipped (what is below gets the pointer); one under a non-interactable group
// still catches the pointer but nothing under it receives presses, clicks, drags or enter events.
// A pointer keeps the elements it went down on for its drag and release, so several fingers can hold
// several controls at once. Hit rectangles are cached for a frame, so moves made in code show in the
// routing from the next frame (or after a layout change made through a RectTransform).
class EventSystem final : public FrameSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Adds it to the loop's input phase; the input system must be added before it. As with every
    // frame system, it must outlive the loop's last Step or be removed from the loop first.
    void Install(FrameLoop& loop);
    void Run(World& world) override;

    // Pointer input, for the frame run and for tests and the interactive runner.
    void PointerDown(int pointerId, Vector2 position, PointerButton button = PointerButton::Left);
    void PointerMove(int pointerId, Vector2 position);
    void PointerUp(int pointerId, Vector2 position);
    // The platform took the pointer away: release without a click.
    void PointerCancel(int pointerId);

    UiRaycastHit Raycast(Vector2 screenPoint);
    // The state of a pointer that is down or hovering, or null.
    const PointerEventData* pointer(int pointerId) const;
    // Whether the pointer is over a UI element that catches it (any pointer when -1 and no mouse).
    bool IsPointerOverGameObject(int pointerId = -1);

    float dragThreshold = 10.0f;   // pixels a pointer moves before a drag begins
    double doubleClickTime = 0.3;  // seconds between presses that count as one multi-click

    // Called by graphics and canvases as they are enabled and disabled.
    void RegisterGraphic(Graphic& graphic);
    void UnregisterGraphic(Graphic& graphic);
    void RegisterCanvas(Canvas& canvas);
    void UnregisterCanvas(Canvas& canvas);
    size_t graphicCount() const { return graphics_.size(); }

private:
    struct PointerState {
        PointerEventData data;
        std::vector<Ref<SceneObject>> hovered;  // objects that got enter and not yet exit
        Ref<SceneObject> lastPress;             // for counting multi-clicks
        bool active = false;
        bool pressed = false;
    };
    struct HitBox {
        Rect bounds;
        std::array<Vector2, 4> corners;
        bool valid = false;
    };
    struct Candidate {
        Graphic* graphic;
        const Canvas* sorting;
    };

    PointerState* Find(int pointerId);
    PointerState& Acquire(int pointerId);
    void Release(PointerState& state);
    void RefreshHitBoxes();
    void WalkHitBoxes(SceneObject& object, const glm::mat4& parentWorld, const Rect& parentRect);
    bool Accept(const Graphic& graphic, Vector2 point, bool& interactable) const;
    bool DrawnAbove(const Candidate& a, const Candidate& b) const;
    int ComparePreorder(const SceneObject& a, const SceneObject& b) const;
    void UpdateHover(PointerState& state, SceneObject* target);
    void ReleaseState(PointerState& state, bool click);

    World& world_;
    std::vector<Graphic*> graphics_;  // enabled graphics; a graphic knows its slot
    std::vector<HitBox> boxes_;       // parallel to graphics_
    std::vector<Canvas*> canvases_;
    std::vector<PointerState> pointers_;                       // reused slots
    std::vector<Candidate> candidates_;                        // scratch for Raycast
    mutable std::vector<const SceneObject*> chainA_, chainB_;  // scratch for ComparePreorder
    std::vector<SceneObject*> chain_;                          // scratch for UpdateHover
    int64_t boxesFrame_ = -1;
    uint64_t boxesGeneration_ = 0;
    bool boxesDirty_ = true;
    Vector2 lastMouse_{0.0f};
};

}  // namespace Zundrel::Engine
