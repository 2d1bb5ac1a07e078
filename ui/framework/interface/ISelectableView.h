#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "engine/ui/RectTransform.h"

namespace Zundrel::Views {

// An entry of an on-screen list that the player can pick.
class ISelectableView {
public:
    virtual ~ISelectableView() = default;

    virtual Engine::RectTransform* RectTransform() const = 0;
    // Add and remove handlers here.
    virtual Engine::Event<>& OnSelect() = 0;
    virtual Engine::Event<>& OnUnselect() = 0;
    virtual void Select() = 0;
    virtual void UnSelect() = 0;
};

// The base of list entries: selecting only tells the listeners; entries of other screens derive from it.
class SelectableView : public Engine::Component, public ISelectableView {
public:
    Engine::RectTransform* RectTransform() const override { return GetComponent<Engine::RectTransform>(); }
    Engine::Event<>& OnSelect() override { return onSelect_; }
    Engine::Event<>& OnUnselect() override { return onUnselect_; }
    void Select() override { onSelect_.Invoke(); }
    void UnSelect() override { onUnselect_.Invoke(); }

private:
    Engine::Event<> onSelect_;
    Engine::Event<> onUnselect_;
};

}  // namespace Zundrel::Views
