#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace Zundrel::Engine {

class ToggleGroup;

// An on/off switch (check boxes, options in a group). onValueChanged is raised only when the state
// actually changes. In a group, switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class F>
    static void DeclareFields(F& f) {
        Selectable::DeclareFields(f);
        f.Field("isOn", &Toggle::isOn_);
        f.Field("group", &Toggle::group_);
        f.Field("onValueChanged", &Toggle::onValueChanged);
    }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<ToggleGroup> registeredWith_;  // the group whose list holds this toggle
};

// Keeps at most one of its toggles on; with allowSwitchOff false, also at least one.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);
    // Switches every other toggle off (the one given has just been switched on).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    // Makes the state valid: one toggle on when switching off is not allowed, never more than one.
    void EnsureValidState();

    void Start() override { EnsureValidState(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    std::vector<Ref<Toggle>> toggles_;  // enabled members, in the order they joined
};

}  // namespace Zundrel::Engine
