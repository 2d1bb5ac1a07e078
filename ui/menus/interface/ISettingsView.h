#pragma once

#include "ui/framework/interface/IWindow.h"

namespace Zundrel::UI::Widgets {
class CustomCheckboxWidget;
}

namespace Zundrel::Views {

// The settings screen the main menu hands out.
class ISettingsView : public virtual IGameView {
public:
    // The trap-skin switch, when the screen has one.
    virtual UI::Widgets::CustomCheckboxWidget* TrapSkinWidget() const = 0;
};

}  // namespace Zundrel::Views
