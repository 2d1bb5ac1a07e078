#pragma once

#include "engine/events/Event.h"

namespace Zundrel::UI::Widgets {

// One choice of an option widget.
class ISelectOption {
public:
    virtual ~ISelectOption() = default;
    // Lets go of the control the option listens to.
    virtual void DestroyOption() = 0;
    virtual void Selected() = 0;
    virtual void Deselected() = 0;
};

// A piece of feedback that an option switches as it is selected and deselected.
class IWidgetInteractResponse {
public:
    virtual ~IWidgetInteractResponse() = default;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    virtual Engine::Event<>& OnSelect() = 0;
    virtual Engine::Event<>& OnDeselect() = 0;
};

}  // namespace Zundrel::UI::Widgets
