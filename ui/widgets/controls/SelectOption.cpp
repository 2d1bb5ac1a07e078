/*
 * Connects one option to its control and its feedback. Init hooks the button or toggle, whose
 * listener leads to InteractSelectOption and so to the event the owning widget hears. The widget
 * answers with Selected or Deselected, which pass the state to every response on the responses
 * object.
 */
#include "ui/widgets/controls/SelectOption.h"

#include <vector>

#include "ui/widgets/controls/WidgetInteractResponses.h"

namespace Zundrel::UI::Widgets {

namespace {

// Finds responses by their base class, so several kinds on one object all react to the same call.
// An option without a responses object simply has no feedback.
template <class Call>
void ForEachResponse(Engine::SceneObject* responses, Call call) {
    if (responses == nullptr) {
        return;
    }
    for (BasicWidgetInteractResponse* response : responses->GetComponents<BasicWidgetInteractResponse>()) {
        call(*response);
    }
}

}  // namespace

void SelectOption::Selected() {
    ForEachResponse(responses.Get(), [](BasicWidgetInteractResponse& response) { response.Select(); });
}

void SelectOption::Deselected() {
    ForEachResponse(responses.Get(), [](BasicWidgetInteractResponse& response) { response.Deselect(); });
}

// Removing before adding lets Init run again without a second listener, which would turn one click
// into two picks.
void SelectOptionsButtonSource::Init() {
    if (Engine::Button* control = button.Get()) {
        control->onClick.RemoveListener(this, &SelectOptionsButtonSource::OnClick);
        control->onClick.AddListener(this, &SelectOptionsButtonSource::OnClick);
    }
}

// Reached both from the owning widget's teardown and from the option's own OnDestroy, so it has to
// bear being called twice.
void SelectOptionsButtonSource::DestroyOption() {
    if (Engine::Button* control = button.Get()) {
        control->onClick.RemoveListener(this, &SelectOptionsButtonSource::OnClick);
    }
}

// The same remove-then-add order as for the button keeps a repeated Init from doubling the
// listener.
void SelectOptionsToggleSource::Init() {
    if (Engine::Toggle* control = checkbox.Get()) {
        control->onValueChanged.RemoveListener(this, &SelectOptionsToggleSource::OnUpdateToggle);
        control->onValueChanged.AddListener(this, &SelectOptionsToggleSource::OnUpdateToggle);
    }
}

void SelectOptionsToggleSource::DestroyOption() {
    if (Engine::Toggle* control = checkbox.Get()) {
        control->onValueChanged.RemoveListener(this, &SelectOptionsToggleSource::OnUpdateToggle);
    }
}

// The toggle follows the selection silently: the choice it shows is already made, and echoing it back
// as a new pick would announce the value a second time.
void SelectOptionsToggleSource::Selected() {
    SelectOption::Selected();
    if (Engine::Toggle* control = checkbox.Get()) {
        control->SetIsOnWithoutNotify(true);
    }
}

void SelectOptionsToggleSource::Deselected() {
    SelectOption::Deselected();
    if (Engine::Toggle* control = checkbox.Get()) {
        control->SetIsOnWithoutNotify(false);
    }
}

// Only switching on counts as a pick: a toggle of value 3 raises 3 when it goes on and nothing
// when it goes off. The widget then clears the other toggles silently, so their changes do not
// come back here.
void SelectOptionsToggleSource::OnUpdateToggle(bool on) {
    if (on) {
        InteractSelectOption();
    }
}

}  // namespace Zundrel::UI::Widgets
