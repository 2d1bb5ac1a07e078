#pragma once

#include "engine/core/Component.h"
#include "ui/framework/interface/IPopupAcceptNoSkinAvailable.h"
#include "ui/framework/interface/IPopupRespawn.h"
#include "ui/framework/interface/IPopup_AccepCancel_EnterRecessModeView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"
#include "ui/framework/popups/PopupAcceptView.h"

// Popups that add nothing to their base: only their interfaces tell callers which one they want.

namespace Zundrel::Views {

class PopUpRespawnView : public PopupAcceptCancelView, public virtual IPopupRespawn {};

}  // namespace Zundrel::Views

namespace Vorn::UI::Views {

class PopupAcceptNoSkinAvailable : public Zundrel::Views::PopupAcceptView,
                                   public virtual IPopupAcceptNoSkinAvailable {};

}  // namespace Vorn::UI::Views

namespace Tolvar::Views {

class Popup_AcceptCancel_EnterRecessModeView : public Zundrel::Views::PopupAcceptCancelView,
                                               public virtual IPopup_AccepCancel_EnterRecessModeView {};

}  // namespace Tolvar::Views

// A reward slot of the reward screens; it has no behaviour.
class ResourceItemRewardView : public Zundrel::Engine::Component {};
