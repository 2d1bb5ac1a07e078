#pragma once

#include <string>

#include "engine/events/Event.h"

namespace Zundrel::UI::Widgets {

// A UI control bound to one named property of the preference store.
class IWidget {
public:
    virtual ~IWidget() = default;

    // The key the value is loaded and saved under (the save services add their prefix).
    virtual const std::string& PropertyName() const = 0;
    // False until the first start has loaded the value once.
    virtual bool Initialized() const = 0;
    // Raised by UpdateValue: every change of the control, and every load of an option widget.
    virtual Engine::Event<>& OnUpdateValue() = 0;
    // Declared for screens that ask for the value; nothing raises it.
    virtual Engine::Event<>& OnGetValue() = 0;
    // Loads the property into the control.
    virtual void RefreshValue() = 0;
    virtual void UpdateValue() = 0;
    // The control's interactable flag; option widgets ignore it.
    virtual void SetInteractable(bool interactable) = 0;
};

class IBoolWidget {
public:
    virtual ~IBoolWidget() = default;
    virtual bool GetBool() const = 0;
    virtual void SetBool(bool b) = 0;
};

class IIntWidget {
public:
    virtual ~IIntWidget() = default;
    virtual int GetInt() const = 0;
    // Stores the value only: no event, no redraw.
    virtual void SetInt(int v) = 0;
};

class IFloatWidget {
public:
    virtual ~IFloatWidget() = default;
    virtual float GetFloat() const = 0;
};

class IStringWidget {
public:
    virtual ~IStringWidget() = default;
    virtual std::string GetString() const = 0;
};

}  // namespace Zundrel::UI::Widgets
