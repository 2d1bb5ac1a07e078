#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/UiAssets.h"

namespace Zundrel::Engine {

// A line or block of text on a canvas. It holds what to show; measuring and drawing are the runner's.
class Text : public Graphic {
public:
    enum class Alignment {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    std::string text;
    int fontSize = 14;
    bool bestFit = false;  // shrink to fit, between minFontSize and maxFontSize
    int minFontSize = 10;
    int maxFontSize = 40;
    Alignment alignment = Alignment::UpperLeft;

    AssetRef<Font> font() const { return font_; }
    void SetFont(AssetRef<Font> font);
    // Looks the font up by name in the world's UiAssetLibrary; an unknown name is logged and the text
    // then draws nothing until it gets a font.
    void SetFontName(const std::string& name);
    bool missingFont() const { return missingFont_; }
    bool drawsSomething() const override { return Graphic::drawsSomething() && !missingFont_; }

    void Awake() override;

    template <class F>
    static void DeclareFields(F& f) {
        Graphic::DeclareFields(f);
        f.Field("text", &Text::text);
        f.Field("fontSize", &Text::fontSize);
        f.Field("bestFit", &Text::bestFit);
        f.Field("minFontSize", &Text::minFontSize);
        f.Field("maxFontSize", &Text::maxFontSize);
        f.Field("alignment", &Text::alignment);
        f.Field("font", &Text::font_);
        f.Field("fontName", &Text::fontName_);
    }

private:
    AssetRef<Font> font_;
    std::string fontName_;
    bool missingFont_ = false;
};

}  // namespace Zundrel::Engine
