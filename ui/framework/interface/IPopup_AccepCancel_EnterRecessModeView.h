#pragma once

#include "ui/framework/interface/IPopupAcceptCancelView.h"

namespace Tolvar::Views {

// An accept-or-cancel popup found by its own interface.
class IPopup_AccepCancel_EnterRecessModeView : public virtual Zundrel::Views::IPopupAcceptCancelView {};

}  // namespace Tolvar::Views
