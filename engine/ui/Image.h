#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiAssets.h"

namespace Zundrel::Engine {

// A picture (or a plain tinted rectangle when it has no sprite) on a canvas; fillAmount drives
// progress bars and hold-to-interact rings.
class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    AssetRef<Sprite> sprite() const { return sprite_; }
    // Replaces the sprite (null: a plain rectangle).
    void SetSprite(AssetRef<Sprite> sprite);
    // Looks the sprite up by name in the world's UiAssetLibrary; an unknown name is logged and the
    // image then draws nothing until it gets a sprite.
    void SetSpriteName(const std::string& name);
    const std::string& spriteName() const { return spriteName_; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);  // clamped to 0..1
    bool missingSprite() const { return missingSprite_; }
    bool drawsSomething() const override { return Graphic::drawsSomething() && !missingSprite_; }

    void Awake() override;

    template <class F>
    static void DeclareFields(F& f) {
        Graphic::DeclareFields(f);
        f.Field("sprite", &Image::sprite_);
        f.Field("spriteName", &Image::spriteName_);
        f.Field("type", &Image::type);
        f.Field("fillMethod", &Image::fillMethod);
        f.Field("fillOrigin", &Image::fillOrigin);
        f.Field("fillAmount", &Image::fillAmount_);
        f.Field("fillClockwise", &Image::fillClockwise);
        f.Field("preserveAspect", &Image::preserveAspect);
    }

private:
    AssetRef<Sprite> sprite_;
    std::string spriteName_;  // editor-set name, looked up at Awake when no sprite asset is set
    float fillAmount_ = 1.0f;
    bool missingSprite_ = false;  // a name was given that no library knows
};

}  // namespace Zundrel::Engine
