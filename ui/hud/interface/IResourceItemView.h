#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/UiAssets.h"

namespace Zundrel::Views {

// One resource amount with an icon (the HUD's resource item view), as the popups that list loot use it.
class IResourceItemView {
public:
    virtual ~IResourceItemView() = default;

    // Stores the amount and shows it as a whole number.
    virtual void SetAmount(int amount) = 0;
    // Sets the icon's sprite when the view has an icon image.
    virtual void SetIcon(Engine::AssetRef<Engine::Sprite> icon) = 0;
};

}  // namespace Zundrel::Views
