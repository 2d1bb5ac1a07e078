#pragma once

#include <string>

#include "engine/async/CancellationToken.h"
#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// A plain counter text on the HUD.
class ICounterTextView : public virtual IGameView {
public:
    using IGameView::Show;

    virtual void SetText(const std::string& text) = 0;
    virtual void UpdateText(const std::string& txt) = 0;
    // Sets the text and starts showing without waiting.
    virtual void Show(const std::string& txt, Engine::CancellationToken cancellationToken) = 0;
};

}  // namespace Zundrel::Views
