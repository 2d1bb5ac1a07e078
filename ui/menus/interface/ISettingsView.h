#pragma once

#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The settings screen the main menu hands out. Declared for the menu; its screen adds the operations.
class ISettingsView : public virtual IGameView {};

}  // namespace Zundrel::Views
