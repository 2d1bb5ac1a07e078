#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "ui/widgets/interface/ISelectOption.h"

namespace Zundrel::UI::Widgets {

// One choice of an option widget, carrying the value it stands for. Its feedback lives on the
// `responses` object: every response there is told when the option is selected or deselected.
class SelectOption : public Engine::Component, public ISelectOption {
public:
    int optionValue = 0;
    Engine::Ref<Engine::SceneObject> responses;  // may be empty

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("optionValue", &SelectOption::optionValue);
        f.Field("responses", &SelectOption::responses);
    }

    // Raised with the option's value when the player picks it.
    Engine::Event<int>& OnSelectOption() { return onSelectOption_; }

    // Connects the option's control; the widget calls it as it starts.
    virtual void Init() {}
    virtual void InteractSelectOption() { onSelectOption_.Invoke(optionValue); }
    void DestroyOption() override {}
    void Selected() override;
    void Deselected() override;

    void OnDestroy() override { DestroyOption(); }

private:
    Engine::Event<int> onSelectOption_;
};

// An option picked by a click of its button.
class SelectOptionsButtonSource : public SelectOption {
public:
    Engine::Ref<Engine::Button> button;

    template <class F>
    static void DeclareFields(F& f) {
        SelectOption::DeclareFields(f);
        f.Field("button", &SelectOptionsButtonSource::button);
    }

    void Init() override;
    void DestroyOption() override;

private:
    void OnClick() { InteractSelectOption(); }
};

// An option picked by switching its toggle on; selecting and deselecting it set the toggle.
class SelectOptionsToggleSource : public SelectOption {
public:
    Engine::Ref<Engine::Toggle> checkbox;

    template <class F>
    static void DeclareFields(F& f) {
        SelectOption::DeclareFields(f);
        f.Field("checkbox", &SelectOptionsToggleSource::checkbox);
    }

    void Init() override;
    void DestroyOption() override;
    void Selected() override;
    void Deselected() override;

private:
    void OnUpdateToggle(bool on);
};

}  // namespace Zundrel::UI::Widgets
