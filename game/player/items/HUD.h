#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/interface/IHUD.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Game::Player {

// The screen icon over an interactable: pops in by scale, pops out to a small scale, and fades with
// distance through its canvas group.
class HUD final : public Views::View, public virtual IHUD {
public:
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Engine::Text> iconText;
    Engine::Ease appearEase = Engine::Ease::OutBack;
    Engine::Ease disappearEase = Engine::Ease::InBack;
    float appearDuration = 0.2f;
    float disappearDuration = 0.2f;

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("icon", &HUD::icon);
        f.Field("iconText", &HUD::iconText);
        f.Field("appearEase", &HUD::appearEase);
        f.Field("disappearEase", &HUD::disappearEase);
        f.Field("appearDuration", &HUD::appearDuration);
        f.Field("disappearDuration", &HUD::disappearDuration);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        View::DeclareInjections(f);
    }

    Engine::Image* Icon() const override { return icon.Get(); }
    void SetIcon(Engine::Image* value) override { icon = value; }
    Engine::Text* IconText() const override { return iconText.Get(); }
    void SetIconText(Engine::Text* value) override { iconText = value; }
    Engine::Transform& Transform() const override { return transform(); }
    void SetOpacity(float opacityValue) override;

    using View::Hide;
    using View::Show;
    // Switches the object on and scales it from nothing to full size; `duration` is not used.
    Engine::Tween ShowTween(float duration) override;
    // Scales it down to 0.2; the view switches the object off when that ends.
    Engine::Tween HideTween(float duration) override;
};

}  // namespace Zundrel::Game::Player
