#pragma once

#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// A view whose show is awaited as a question. Callers find a popup among ICanvasRoot::GameViews by its
// most specific interface and await its wait operation; the popup shows and hides itself, only a button
// press ends the wait, and the token reaches only the fades.
class IPopupUIView : public virtual IGameView {};

}  // namespace Zundrel::Views
