#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ICheckableEventsProvider.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::UI::Widgets {

// Placed beside an option widget: the value 1 achieves the level's event `eventName`, any other value
// fails it. It listens from its creation, so it hears the widget's first load.
class WidgetAchieveOrFailEvent : public Engine::Component {
public:
    Engine::Ref<Widget> widget;
    std::string eventName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("widget", &WidgetAchieveOrFailEvent::widget);
        f.Field("eventName", &WidgetAchieveOrFailEvent::eventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&WidgetAchieveOrFailEvent::checkableEventsProvider);
        f.InjectOptional(&WidgetAchieveOrFailEvent::persistentCheckableEventsProvider);
    }

    virtual void OnChangeProperty();

    void Awake() override;
    void OnDestroy() override;

    CheckableEvents::ICheckableEventsProvider* checkableEventsProvider = nullptr;  // injected
    CheckableEvents::IPersistentCheckableEventsProvider* persistentCheckableEventsProvider =
        nullptr;  // injected

protected:
    // Achieves or fails the event of that provider; logs a missing provider.
    void Set(CheckableEvents::ICheckableEventsProvider* provider, bool achieve);
    // The value interface T of the widget on this object; null (logged) when it has none.
    template <class T>
    T* ValueWidget(const char* kind) const;

private:
    void Changed() { OnChangeProperty(); }

    Engine::Ref<Widget> subscribed_;
};

// The same over the persistent provider: the value 1 achieves the event, any other value fails it.
class WidgetAchieveOrFailPersistentEvent final : public Engine::Component {
public:
    Engine::Ref<Widget> widget;
    std::string eventName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("widget", &WidgetAchieveOrFailPersistentEvent::widget);
        f.Field("eventName", &WidgetAchieveOrFailPersistentEvent::eventName);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&WidgetAchieveOrFailPersistentEvent::checkableEventsProvider);
    }

    void Awake() override;
    void OnDestroy() override;

    CheckableEvents::IPersistentCheckableEventsProvider* checkableEventsProvider = nullptr;  // injected

private:
    void OnChangeProperty();

    Engine::Ref<Widget> subscribed_;
};

}  // namespace Zundrel::UI::Widgets

namespace Vorn::UI::Views {

// The bool form over the persistent provider: the switch on achieves the event, off fails it.
class WidgetAchieveOrFailPersistentBoolEvent final : public Zundrel::UI::Widgets::WidgetAchieveOrFailEvent {
public:
    void OnChangeProperty() override;
};

}  // namespace Vorn::UI::Views
