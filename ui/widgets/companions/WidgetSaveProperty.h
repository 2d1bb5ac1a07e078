#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ISaveLoadService.h"
#include "ui/widgets/interface/Widget.h"

namespace Zundrel::UI::Widgets {

// Placed beside a widget: stores every value it announces under the widget's property name. It starts
// listening at its first start.
class WidgetSaveProperty : public Engine::Component {
public:
    Engine::Ref<Widget> widget;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("widget", &WidgetSaveProperty::widget);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&WidgetSaveProperty::saveLoadService);
    }

    virtual void OnChangeProperty() {}

    void Start() override;
    void OnDestroy() override;

    Data::ISaveLoadService* saveLoadService = nullptr;  // injected

protected:
    // Calls save(saveService, propertyName, value widget T of this object); logs a missing value widget.
    template <class T, class Save>
    void SaveWith(const char* kind, Save save);

private:
    void Changed() { OnChangeProperty(); }

    Engine::Ref<Widget> subscribed_;
};

class WidgetSaveBoolProperty final : public WidgetSaveProperty {
public:
    void OnChangeProperty() override;
};

class WidgetSaveIntProperty final : public WidgetSaveProperty {
public:
    void OnChangeProperty() override;
};

class WidgetSaveFloatProperty final : public WidgetSaveProperty {
public:
    void OnChangeProperty() override;
};

class WidgetSaveStringProperty final : public WidgetSaveProperty {
public:
    void OnChangeProperty() override;
};

}  // namespace Zundrel::UI::Widgets
