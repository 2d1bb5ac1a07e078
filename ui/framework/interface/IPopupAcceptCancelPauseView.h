#pragma once

#include "ui/framework/interface/IPopupAcceptCancelView.h"

// The accept-or-cancel popup that the game loop (extra life) and the pause menu (back to the menu) find
// by this interface.
class IPopupAcceptCancelPauseView : public virtual Zundrel::Views::IPopupAcceptCancelView {};
