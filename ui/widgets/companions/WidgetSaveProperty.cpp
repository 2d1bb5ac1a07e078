/*
 * Saves a widget's value whenever the widget announces an update. The base class handles the
 * subscription and the checks, and each subclass supplies the value interface to look for and the
 * matching save call.
 */
#include "ui/widgets/companions/WidgetSaveProperty.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"

namespace Zundrel::UI::Widgets {

void WidgetSaveProperty::Start() {
    Widget* target = widget.Get();
    if (target == nullptr) {
        Engine::Log::Error("WidgetSaveProperty on '" + gameObject().name +
                           "': field 'widget' is empty; nothing is saved");
        return;
    }
    // Joined in Start, so updates announced before then are not saved.
    target->OnUpdateValue().Add(this, &WidgetSaveProperty::Changed);
    subscribed_ = target;
}

void WidgetSaveProperty::OnDestroy() {
    if (Widget* target = subscribed_.Get()) {
        target->OnUpdateValue().Remove(this, &WidgetSaveProperty::Changed);
    }
}

// The property name comes from the widget in the `widget` field, while the value comes from the T
// component on this object. T picks that interface, and `save` gets the service, the name and the
// value.
template <class T, class Save>
void WidgetSaveProperty::SaveWith(const char* kind, Save save) {
    const Widget* named = widget.Get();
    T* value = GetComponent<T>();
    if (value == nullptr) {
        Engine::Log::Error("WidgetSaveProperty on '" + gameObject().name + "': the object has no " + kind +
                           " widget; nothing is saved");
        return;
    }
    // Without a named widget or a save service the update is dropped with no log entry.
    if (named != nullptr && saveLoadService != nullptr) {
        save(saveLoadService->SaveService(), named->PropertyName(), *value);
    }
}

void WidgetSaveBoolProperty::OnChangeProperty() {
    SaveWith<IBoolWidget>("bool", [](Data::ISaveService& s, const std::string& name, IBoolWidget& w) {
        s.SaveBoolProperty(name, w.GetBool());
    });
}

void WidgetSaveIntProperty::OnChangeProperty() {
    SaveWith<IIntWidget>("int", [](Data::ISaveService& s, const std::string& name, IIntWidget& w) {
        s.SaveIntProperty(name, w.GetInt());
    });
}

void WidgetSaveFloatProperty::OnChangeProperty() {
    SaveWith<IFloatWidget>("float", [](Data::ISaveService& s, const std::string& name, IFloatWidget& w) {
        s.SaveFloatProperty(name, w.GetFloat());
    });
}

void WidgetSaveStringProperty::OnChangeProperty() {
    SaveWith<IStringWidget>("string", [](Data::ISaveService& s, const std::string& name, IStringWidget& w) {
        s.SaveStringProperty(name, w.GetString());
    });
}

}  // namespace Zundrel::UI::Widgets
