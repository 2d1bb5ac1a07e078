#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/Event.h"

namespace Zundrel::Views {

class ShowViewCondition;

// A contextual on-screen button bound to a scene object: shown on one of the scheme's shared controls
// while its conditions hold, with its own click handler registered on the control meanwhile.
class IShowUIButton {
public:
    virtual ~IShowUIButton() = default;

    // The player tapped the button.
    virtual Engine::Event<>& OnClickView() = 0;
    // The button was shown for this component.
    virtual Engine::Event<>& OnShowView() = 0;
    // The button was hidden, or given up, by this component.
    virtual Engine::Event<>& OnHideView() = 0;
    // Raise OnShowView and OnHideView; neither touches the control.
    virtual void OnShowButton() = 0;
    virtual void OnHideButton() = 0;
    virtual bool MetAllConditions() const = 0;
    // The show conditions in the order they are asked; empty when the component has no list at all.
    virtual const std::optional<std::vector<Engine::Ref<ShowViewCondition>>>& Conditions() const = 0;
};

}  // namespace Zundrel::Views
