#pragma once

#include "engine/core/SceneObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/framework/interface/IPopup_Accept_EnterAge.h"
#include "ui/framework/popups/PopupAcceptView.h"

namespace Zundrel::Views {

// The age gate: a slider for the age and a warning for an age at or below startAge. The slider's range
// is editor data and must reach above startAge, or no age can ever be accepted (warned at each show).
class Popup_Accept_EnterAge : public PopupAcceptView, public virtual IPopup_Accept_EnterAge {
public:
    Engine::Ref<Engine::Text> ageText;
    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::SceneObject> alertMessage;  // the warning for a refused age
    int startAge = 1;

    // Each call starts again from startAge with the warning hidden; ends with the accepted age.
    Engine::Task<int> ShowAndWaitToGetAge(Engine::CancellationToken cancellationToken) override;

    template <class F>
    static void DeclareFields(F& f) {
        PopupAcceptView::DeclareFields(f);
        f.Field("ageText", &Popup_Accept_EnterAge::ageText);
        f.Field("slider", &Popup_Accept_EnterAge::slider);
        f.Field("alertMessage", &Popup_Accept_EnterAge::alertMessage);
        f.Field("startAge", &Popup_Accept_EnterAge::startAge);
    }
};

}  // namespace Zundrel::Views
