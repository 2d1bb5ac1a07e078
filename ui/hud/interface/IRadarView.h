#pragma once

#include <string>

#include "ui/framework/interface/IWindow.h"

namespace Zundrel::Views {

// The radar panel of the HUD: the distance to the target, its name, and an arrow when it is far above
// or below.
class IRadarView : public virtual IGameView {
public:
    virtual void HideDistance() = 0;
    virtual void HideHighIcon() = 0;
    virtual void SetDistance(float meters) = 0;
    virtual void SetDownIcon() = 0;
    virtual void SetElementName(const std::string& elementName) = 0;
    virtual void SetUpIcon() = 0;
};

}  // namespace Zundrel::Views
