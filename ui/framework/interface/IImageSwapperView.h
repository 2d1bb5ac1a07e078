#pragma once

#include <utility>

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiAssets.h"
#include "ui/framework/interface/View.h"

namespace Zundrel::Views {

// A view whose picture can be replaced at run time (the current-character icon).
class IImageSwapperView {
public:
    virtual ~IImageSwapperView() = default;

    virtual void SwapImageSprite(Engine::AssetRef<Engine::Sprite> newSprite) = 0;
};

// A view with one editor-set image whose sprite callers swap.
class ImageSwapperView : public View, public IImageSwapperView {
public:
    Engine::Ref<Engine::Image> image;

    // Nothing happens (but a logged error) when no image was set.
    void SwapImageSprite(Engine::AssetRef<Engine::Sprite> newSprite) override {
        if (Engine::Image* target = image.Get()) {
            target->SetSprite(std::move(newSprite));
            return;
        }
        Engine::Log::Error("ImageSwapperView on '" + gameObject().name + "': field 'image' is not set");
    }

    template <class F>
    static void DeclareFields(F& f) {
        View::DeclareFields(f);
        f.Field("image", &ImageSwapperView::image);
    }
};

}  // namespace Zundrel::Views
