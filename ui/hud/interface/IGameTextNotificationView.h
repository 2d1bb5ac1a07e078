#pragma once

#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Views {

// The one-line text notification: a message line callers find apart from the main one.
class IGameTextNotificationView : public virtual IGameMessageView {};

}  // namespace Zundrel::Views
