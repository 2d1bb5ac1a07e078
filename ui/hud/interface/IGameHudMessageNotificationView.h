#pragma once

#include "ui/hud/interface/IGameHudNotificationView.h"

namespace Zundrel::Views {

// The HUD notification for messages, found apart from the first one.
class IGameHudMessageNotificationView : public virtual IGameHudNotificationView {};

}  // namespace Zundrel::Views
