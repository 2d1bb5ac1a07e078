#pragma once

#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The panel that shows how to drag on the screen to look around; the camera step of the tutorial shows
// and hides it.
class ITouchScreenTutorialView : public virtual IGameView {};

}  // namespace Zundrel::Views
