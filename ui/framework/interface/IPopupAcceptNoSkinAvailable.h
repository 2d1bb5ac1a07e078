#pragma once

#include "ui/framework/interface/IPopupAcceptView.h"

namespace Vorn::UI::Views {

// An accept popup found by its own interface.
class IPopupAcceptNoSkinAvailable : public virtual Zundrel::Views::IPopupAcceptView {};

}  // namespace Vorn::UI::Views
