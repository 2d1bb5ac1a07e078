#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Zundrel::Engine {

class RectTransform;

// A value between minValue and maxValue (whole numbers when asked), set by code or by pressing and
// dragging along the slider. onValueChanged is raised only when the value changes. The fill and
// handle rectangles, when set, are anchored to show the value.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    UiEvent<float> onValueChanged;
    Direction direction = Direction::LeftToRight;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Changing the range or whole numbers re-clamps the value (raising onValueChanged if it moves).
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool v);
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData&) override { NotePress(false); }
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        eventData.useDragThreshold = false;
    }

    void Awake() override;

    template <class F>
    static void DeclareFields(F& f) {
        Selectable::DeclareFields(f);
        f.Field("direction", &Slider::direction);
        f.Field("minValue", &Slider::minValue_);
        f.Field("maxValue", &Slider::maxValue_);
        f.Field("wholeNumbers", &Slider::wholeNumbers_);
        f.Field("value", &Slider::value_);
        f.Field("fillRect", &Slider::fillRect);
        f.Field("handleRect", &Slider::handleRect);
        f.Field("onValueChanged", &Slider::onValueChanged);
    }

private:
    float Clamp(float v) const;
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateFromPointer(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

}  // namespace Zundrel::Engine
