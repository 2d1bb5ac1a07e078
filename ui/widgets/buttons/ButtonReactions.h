#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/interface/PressButtons.h"

namespace Zundrel::UI::Widgets {

// Slides a rectangle to an anchored position as the button goes down, on unscaled time, cutting short
// any slide of it still running.
class MoveToOnPressButton final : public OnPressButton {
public:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector3 toLocalPosition{0.0f};
    float animDuration = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rectTransform", &MoveToOnPressButton::rectTransform);
        f.Field("toLocalPosition", &MoveToOnPressButton::toLocalPosition);
        f.Field("animDuration", &MoveToOnPressButton::animDuration, Engine::kNotNegative);
    }

protected:
    void OnPressed() override;
};

// The same slide as the button comes up.
class MoveToOnReleaseButton final : public OnReleaseButton {
public:
    Engine::Ref<Engine::RectTransform> rectTransform;
    Engine::Vector3 toLocalPosition{0.0f};
    float animDuration = 0.0f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("rectTransform", &MoveToOnReleaseButton::rectTransform);
        f.Field("toLocalPosition", &MoveToOnReleaseButton::toLocalPosition);
        f.Field("animDuration", &MoveToOnReleaseButton::animDuration, Engine::kNotNegative);
    }

    void DoReleased() { OnReleased(); }

protected:
    void OnReleased() override;
};

// A click of the button on the same object switches an object off.
class DisableObjectOnClick final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> objectToDisable;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("objectToDisable", &DisableObjectOnClick::objectToDisable);
    }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();
};

}  // namespace Zundrel::UI::Widgets
