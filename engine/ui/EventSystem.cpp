/*
 * Turns touches and mouse input into hover, press, click and drag calls on UI components. Each
 * frame Run refits the canvases first, then feeds every pointer through PointerDown, PointerMove,
 * PointerUp or PointerCancel, which keep their progress in a PointerState. The first three find
 * what is under the pointer with Raycast, which tests cached screen-space boxes and then settles
 * draw order and group rules. Graphics and canvases register here, and graphics_ and boxes_ are
 * parallel arrays indexed by a graphic's slot_.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Zundrel::Engine {

namespace {

// Calls `fn` on every enabled component of the object that implements H; true when there was one.
template <class H, class Fn>
bool Execute(SceneObject* object, Fn&& fn) {
    if (object == nullptr) {
        return false;
    }
    bool any = false;
    const auto& components = object->components();
    // Indexed, with the size read on each pass, because a handler may add components to this
    // object while the loop runs.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        H* handler = dynamic_cast<H*>(c);
        if (handler == nullptr || !c->isActiveAndEnabled()) {
            continue;
        }
        any = true;
        // An exception from one handler is logged and the object's remaining handlers still run.
        // The result stays true, since a handler was there.
        try {
            fn(*handler);
        } catch (const std::exception& e) {
            Log::Error("UI event handler on '" + object->name + "' failed: " + e.what());
        }
    }
    return any;
}

template <class H>
bool HasHandler(const SceneObject& object) {
    // Uses the same filter as Execute, so an object returned by FindHandler has a handler that
    // Execute will call. Disabled components are passed over and the search moves on to the
    // parent.
    for (const auto& c : object.components()) {
        if (dynamic_cast<const H*>(c.get()) != nullptr && c->isActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

// The object itself or the first parent with a handler for H.
template <class H>
SceneObject* FindHandler(SceneObject* start) {
    for (SceneObject* o = start; o != nullptr; o = o->ParentObject()) {
        if (HasHandler<H>(*o)) {
            return o;
        }
    }
    return nullptr;
}

int SceneIndex(const World& world, const Scene& scene) {
    const auto& scenes = world.scenes();
    for (size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].get() == &scene) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int RootIndex(const SceneObject& root) {
    const auto& roots = root.scene().roots();
    const auto it = std::find(roots.begin(), roots.end(), &root);
    return it != roots.end() ? static_cast<int>(it - roots.begin()) : -1;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// The point is inside when it lies on the same side of all four edges. Either winding works, so
// rotated or mirrored elements need no special case. For the unit square from (0,0), the point
// (0.5,0.5) gives -0.5 at each edge, while (2,0.5) gives 1 at the right-hand edge after negative
// values and is rejected.
bool InsideQuad(const std::array<Vector2, 4>& c, Vector2 p) {
    float sign = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const float side = Cross(c[(i + 1) % 4] - c[i], p - c[i]);
        // A point on an edge's line does not decide the side. A quad collapsed to a point yields
        // only zeros and so contains nothing.
        if (side == 0.0f) {
            continue;
        }
        if (sign == 0.0f) {
            sign = side;
        } else if ((side > 0.0f) != (sign > 0.0f)) {
            return false;
        }
    }
    return sign != 0.0f;
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    world_.Set<EventSystem>(this);
    // The scratch vectors are reserved once and reused, which keeps ordinary raycasts and hover
    // updates from allocating.
    pointers_.reserve(16);
    candidates_.reserve(64);
    chainA_.reserve(64);
    chainB_.reserve(64);
    chain_.reserve(64);
    // Graphics and canvases enabled before the system existed.
    world_.ForEachObject([this](SceneObject& o) {
        for (const auto& c : o.components()) {
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g != nullptr && g->isActiveAndEnabled()) {
                RegisterGraphic(*g);
            }
            if (auto* canvas = dynamic_cast<Canvas*>(c.get());
                canvas != nullptr && canvas->isActiveAndEnabled()) {
                RegisterCanvas(*canvas);
            }
        }
    });
}

EventSystem::~EventSystem() {
    // Graphics and canvases can outlive the system, so their back pointers are cleared here;
    // otherwise they would later unregister from a destroyed object.
    for (Graphic* g : graphics_) {
        g->system_ = nullptr;
        g->slot_ = -1;
    }
    for (Canvas* c : canvases_) {
        c->system_ = nullptr;
    }
    // Another system may have taken the world's slot since, and that one must stay.
    if (world_.Get<EventSystem>() == this) {
        world_.Set<EventSystem>(nullptr);
    }
}

void EventSystem::Install(FrameLoop& loop) {
    loop.Add(FramePhase::Input, *this);
}

// --- registration

void EventSystem::RegisterGraphic(Graphic& graphic) {
    if (graphic.system_ == this) {
        return;
    }
    // A graphic belongs to one system at a time, because its single slot_ indexes that system's
    // arrays.
    if (graphic.system_ != nullptr) {
        graphic.system_->UnregisterGraphic(graphic);
    }
    graphic.system_ = this;
    graphic.slot_ = static_cast<int32_t>(graphics_.size());
    graphics_.push_back(&graphic);
    // Keeps boxes_ as long as graphics_. The dirty flag makes the next raycast fill the new entry
    // in.
    boxes_.push_back({});
    boxesDirty_ = true;
}

void EventSystem::UnregisterGraphic(Graphic& graphic) {
    if (graphic.system_ != this || graphic.slot_ < 0) {
        return;
    }
    const auto slot = static_cast<size_t>(graphic.slot_);
    // Removes in constant time by moving the last entry into the gap: with slots 0 to 3, removing
    // 1 puts the graphic from 3 there. Order in the array carries no meaning, since DrawnAbove
    // decides what is on top.
    graphics_[slot] = graphics_.back();
    graphics_[slot]->slot_ = static_cast<int32_t>(slot);
    boxes_[slot] = boxes_.back();
    graphics_.pop_back();
    boxes_.pop_back();
    graphic.system_ = nullptr;
    // Has to come after the slot update above. When the graphic is itself the last entry, that
    // update writes to this same graphic.
    graphic.slot_ = -1;
    boxesDirty_ = true;
}

void EventSystem::RegisterCanvas(Canvas& canvas) {
    if (canvas.system_ == this) {
        return;
    }
    canvas.system_ = this;
    canvases_.push_back(&canvas);
}

void EventSystem::UnregisterCanvas(Canvas& canvas) {
    if (canvas.system_ != this) {
        return;
    }
    std::erase(canvases_, &canvas);
    canvas.system_ = nullptr;
}

// --- raycasting

void EventSystem::RefreshHitBoxes() {
    const int64_t frame = world_.clock.frameCount;
    const uint64_t generation = RectTransform::layoutGeneration();
    // All raycasts of a frame share one walk unless the layout generation changes or a graphic
    // comes or goes. A transform change that does none of these is picked up in the next frame.
    if (!boxesDirty_ && frame == boxesFrame_ && generation == boxesGeneration_) {
        return;
    }
    // Clearing all boxes first leaves graphics that the walk does not reach, such as those under
    // inactive objects, impossible to hit.
    for (HitBox& box : boxes_) {
        box.valid = false;
    }
    // One walk down each root canvas, carrying the parent's matrix and rectangle, so each element
    // costs one matrix product instead of a walk up its parents.
    for (Canvas* canvas : canvases_) {
        // Nested canvases are skipped because the walk from their root already covers them.
        if (canvas->isActiveAndEnabled() && canvas->isRootCanvas()) {
            const Transform* parent = canvas->transform().parent();
            WalkHitBoxes(canvas->gameObject(),
                         parent != nullptr ? parent->localToWorldMatrix() : glm::mat4(1.0f), Rect{});
        }
    }
    boxesFrame_ = frame;
    boxesGeneration_ = generation;
    boxesDirty_ = false;
}

void EventSystem::WalkHitBoxes(SceneObject& object, const glm::mat4& parentWorld, const Rect& parentRect) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const Transform& t = object.transform();
    // Applied to a point from right to left: scale, then rotation, then translation, then the
    // parent's matrix.
    const glm::mat4 world = parentWorld * glm::translate(glm::mat4(1.0f), t.localPosition()) *
                            glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    const RectTransform* rt = nullptr;
    for (const auto& c : object.components()) {
        if ((rt = dynamic_cast<const RectTransform*>(c.get())) != nullptr) {
            break;
        }
    }
    // An object without a RectTransform gets no boxes of its own and passes an empty rectangle
    // down, but its children are still visited.
    const Rect r = rt != nullptr ? rt->RectWithin(parentRect) : Rect{};
    if (rt != nullptr) {
        for (const auto& c : object.components()) {
            const auto* g = dynamic_cast<const Graphic*>(c.get());
            if (g == nullptr || g->system_ != this || g->slot_ < 0) {
                continue;
            }
            HitBox& box = boxes_[static_cast<size_t>(g->slot_)];
            // Listed around the perimeter because InsideQuad treats neighbouring entries as edges;
            // a crossed order would break its side test.
            const Vector2 corners[4] = {
                {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
            for (size_t k = 0; k < 4; ++k) {
                const glm::vec4 p = world * glm::vec4(corners[k], 0.0f, 1.0f);
                box.corners[k] = {p.x, p.y};
            }
            // The upright bounds allow a cheap rejection before the exact quad test. They are
            // larger than a rotated element: a square of side 100 turned by 45 degrees has bounds
            // about 141 wide.
            Vector2 lo = box.corners[0];
            Vector2 hi = lo;
            for (const Vector2& corner : box.corners) {
                lo = glm::min(lo, corner);
                hi = glm::max(hi, corner);
            }
            box.bounds = Rect::MinMax(lo, hi);
            box.valid = true;
        }
    }
    for (Transform* child : t.children()) {
        WalkHitBoxes(child->Owner(), world, r);
    }
}

// Decides whether a graphic whose box contains the point may take the hit, by climbing from it to
// the root. A group that does not block raycasts, a disabled canvas or a mask that excludes the
// point refuses it. A non-interactable group does not: the graphic still covers what lies beneath
// and only the interactable result turns false.
bool EventSystem::Accept(const Graphic& graphic, Vector2 point, bool& interactable) const {
    interactable = true;
    bool groupsCount = true;  // false once a group ignored the groups above it
    bool sawCanvas = false;
    for (const SceneObject* o = &graphic.gameObject(); o != nullptr; o = o->ParentObject()) {
        bool cutOff = false;
        for (const auto& c : o->components()) {
            const Component* component = c.get();
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                if (groupsCount && group->enabled()) {
                    if (!group->blocksRaycasts) {
                        return false;
                    }
                    interactable = interactable && group->interactable;
                    cutOff = cutOff || group->ignoreParentGroups;
                }
            } else if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
                if (!canvas->isActiveAndEnabled()) {
                    return false;
                }
                sawCanvas = true;
            } else if (dynamic_cast<const RectMask*>(component) != nullptr && o != &graphic.gameObject() &&
                       component->isActiveAndEnabled()) {
                const auto* rt = o->GetComponent<RectTransform>();
                if (rt != nullptr && !rt->ContainsScreenPoint(point)) {
                    return false;
                }
            }
        }
        // Applied after the whole object is read, as in CanvasGroup::Of. Only groups above are cut
        // off; canvases and masks further up still count.
        groupsCount = groupsCount && !cutOff;
    }
    return sawCanvas;
}

// Returns -1 when a comes first in hierarchy order, and so is drawn below b, and 1 when it comes
// after. Both parent chains are turned root first and compared down to where they part. Different
// roots are ordered by scene, then by position among the scene's roots.
int EventSystem::ComparePreorder(const SceneObject& a, const SceneObject& b) const {
    if (&a == &b) {
        return 0;
    }
    chainA_.clear();
    chainB_.clear();
    for (const SceneObject* o = &a; o != nullptr; o = o->ParentObject()) {
        chainA_.push_back(o);
    }
    for (const SceneObject* o = &b; o != nullptr; o = o->ParentObject()) {
        chainB_.push_back(o);
    }
    std::reverse(chainA_.begin(), chainA_.end());
    std::reverse(chainB_.begin(), chainB_.end());
    if (chainA_[0] != chainB_[0]) {
        const int sa = SceneIndex(world_, chainA_[0]->scene());
        const int sb = SceneIndex(world_, chainB_[0]->scene());
        if (sa != sb) {
            return sa < sb ? -1 : 1;
        }
        return RootIndex(*chainA_[0]) < RootIndex(*chainB_[0]) ? -1 : 1;
    }
    const size_t n = std::min(chainA_.size(), chainB_.size());
    for (size_t i = 1; i < n; ++i) {
        if (chainA_[i] != chainB_[i]) {
            // Both objects share the parent at i - 1, so their sibling indices can be compared. If
            // Root/A/x meets Root/B with A at index 0 and B at 1, x comes first.
            return chainA_[i]->transform().GetSiblingIndex() < chainB_[i]->transform().GetSiblingIndex() ? -1
                                                                                                         : 1;
        }
    }
    // One is an ancestor of the other: the ancestor is drawn first.
    return chainA_.size() < chainB_.size() ? -1 : 1;
}

bool EventSystem::DrawnAbove(const Candidate& a, const Candidate& b) const {
    if (a.sorting->sortingOrder != b.sorting->sortingOrder) {
        return a.sorting->sortingOrder > b.sorting->sortingOrder;
    }
    if (a.sorting != b.sorting) {
        // Comparing the canvases before the graphics keeps each canvas's content together. A
        // nested overriding canvas with the same order as its root lies above all of the root's
        // own graphics, even later siblings.
        return ComparePreorder(a.sorting->gameObject(), b.sorting->gameObject()) > 0;
    }
    return ComparePreorder(a.graphic->gameObject(), b.graphic->gameObject()) > 0;
}

UiRaycastHit EventSystem::Raycast(Vector2 point) {
    RefreshHitBoxes();
    candidates_.clear();
    for (size_t i = 0; i < graphics_.size(); ++i) {
        const HitBox& box = boxes_[i];
        Graphic* g = graphics_[i];
        // Ordered from cheap to costly; the canvas lookup below and the climb in Accept are left
        // to the few graphics that really contain the point.
        if (!box.valid || !g->raycastTarget || !box.bounds.Contains(point) ||
            !InsideQuad(box.corners, point)) {
            continue;
        }
        const Canvas* canvas = g->canvas();
        if (canvas == nullptr) {
            continue;
        }
        candidates_.push_back({g, &canvas->sortingCanvas()});
    }
    // Few elements overlap one point: pick the topmost acceptable one by repeated selection.
    while (!candidates_.empty()) {
        size_t best = 0;
        for (size_t i = 1; i < candidates_.size(); ++i) {
            if (DrawnAbove(candidates_[i], candidates_[best])) {
                best = i;
            }
        }
        bool interactable = false;
        // Only the current topmost candidate is checked. A refusal drops it and exposes the next
        // one below, while an accepted graphic ends the search even if it is not interactable.
        if (Accept(*candidates_[best].graphic, point, interactable)) {
            Graphic* g = candidates_[best].graphic;
            return {&g->gameObject(), g, interactable};
        }
        candidates_[best] = candidates_.back();
        candidates_.pop_back();
    }
    return {};
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    const PointerState* s = Find(pointerId);
    if (s != nullptr) {
        // Reads the pointer's last raycast without making a new one. Objects that are not
        // interactable count too, and a lifted finger has no active state, so it gives false.
        return s->data.pointerCurrentRaycast.Get() != nullptr;
    }
    return false;
}

// --- pointers

EventSystem::PointerState* EventSystem::Find(int pointerId) {
    for (PointerState& s : pointers_) {
        if (s.active && s.data.pointerId == pointerId) {
            return &s;
        }
    }
    return nullptr;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    for (const PointerState& s : pointers_) {
        if (s.active && s.data.pointerId == pointerId) {
            return &s.data;
        }
    }
    return nullptr;
}

EventSystem::PointerState& EventSystem::Acquire(int pointerId) {
    // An active pointer keeps its state, which lets a mouse carry hover and click count from one
    // press to the next.
    if (PointerState* s = Find(pointerId)) {
        return *s;
    }
    PointerState* slot = nullptr;
    for (PointerState& s : pointers_) {
        if (!s.active) {
            slot = &s;
            break;
        }
    }
    if (slot == nullptr) {
        slot = &pointers_.emplace_back();
        slot->hovered.reserve(32);
    }
    slot->active = true;
    slot->pressed = false;
    slot->hovered.clear();
    // Reused slots hold a former pointer's data. Clearing the last press and the event data makes
    // click counting begin at 1 for the new pointer.
    slot->lastPress = nullptr;
    slot->data = PointerEventData{};
    slot->data.pointerId = pointerId;
    return *slot;
}

void EventSystem::Release(PointerState& state) {
    // Comes first because the exit handlers receive the event data that is reset below.
    UpdateHover(state, nullptr);
    state.active = false;
    state.pressed = false;
    state.data = PointerEventData{};
}

void EventSystem::UpdateHover(PointerState& state, SceneObject* target) {
    PointerEventData& d = state.data;
    // pointerEnter also reads null once its object is gone, so a null target is skipped only if
    // nothing is left in hovered. Otherwise surviving parents would miss their exit call.
    if (d.pointerEnter.Get() == target && (target != nullptr || state.hovered.empty())) {
        return;
    }
    chain_.clear();
    // Hover covers the target and all its parents. Moving from Panel/A to Panel/B exits A and
    // enters B, while Panel, being in both chains, gets no call.
    for (SceneObject* o = target; o != nullptr; o = o->ParentObject()) {
        chain_.push_back(o);
    }
    // Exits first, deepest first, for what the pointer left.
    for (;;) {
        size_t pick = state.hovered.size();
        int pickDepth = -1;
        // Searches again after every exit, since a handler may change the hierarchy. A dead
        // reference has depth 0, so it is removed after the live ones, and Execute ignores its
        // null.
        for (size_t i = 0; i < state.hovered.size(); ++i) {
            SceneObject* h = state.hovered[i].Get();
            if (h != nullptr && std::find(chain_.begin(), chain_.end(), h) != chain_.end()) {
                continue;
            }
            int depth = 0;
            for (const SceneObject* p = h; p != nullptr; p = p->ParentObject()) {
                ++depth;
            }
            if (depth > pickDepth) {
                pick = i;
                pickDepth = depth;
            }
        }
        if (pick == state.hovered.size()) {
            break;
        }
        SceneObject* h = state.hovered[pick].Get();
        // Removed before the call, so the entry is already gone while its exit handler runs.
        state.hovered.erase(state.hovered.begin() + static_cast<std::ptrdiff_t>(pick));
        Execute<IPointerExitHandler>(h, [&d](IPointerExitHandler& x) { x.OnPointerExit(d); });
    }
    // Set between the two passes: exit handlers still see the object being left, enter handlers
    // the new one.
    d.pointerEnter = target;
    for (SceneObject* o : chain_) {
        const bool known = std::any_of(state.hovered.begin(), state.hovered.end(),
                                       [o](const Ref<SceneObject>& r) { return r.Get() == o; });
        if (!known) {
            state.hovered.push_back(o);
            Execute<IPointerEnterHandler>(o, [&d](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
        }
    }
}

void EventSystem::PointerDown(int pointerId, Vector2 position, PointerButton button) {
    // A second down without an up ends the earlier press first, with its up and end-drag calls but
    // no click.
    if (PointerState* old = Find(pointerId); old != nullptr && old->pressed) {
        ReleaseState(*old, false);
    }
    PointerState& s = Acquire(pointerId);
    PointerEventData& d = s.data;
    d.button = button;
    d.delta = position - d.position;
    d.position = position;
    d.pressPosition = position;
    d.used = false;
    d.eligibleForClick = true;
    d.dragging = false;
    d.useDragThreshold = true;
    const UiRaycastHit hit = Raycast(position);
    d.pointerCurrentRaycast = hit.object;
    // An object that is not interactable is recorded as the raycast result, but hover, press and
    // drag all work with null, so no handler on it or its parents is called.
    SceneObject* target = hit.interactable ? hit.object : nullptr;
    UpdateHover(s, target);
    s.pressed = true;

    SceneObject* press = FindHandler<IPointerDownHandler>(target);
    Execute<IPointerDownHandler>(press, [&d](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // Lets an object that handles clicks but not presses still be remembered as pressed, which the
    // click at release depends on.
    if (press == nullptr) {
        press = FindHandler<IPointerClickHandler>(target);
    }
    const double now = world_.clock.unscaledTime;
    // clickTime holds the time of the previous press, not of its release. Three quick presses on
    // the same object count 1, 2, 3; another object or a longer pause starts again at 1.
    if (press != nullptr && s.lastPress.Get() == press && now - d.clickTime < doubleClickTime) {
        ++d.clickCount;
    } else {
        d.clickCount = 1;
    }
    d.clickTime = now;
    d.pointerPress = press;
    d.rawPointerPress = target;
    // Looked up apart from the press, so the two can differ: for a button inside a scrolling area,
    // the button takes the press and the area the drag.
    SceneObject* drag = FindHandler<IDragHandler>(target);
    d.pointerDrag = drag;
    // Sent at the press, before any movement, so the handler can still clear useDragThreshold,
    // which was set to true above.
    Execute<IInitializePotentialDragHandler>(
        drag, [&d](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
    PointerState* found = Find(pointerId);
    if (found == nullptr && pointerId >= 0) {
        return;  // a finger that is not down has nothing to move
    }
    // Mouse pointers have negative ids and get a state on their first move, because they hover
    // without being pressed.
    PointerState& s = found != nullptr ? *found : Acquire(pointerId);
    PointerEventData& d = s.data;
    d.delta = position - d.position;
    d.position = position;
    const UiRaycastHit hit = Raycast(position);
    d.pointerCurrentRaycast = hit.object;
    UpdateHover(s, hit.interactable ? hit.object : nullptr);
    if (!s.pressed || !d.IsPointerMoving()) {
        return;
    }
    SceneObject* drag = d.pointerDrag.Get();
    if (drag == nullptr) {
        return;
    }
    // Measured from where the press began, not from the last position, so several small moves add
    // up to a drag.
    if (!d.dragging && (!d.useDragThreshold || glm::length(position - d.pressPosition) >= dragThreshold)) {
        Execute<IBeginDragHandler>(drag, [&d](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
    }
    if (d.dragging) {
        SceneObject* press = d.pointerPress.Get();
        // A slider that is both pressed and dragged keeps its press. In the other case clearing
        // pointerPress also keeps ReleaseState from sending a second up call.
        if (press != nullptr && press != drag) {
            // Dragging away from a button cancels its press, so it does not click at the release.
            Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
            d.rawPointerPress = nullptr;
        }
        Execute<IDragHandler>(drag, [&d](IDragHandler& h) { h.OnDrag(d); });
    }
}

// Ends a press in a fixed order: up, then click, then end of drag. The fields are cleared only
// afterwards because the handlers read them through the event data. PointerCancel and a repeated
// down pass false for click.
void EventSystem::ReleaseState(PointerState& s, bool click) {
    PointerEventData& d = s.data;
    SceneObject* press = d.pointerPress.Get();
    Execute<IPointerUpHandler>(press, [&d](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (click) {
        // A new raycast, because the pointer may have left the pressed object or the up handler
        // may have changed the UI. The click goes out only if the search from the release point
        // ends at the pressed object.
        const UiRaycastHit hit = Raycast(d.position);
        d.pointerCurrentRaycast = hit.object;
        SceneObject* clickTarget = FindHandler<IPointerClickHandler>(hit.interactable ? hit.object : nullptr);
        if (press != nullptr && press == clickTarget && d.eligibleForClick) {
            Execute<IPointerClickHandler>(press, [&d](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    SceneObject* drag = d.pointerDrag.Get();
    if (d.dragging && drag != nullptr) {
        Execute<IEndDragHandler>(drag, [&d](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // Null when a drag took the press away, so the next press counts as a first click.
    s.lastPress = press;
    d.eligibleForClick = false;
    d.pointerPress = nullptr;
    d.rawPointerPress = nullptr;
    d.pointerDrag = nullptr;
    d.dragging = false;
    s.pressed = false;
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
    PointerState* s = Find(pointerId);
    if (s == nullptr || !s->pressed) {
        return;
    }
    // A release elsewhere is first treated as a move, so hover and the last drag step are
    // delivered before the press ends.
    if (position != s->data.position) {
        PointerMove(pointerId, position);
    }
    ReleaseState(*s, true);
    if (pointerId >= 0) {
        Release(*s);  // a lifted finger hovers nothing
    }
}

void EventSystem::PointerCancel(int pointerId) {
    PointerState* s = Find(pointerId);
    if (s == nullptr) {
        return;
    }
    if (s->pressed) {
        ReleaseState(*s, false);
    }
    // Also drops the hover and click history, for a mouse pointer as well, which PointerUp would
    // keep.
    Release(*s);
}

// --- the frame

void EventSystem::Run(World& world) {
    // Done before any pointer is handled, so that hits are tested against the layout for the
    // current screen size.
    for (size_t i = 0; i < canvases_.size(); ++i) {
        canvases_[i]->Refresh();
    }
    const Input* input = world.Get<Input>();
    if (input == nullptr) {
        return;
    }
    for (const Touch& t : input->touches()) {
        if (t.fromMouse) {
            continue;  // the mouse below is the same pointer
        }
        switch (t.phase) {
            case TouchPhase::Began:
                PointerDown(t.fingerId, t.position);
                break;
            case TouchPhase::Moved:
                PointerMove(t.fingerId, t.position);
                break;
            case TouchPhase::Ended:
                PointerUp(t.fingerId, t.position);
                break;
            case TouchPhase::Canceled:
                PointerCancel(t.fingerId);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    const Vector3 m = input->mousePosition();
    const Vector2 mouse{m.x, m.y};
    const bool moved = mouse != lastMouse_;
    lastMouse_ = mouse;
    for (int b = 0; b < 3; ++b) {
        // Buttons 0, 1 and 2 become pointers -1, -2 and -3. The sign matters: ids from 0 up are
        // treated as fingers that end when lifted.
        const int id = -1 - b;
        if (input->GetMouseButtonDown(b)) {
            // Only button 0 follows the mouse while up, so hover is reported by one pointer
            // instead of three. The others move only while held.
            PointerDown(id, mouse, static_cast<PointerButton>(b));
        } else if (moved && (b == 0 || input->GetMouseButton(b))) {
            PointerMove(id, mouse);
        }
        // A separate test, not an else, so a press and release within the same frame are both
        // delivered.
        if (input->GetMouseButtonUp(b)) {
            PointerUp(id, mouse);
        }
    }
}

}  // namespace Zundrel::Engine
