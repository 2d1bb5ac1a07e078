#pragma once

#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// A plain fading panel.
class GameView : public View {};

}  // namespace Zundrel::Views
