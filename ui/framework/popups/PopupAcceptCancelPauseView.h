#pragma once

#include "ui/framework/interface/IPopupAcceptCancelPauseView.h"
#include "ui/framework/popups/PopupAcceptCancelView.h"

// The accept-or-cancel popup of the extra-life offer and of the pause menu's back-to-menu question.
class PopupAcceptCancelPauseView : public Zundrel::Views::PopupAcceptCancelView,
                                   public virtual IPopupAcceptCancelPauseView {};
