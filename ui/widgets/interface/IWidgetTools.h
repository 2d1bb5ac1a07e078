#pragma once

#include <string>

namespace Zundrel::UI::Widgets {
class IWidget;
class Widget;
}  // namespace Zundrel::UI::Widgets

namespace Zundrel::UI::Widgets::Tools {

class IWidgetUpdateCondition;

// Redraws something from a widget's state each time the widget announces a change.
class IOnUpdateWidget {
public:
    virtual ~IOnUpdateWidget() = default;
    virtual IWidget* Widget() const = 0;
    // May be null.
    virtual IWidgetUpdateCondition* Condition() const = 0;
    virtual void OnUpdate() = 0;
};

// Runs the effects placed beside it when a widget changed.
class IWidgetUpdateCondition {
public:
    virtual ~IWidgetUpdateCondition() = default;
    virtual void OnUpdate(Widgets::Widget& widget) = 0;
};

// An effect placed beside a condition, supplied by the screen that needs it.
class IWidgetUpdateConditionEffect {
public:
    virtual ~IWidgetUpdateConditionEffect() = default;
    virtual void OnUpdateEffect(Widgets::Widget& widget) = 0;
};

// The rule lines of the difficulties, whose last line the chosen route supplies.
class IUpdateTextsOnUpdateWidget {
public:
    virtual ~IUpdateTextsOnUpdateWidget() = default;
    // Puts the key in place of the last rule of every difficulty, then redraws.
    virtual void ModifyLastRule(const std::string& newRule) = 0;
};

}  // namespace Zundrel::UI::Widgets::Tools
