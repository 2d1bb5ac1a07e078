#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Zundrel::Engine {

// A tap target: a press and release over it raises onClick while it is interactable.
class Button : public Selectable,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
public:
    UiEvent<> onClick;

    void OnPointerDown(PointerEventData&) override { NotePress(true); }
    void OnPointerUp(PointerEventData&) override { NotePress(false); }
    void OnPointerClick(PointerEventData& eventData) override;

    void Awake() override;

    template <class F>
    static void DeclareFields(F& f) {
        Selectable::DeclareFields(f);
        f.Field("onClick", &Button::onClick);
    }
};

}  // namespace Zundrel::Engine
