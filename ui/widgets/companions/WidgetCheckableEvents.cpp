/*
 * Ties a widget's value to a named checkable event, achieving or failing it each time the widget
 * announces an update. Awake records the widget from the `widget` field and subscribes to it, and
 * OnDestroy unsubscribes from that recorded widget. The announcement comes from the `widget`
 * field, but the value is read from a component on the companion's own object, so the two are
 * meant to sit together. Apply then fetches the event from the chosen provider and sets its state.
 */
#include "ui/widgets/companions/WidgetCheckableEvents.h"

#include <memory>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::UI::Widgets {

namespace {

// Subscribes the handler to the widget's announcements; an empty field is logged.
template <class C>
void Listen(C& companion, Engine::Ref<Widget>& subscribed, const char* type) {
    Widget* target = companion.widget.Get();
    if (target == nullptr) {
        Engine::Log::Error(std::string(type) + " on '" + companion.gameObject().name +
                           "': field 'widget' is empty; the event '" + companion.eventName +
                           "' never changes");
        return;
    }
    // Only records the widget; the Awake that called this adds its own handler afterwards.
    subscribed = target;
}

// Shared by the plain and persistent companions, which differ in the provider they pass; a null
// provider is logged and the event keeps its state.
void Apply(CheckableEvents::ICheckableEventsProvider* provider, const std::string& eventName, bool achieve,
           const Engine::SceneObject& owner) {
    if (provider == nullptr) {
        Engine::Log::Error("Widget event companion on '" + owner.name + "' has no checkable events provider");
        return;
    }
    const std::shared_ptr<CheckableEvents::ICheckableSimpleEvent> event =
        provider->GetCheckableEvent(eventName);
    if (achieve) {
        event->Achieve();
    } else {
        event->Fail();
    }
}

}  // namespace

void WidgetAchieveOrFailEvent::Awake() {
    Listen(*this, subscribed_, "WidgetAchieveOrFailEvent");
    if (Widget* target = subscribed_.Get()) {
        // Changed forwards to the virtual OnChangeProperty, so a subclass's override is reached
        // without subscribing again.
        target->OnUpdateValue().Add(this, &WidgetAchieveOrFailEvent::Changed);
    }
}

void WidgetAchieveOrFailEvent::OnDestroy() {
    // Uses the recorded widget, not the public field, so the handler is removed from the widget it
    // was added to even if the field has been changed since.
    if (Widget* target = subscribed_.Get()) {
        target->OnUpdateValue().Remove(this, &WidgetAchieveOrFailEvent::Changed);
    }
}

// Defined in this source file, so only code here can instantiate it; a subclass elsewhere that
// calls it would fail to link.
template <class T>
T* WidgetAchieveOrFailEvent::ValueWidget(const char* kind) const {
    T* found = GetComponent<T>();
    if (found == nullptr) {
        Engine::Log::Error("Widget event companion on '" + gameObject().name + "': the object has no " +
                           kind + " widget; '" + eventName + "' is left as it is");
    }
    return found;
}

void WidgetAchieveOrFailEvent::Set(CheckableEvents::ICheckableEventsProvider* provider, bool achieve) {
    Apply(provider, eventName, achieve, gameObject());
}

void WidgetAchieveOrFailEvent::OnChangeProperty() {
    if (const IIntWidget* value = ValueWidget<IIntWidget>("int")) {
        // Only 1 counts as achieved: an option at 0 or 2 fails the event.
        Set(checkableEventsProvider, value->GetInt() == 1);
    }
}

void WidgetAchieveOrFailPersistentEvent::Awake() {
    Listen(*this, subscribed_, "WidgetAchieveOrFailPersistentEvent");
    if (Widget* target = subscribed_.Get()) {
        target->OnUpdateValue().Add(this, &WidgetAchieveOrFailPersistentEvent::OnChangeProperty);
    }
}

void WidgetAchieveOrFailPersistentEvent::OnDestroy() {
    if (Widget* target = subscribed_.Get()) {
        target->OnUpdateValue().Remove(this, &WidgetAchieveOrFailPersistentEvent::OnChangeProperty);
    }
}

void WidgetAchieveOrFailPersistentEvent::OnChangeProperty() {
    const IIntWidget* value = GetComponent<IIntWidget>();
    if (value == nullptr) {
        Engine::Log::Error("WidgetAchieveOrFailPersistentEvent on '" + gameObject().name +
                           "': the object has no int widget; '" + eventName + "' is left as it is");
        return;
    }
    Apply(checkableEventsProvider, eventName, value->GetInt() == 1, gameObject());
}

}  // namespace Zundrel::UI::Widgets

namespace Vorn::UI::Views {

// Replaces the int reading of the base with a bool one. The persistent provider is an optional
// injection, so its absence shows up as a logged error at the first change.
void WidgetAchieveOrFailPersistentBoolEvent::OnChangeProperty() {
    if (const auto* value = ValueWidget<Zundrel::UI::Widgets::IBoolWidget>("bool")) {
        Set(persistentCheckableEventsProvider, value->GetBool());
    }
}

}  // namespace Vorn::UI::Views
