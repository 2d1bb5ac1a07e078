#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/PointerEvents.h"

namespace Zundrel::Engine {

// Base of the controls a player operates (buttons, toggles, sliders, input fields): the
// interactable flag, which the canvas groups above can also take away.
class Selectable : public Component {
public:
    bool interactable = true;

    // The control's own flag, the groups above, and the component being active and enabled.
    bool IsInteractable() const;
    // Whether a pointer is held down on it right now.
    bool isPressed() const { return pressedCount_ > 0; }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("interactable", &Selectable::interactable);
    }

protected:
    void NotePress(bool down) {
        pressedCount_ = down ? pressedCount_ + 1 : (pressedCount_ > 0 ? pressedCount_ - 1 : 0);
    }

private:
    int pressedCount_ = 0;
};

}  // namespace Zundrel::Engine
