/*
 * Runs the age question as one coroutine: it resets the text, slider and warning, attaches its
 * listeners, starts the show and waits. Moving the slider updates the text, and a press on accept
 * either shows the warning or completes the wait with the rounded age. Only an accepted press ends
 * the wait, after which the listeners are removed.
 */
#include "ui/framework/variants/Popup_Accept_EnterAge.h"

#include <cmath>
#include <string>

#include "engine/async/TaskCompletionSource.h"
#include "engine/log/Log.h"

namespace Zundrel::Views {

namespace {

// To the nearest whole number, halves to the even neighbour.
int RoundAge(float value) {
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

void ShowAlert(const Engine::Ref<Engine::SceneObject>& alert, bool shown) {
    if (Engine::SceneObject* object = alert.Get()) {
        object->SetActive(shown);
    }
}

}  // namespace

Engine::Task<int> Popup_Accept_EnterAge::ShowAndWaitToGetAge(Engine::CancellationToken cancellationToken) {
    // The listeners capture these copies and never the popup itself, and the clean-up after the
    // wait works on the same objects even if the fields change.
    const Engine::Ref<Engine::Text> text = ageText;
    const Engine::Ref<Engine::Slider> ageSlider = slider;
    const Engine::Ref<Engine::SceneObject> alert = alertMessage;
    const Engine::Ref<Engine::Button> accept = acceptButton;
    const int minimum = startAge;
    if (Engine::Text* t = text.Get()) {
        t->text = std::to_string(minimum);
    }
    if (Engine::Slider* s = ageSlider.Get()) {
        // The reset comes before this call adds its slider listener, so that listener sees only
        // later changes; this is why the text is set separately above.
        s->SetValue(static_cast<float>(minimum));
        // A maximum of 1 with a startAge of 1 leaves no value that passes the accept check. The
        // popup is shown all the same.
        if (s->maxValue() <= static_cast<float>(minimum)) {
            Engine::Log::Warning("Popup '" + gameObject().name + "': the age slider's maximum (" +
                                 std::to_string(s->maxValue()) + ") is not above startAge (" +
                                 std::to_string(minimum) + "); no age can be accepted");
        }
    } else {
        Engine::Log::Error("Popup '" + gameObject().name +
                           "': field 'slider' is not set; no age can be accepted");
    }
    ShowAlert(alert, false);

    Engine::TaskCompletionSource<int> age;
    Engine::EventHandle sliderListener;
    if (Engine::Slider* s = ageSlider.Get()) {
        sliderListener = s->onValueChanged.AddListener([text, alert](float value) {
            if (Engine::Text* t = text.Get()) {
                t->text = std::to_string(RoundAge(value));
            }
            // Any move of the slider takes back the warning of a refused press.
            ShowAlert(alert, false);
        });
    }
    Engine::EventHandle acceptListener;
    if (Engine::Button* button = accept.Get()) {
        acceptListener = button->onClick.AddListener([ageSlider, alert, minimum, age]() mutable {
            Engine::Slider* s = ageSlider.Get();
            // With a startAge of 1, a slider still at 1 is refused: the warning appears and the
            // wait goes on. A missing slider is refused the same way.
            if (s == nullptr || s->value() <= static_cast<float>(minimum)) {
                ShowAlert(alert, true);
                return;
            }
            age.TrySetResult(RoundAge(s->value()));
        });
    } else {
        Engine::Log::Error("Popup '" + gameObject().name +
                           "': field 'acceptButton' is not set; it cannot be answered");
    }
    Engine::Log::Info("Show enter age!");
    BeginWait();
    View::Show(cancellationToken).Forget();
    const int result = co_await age.GetTask();
    // Stored because EndWait lowers the count on each call, and the result is needed both for the
    // hide and for the slider clean-up.
    const bool last = EndWait();
    if (last) {
        View::Hide(cancellationToken).Forget();
    }
    if (Engine::Slider* s = ageSlider.Get()) {
        // Every run-time listener goes once nobody waits; a wait begun meanwhile keeps its own.
        if (last) {
            s->onValueChanged.RemoveAllListeners();
        } else {
            s->onValueChanged.RemoveListener(sliderListener);
        }
    }
    if (Engine::Button* button = accept.Get()) {
        button->onClick.RemoveListener(acceptListener);
    }
    co_return result;
}

}  // namespace Zundrel::Views
