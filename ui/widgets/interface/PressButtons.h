#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvents.h"

namespace Zundrel::UI::Widgets {

// Acts the moment a finger goes down on its object, rather than at the click: a disabled button (one on
// the same object that is not interactable) refuses. Header-only, so every area can derive its own press.
class OnPressButton : public Engine::Component, public Engine::IPointerDownHandler {
public:
    void OnPointerDown(Engine::PointerEventData&) override {
        const Engine::Button* own = GetComponent<Engine::Button>();
        if (own == nullptr || own->IsInteractable()) {
            OnPressed();
        }
    }
    // Presses without a pointer, whatever the button says.
    void DoOnPressed() { OnPressed(); }

protected:
    virtual void OnPressed() = 0;
};

// The same at the moment the finger comes up.
class OnReleaseButton : public Engine::Component, public Engine::IPointerUpHandler {
public:
    void OnPointerUp(Engine::PointerEventData&) override {
        const Engine::Button* own = GetComponent<Engine::Button>();
        if (own == nullptr || own->IsInteractable()) {
            OnReleased();
        }
    }

protected:
    virtual void OnReleased() = 0;
};

// Both, without asking the button.
class OnPressReleaseButton : public Engine::Component,
                             public Engine::IPointerDownHandler,
                             public Engine::IPointerUpHandler {
public:
    void OnPointerDown(Engine::PointerEventData&) override { OnPressed(); }
    void OnPointerUp(Engine::PointerEventData&) override { OnReleased(); }

protected:
    virtual void OnPressed() = 0;
    virtual void OnReleased() = 0;
};

}  // namespace Zundrel::UI::Widgets
