#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/UiAssets.h"

namespace Zundrel::Views {

// The HUD portrait of the character being controlled.
class ICurrentCharacterView {
public:
    virtual ~ICurrentCharacterView() = default;

    virtual void SwapImageSprite(Engine::AssetRef<Engine::Sprite> newSprite) = 0;
};

}  // namespace Zundrel::Views
