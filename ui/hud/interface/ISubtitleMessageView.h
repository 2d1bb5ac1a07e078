#pragma once

#include "ui/hud/interface/IGameMessageView.h"

namespace Zundrel::Views {

// One line of the subtitle panel.
class ISubtitleMessageView : public virtual IGameMessageView {};

}  // namespace Zundrel::Views
