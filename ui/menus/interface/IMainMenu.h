#pragma once

namespace Zundrel::Views {

// The main menu, through which a game is chosen and started. Declared for the composition root; its area adds
// the operations.
class IMainMenu {
public:
    virtual ~IMainMenu() = default;
};

}  // namespace Zundrel::Views
