/*
 * Implements how buttons, toggles, toggle groups and sliders react to pointer events and to
 * changes from code. Pointer handlers check IsInteractable first, then go through the same setters
 * that code uses. Those setters store the new state before raising the change event, so listeners
 * read the current value. A toggle and its group refer to each other, and Add and Remove keep both
 * sides in step.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Zundrel::Engine {

// --- Selectable

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::Of(gameObject()).interactable;
}

// --- Button

void Button::Awake() {
    onClick.owner = "Button '" + gameObject().name + "'.onClick";
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

// --- Toggle

void Toggle::Awake() {
    onValueChanged.owner = "Toggle '" + gameObject().name + "'.onValueChanged";
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.Get()) {
        g->Add(*this);
    }
}

void Toggle::OnDisable() {
    // Leaves the group that actually holds the toggle, which registeredWith_ records separately
    // from the chosen group_. group_ stays set, so OnEnable can join again.
    if (ToggleGroup* g = registeredWith_.Get()) {
        g->Remove(*this);
    }
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = registeredWith_.Get()) {
        old->Remove(*this);
    }
    group_ = group;
    // An inactive toggle only remembers the group and joins in OnEnable. One that joins here while
    // on switches the group's other toggles off.
    if (group != nullptr && isActiveAndEnabled()) {
        group->Add(*this);
        if (isOn_) {
            group->NotifyToggleOn(*this);
        }
    }
}

void Toggle::Set(bool value, bool notify) {
    if (isOn_ == value) {
        return;
    }
    ToggleGroup* g = registeredWith_.Get();
    if (!value && g != nullptr && !g->allowSwitchOff) {
        // The last toggle on in a group that needs one stays on.
        const auto on = g->ActiveToggles();
        if (on.size() == 1 && on[0] == this) {
            return;
        }
    }
    // The state changes before the group is told, and the group switches the others off before
    // this toggle's own event. With A on and B clicked, listeners hear A false, then B true.
    isOn_ = value;
    if (value && g != nullptr) {
        g->NotifyToggleOn(*this, notify);
    }
    if (notify) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void ToggleGroup::Add(Toggle& toggle) {
    if (toggle.registeredWith_.Get() == this) {
        return;
    }
    toggles_.push_back(&toggle);
    toggle.registeredWith_ = this;
}

void ToggleGroup::Remove(Toggle& toggle) {
    // Also sweeps out references whose toggle no longer exists.
    std::erase_if(toggles_, [&toggle](const Ref<Toggle>& t) { return t.Get() == &toggle || !t; });
    if (toggle.registeredWith_.Get() == this) {
        toggle.registeredWith_ = nullptr;
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_) {
        if (t && t->isOn()) {
            out.push_back(t.Get());
        }
    }
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Indexed, with the size read on each pass, because a listener may add or remove toggles and
    // invalidate an iterator. isOn_ is written directly, which bypasses the rule in Set that keeps
    // the last toggle on.
    for (size_t i = 0; i < toggles_.size(); ++i) {
        Toggle* t = toggles_[i].Get();
        if (t != nullptr && t != &toggle && t->isOn_) {
            t->isOn_ = false;
            if (notify) {
                t->onValueChanged.Invoke(false);
            }
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allow = allowSwitchOff;
    // Without this, Set would refuse to switch off the last toggle that is on. The group's own
    // setting is put back after the loop.
    allowSwitchOff = true;
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (Toggle* t = toggles_[i].Get()) {
            t->Set(false, notify);
        }
    }
    allowSwitchOff = allow;
}

void ToggleGroup::EnsureValidState() {
    // Dead references go first so that front() below is a live toggle. With none on, the first
    // registered is switched on if the group needs one; with several on, the first registered
    // stays.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    const auto on = ActiveToggles();
    if (on.empty()) {
        if (!allowSwitchOff && !toggles_.empty()) {
            toggles_.front()->SetIsOn(true);
        }
        return;
    }
    NotifyToggleOn(*on.front());
}

// --- Slider

void Slider::Awake() {
    onValueChanged.owner = "Slider '" + gameObject().name + "'.onValueChanged";
    if (maxValue_ < minValue_) {
        std::swap(minValue_, maxValue_);
    }
    // Assigned directly rather than through Set, so bringing the initial value into range raises
    // no event.
    value_ = Clamp(value_);
    UpdateVisuals();
}

namespace {
// Halves go to the even neighbour, as the editor's sliders round.
float RoundHalfToEven(float v) {
    const float down = std::floor(v);
    const float fraction = v - down;
    // A half moves up only from an odd floor: 2.5 gives 2, 3.5 gives 4, and -0.5 gives 0.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(down, 2.0f) != 0.0f)) {
        return down + 1.0f;
    }
    return down;
}
}  // namespace

float Slider::Clamp(float v) const {
    // std::clamp requires ordered bounds, so a maximum below the minimum is treated as equal to
    // the minimum.
    v = std::clamp(v, minValue_, std::max(minValue_, maxValue_));
    return wholeNumbers_ ? RoundHalfToEven(v) : v;
}

void Slider::Set(float v, bool notify) {
    const float clamped = Clamp(v);
    if (clamped == value_) {
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value_);
    }
}

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Set returns early when the value still fits, yet its relative place has moved: 5 in 0..10
    // sits at 0.5, but at about 0.17 once the minimum is 4. The same holds for the other two
    // setters.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    // An empty range reads as 0 and avoids a division by zero.
    return range > 0.0f ? (value_ - minValue_) / range : 0.0f;
}

void Slider::SetNormalizedValue(float v) {
    SetValue(minValue_ + std::clamp(v, 0.0f, 1.0f) * (maxValue_ - minValue_));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const int axis = (direction == Direction::BottomToTop || direction == Direction::TopToBottom) ? 1 : 0;
    // The parts are moved by anchors alone, as fractions of their parent. At 0.3 from right to
    // left, the fill spans 0.7 to 1 and the handle sits at 0.7.
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 min{0.0f, 0.0f};
        Vector2 max{1.0f, 1.0f};
        if (reversed) {
            min[axis] = 1.0f - n;
        } else {
            max[axis] = n;
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 min{0.0f, 0.0f};
        Vector2 max{1.0f, 1.0f};
        min[axis] = max[axis] = reversed ? 1.0f - n : n;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    // The track is the handle's (or the fill's) parent rectangle, else the slider's own.
    const RectTransform* track = nullptr;
    // The handle has priority; the fill is tried only if the handle is unset or its parent has no
    // RectTransform.
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()}) {
        if (track == nullptr && part != nullptr) {
            const SceneObject* parent = part->gameObject().ParentObject();
            track = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
        }
    }
    if (track == nullptr) {
        track = GetComponent<RectTransform>();
    }
    if (track == nullptr) {
        return;
    }
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position);
    if (!local) {
        return;
    }
    const Rect r = track->rect();
    const int axis = (direction == Direction::BottomToTop || direction == Direction::TopToBottom) ? 1 : 0;
    const float size = r.size()[axis];
    if (size <= 0.0f) {
        return;
    }
    // On a track from -100 to 100, a local 50 gives 0.75, which a reversed direction turns into
    // 0.25. Positions past the ends stick to them.
    float n = std::clamp(((*local)[axis] - r.min()[axis]) / size, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) {
        n = 1.0f - n;
    }
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!IsInteractable()) {
        return;
    }
    NotePress(true);
    // The value jumps to the pressed spot at once, without waiting for a drag.
    UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) {
        UpdateFromPointer(eventData);
    }
}

}  // namespace Zundrel::Engine
