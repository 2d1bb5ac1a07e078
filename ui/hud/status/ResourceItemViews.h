#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "ui/hud/interface/IResourceItemView.h"

namespace Zundrel::Views {

// One resource of a reward panel: an amount and an icon.
class ResourceItemView final : public Engine::Component, public IResourceItemView {
public:
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Image> iconImage;  // may be absent

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("amountText", &ResourceItemView::amountText);
        f.Field("iconImage", &ResourceItemView::iconImage);
        f.Field("m_amount", &ResourceItemView::m_amount);
    }

    int Amount() const { return m_amount; }
    // Stores the amount and shows it as a whole number.
    void SetAmount(int amount) override;
    void SetIcon(Engine::AssetRef<Engine::Sprite> icon) override;
    // Switches the object on, then sets the icon and the amount.
    void SetView(int amount, Engine::AssetRef<Engine::Sprite> icon);
    // Switches the object on, then sets the icon and shows the text; the stored amount stays.
    void SetView(const std::string& amount, Engine::AssetRef<Engine::Sprite> icon);
    void SetText(const std::string& amount);
    void DisableView();

private:
    int m_amount = 0;
};

// One resource shown as a bar that fills.
class ResourceItemSliderView final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> amountText;  // may be absent
    Engine::Ref<Engine::Image> iconImage;
    Engine::Ref<Engine::Slider> slider;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("amountText", &ResourceItemSliderView::amountText);
        f.Field("iconImage", &ResourceItemSliderView::iconImage);
        f.Field("slider", &ResourceItemSliderView::slider);
    }

    void SetAmount(int amount);
    void SetIcon(Engine::AssetRef<Engine::Sprite> icon);
    // The text (when there is one) and the bar at once.
    void SetData(const std::string& text, float progress);
    // Fills the bar to `target` over `duration` seconds, easing in.
    Engine::Tween ShowTween(float duration, float target);
    Engine::Tween ShowTween(float duration, float target, std::function<void()> callback);
    // A bar filled to 1 or more starts empty again once the tween ends.
    Engine::Tween Animate(float duration, float target);
};

}  // namespace Zundrel::Views
