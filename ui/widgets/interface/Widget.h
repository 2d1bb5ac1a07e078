#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/log/Log.h"
#include "foundation/interface/ISaveLoadService.h"
#include "ui/widgets/interface/IWidget.h"

namespace Zundrel::UI::Widgets {

// Base of every widget: binds its control to the property `propertyName`, loads it at the first start
// and again each time the component is enabled after that, and announces changes through OnUpdateValue.
// Header-only, so the screens of other areas can derive their own switches from it.
class Widget : public Engine::Component, public IWidget {
public:
    std::string propertyName;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("propertyName", &Widget::propertyName);
    }
    void Inject(Data::ISaveLoadService* service) { saveLoadService = service; }

    const std::string& PropertyName() const override { return propertyName; }
    bool Initialized() const override { return initialized_; }
    Engine::Event<>& OnUpdateValue() override { return onUpdateValue_; }
    Engine::Event<>& OnGetValue() override { return onGetValue_; }
    void UpdateValue() override { onUpdateValue_.Invoke(); }

    // Kinds connect their control first, then call this.
    void Start() override {
        if (!initialized_) {
            initialized_ = true;
            RefreshValue();
        }
    }
    // A screen shown again shows the stored value.
    void OnEnable() final {
        if (initialized_) {
            RefreshValue();
        }
    }
    // Marks the widget loaded and loads it now.
    void Initialize() {
        initialized_ = true;
        RefreshValue();
    }

    Data::ISaveLoadService* saveLoadService = nullptr;  // injected

protected:
    // The property as stored; a widget that was not injected logs it and reads the store's defaults.
    bool LoadBool() const { return Loads() != nullptr && Loads()->LoadBoolProperty(propertyName); }
    int LoadInt() const { return Loads() != nullptr ? Loads()->LoadIntProperty(propertyName) : 0; }
    float LoadFloat() const { return Loads() != nullptr ? Loads()->LoadFloatProperty(propertyName) : 0.0f; }
    std::string LoadString() const {
        return Loads() != nullptr ? Loads()->LoadStringProperty(propertyName) : std::string();
    }

private:
    Data::ILoadService* Loads() const {
        if (saveLoadService == nullptr) {
            Engine::Log::Error("Widget on '" + gameObject().name + "' has no ISaveLoadService; '" +
                               propertyName + "' reads as not stored");
            return nullptr;
        }
        return &saveLoadService->LoadService();
    }

    bool initialized_ = false;
    Engine::Event<> onUpdateValue_;
    Engine::Event<> onGetValue_;
};

}  // namespace Zundrel::UI::Widgets
