#pragma once

#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The overlay shown while the player is stunned; shown and hidden as a window.
class IStunPlayer2DEffectView : public virtual IWindow {};

}  // namespace Zundrel::Views
