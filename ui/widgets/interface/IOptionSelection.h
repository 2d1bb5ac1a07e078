#pragma once

#include "engine/events/Event.h"

namespace Zundrel::UI::Widgets {

// A row of tab-like options, as screens of other areas drive it.
class IOptionSelection {
public:
    virtual ~IOptionSelection() = default;
    // The selected option's value.
    virtual int SelectedOption() const = 0;
    // Runs the select action of the option at that list position, as its click does.
    virtual void SelectOptionAt(int position) = 0;
    // Whether the button of the option at that list position takes clicks.
    virtual void SetOptionInteractable(int position, bool interactable) = 0;
    // Raised on every change of the selection.
    virtual Engine::Event<>& OnSelectionChanged() = 0;
};

}  // namespace Zundrel::UI::Widgets
