#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "ui/widgets/interface/IWidget.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::Views {

// The value-updated listeners a screen adds to its widgets, so that it can take every one of them away
// again when it is destroyed. Absent widgets are skipped.
class WidgetListeners {
public:
    void Listen(UI::Widgets::Widget* widget, std::function<void()> handler) {
        if (widget != nullptr) {
            added_.emplace_back(Engine::Ref<UI::Widgets::Widget>(widget),
                                widget->OnUpdateValue().Add(std::move(handler)));
        }
    }
    void RemoveAll() {
        for (auto& [widget, handle] : added_) {
            if (UI::Widgets::Widget* live = widget.Get()) {
                live->OnUpdateValue().Remove(handle);
            }
        }
        added_.clear();
    }

private:
    std::vector<std::pair<Engine::Ref<UI::Widgets::Widget>, Engine::EventHandle>> added_;
};

// The values of the widget kinds, read through their value interfaces; a missing or other widget reads 0.
inline float FloatOf(UI::Widgets::Widget* widget) {
    const auto* value = dynamic_cast<const UI::Widgets::IFloatWidget*>(widget);
    return value != nullptr ? value->GetFloat() : 0.0f;
}
inline int IntOf(UI::Widgets::Widget* widget) {
    const auto* value = dynamic_cast<const UI::Widgets::IIntWidget*>(widget);
    return value != nullptr ? value->GetInt() : 0;
}
inline bool BoolOf(UI::Widgets::Widget* widget) {
    const auto* value = dynamic_cast<const UI::Widgets::IBoolWidget*>(widget);
    return value != nullptr && value->GetBool();
}

}  // namespace Zundrel::Views
