#pragma once

#include "ui/framework/interface/IPopupAcceptCancelView.h"

namespace Zundrel::Views {

// An accept-or-cancel popup found by its own interface.
class IPopupRespawn : public virtual IPopupAcceptCancelView {};

}  // namespace Zundrel::Views
