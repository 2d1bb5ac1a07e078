/*
 * Ties the engine's UI classes to string names in the TypeRegistry it is handed. Components go
 * through RegisterComponent, while Sprite and Font go through RegisterAsset because they are
 * assets. The function keeps no state of its own, so the result lives entirely in the registry.
 */
#include "engine/ui/UiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiAssets.h"

namespace Zundrel::Engine {

// Each string is the contract with saved scenes and is independent of the C++ class name: a class
// can be renamed freely, but changing its string orphans scenes that use the old one. A new UI
// type needs its header included above and a line here.
void RegisterUiTypes(TypeRegistry& registry) {
    registry.RegisterComponent<RectTransform>("RectTransform");
    registry.RegisterComponent<Canvas>("Canvas");
    registry.RegisterComponent<CanvasGroup>("CanvasGroup");
    registry.RegisterComponent<RectMask>("RectMask");
    registry.RegisterComponent<Image>("Image");
    registry.RegisterComponent<Text>("Text");
    registry.RegisterComponent<Button>("Button");
    registry.RegisterComponent<Toggle>("Toggle");
    registry.RegisterComponent<ToggleGroup>("ToggleGroup");
    registry.RegisterComponent<Slider>("Slider");
    registry.RegisterComponent<InputField>("InputField");
    registry.RegisterComponent<ScrollRect>("ScrollRect");
    registry.RegisterComponent<LayoutElement>("LayoutElement");
    registry.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.RegisterComponent<GridLayoutGroup>("GridLayoutGroup");
    registry.RegisterComponent<ParticleEffect>("ParticleEffect");
    registry.RegisterComponent<Camera>("Camera");
    registry.RegisterAsset<Sprite>("Sprite");
    registry.RegisterAsset<Font>("Font");
}

}  // namespace Zundrel::Engine
