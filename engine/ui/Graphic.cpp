/*
 * Finds what a graphic needs from its surroundings: the rectangle on its own object, the canvas
 * above it, and the world's EventSystem for pointer routing. Registration follows enabling and
 * disabling, and destruction unregisters too. Image and Text share one lookup by name in the
 * world's UiAssetLibrary, run by their setters and again at Awake for names set as fields.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zundrel::Engine {

RectTransform* Graphic::rectTransform() const {
    RectTransform* rt = rect_.Get();
    if (rt == nullptr) {
        rt = GetComponent<RectTransform>();
        // Only a found component stops the search; while there is none, each call looks again, so
        // one added later is still picked up.
        rect_ = rt;
    }
    return rt;
}

Canvas* Graphic::canvas() const {
    for (const SceneObject* o = &gameObject(); o != nullptr; o = o->ParentObject()) {
        // A disabled canvas does not end the walk, so the graphic falls through to the next
        // enabled one above it.
        if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->isActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

void Graphic::OnEnable() {
    if (EventSystem* system = world().Get<EventSystem>()) {
        system->RegisterGraphic(*this);
    }
}

void Graphic::OnDisable() {
    // Unregisters through the remembered system, not a fresh world lookup, so it leaves the list
    // it joined. Null means it never registered, for example in a world without an EventSystem.
    if (system_ != nullptr) {
        system_->UnregisterGraphic(*this);
    }
}

void Graphic::OnDestroy() {
    if (system_ != nullptr) {
        system_->UnregisterGraphic(*this);
    }
}

namespace {
template <class T>
AssetRef<T> FindNamed(const World& world, const std::string& name,
                      const std::map<std::string, AssetRef<T>, std::less<>> UiAssetLibrary::*table) {
    // Null stands both for a world without a library and for an unknown name; the callers treat
    // the two alike.
    const UiAssetLibrary* library = world.Get<UiAssetLibrary>();
    if (library == nullptr) {
        return nullptr;
    }
    auto it = (library->*table).find(name);
    return it != (library->*table).end() ? it->second : nullptr;
}
}  // namespace

void Image::SetSprite(AssetRef<Sprite> sprite) {
    sprite_ = std::move(sprite);
    missingSprite_ = false;
}

void Image::SetSpriteName(const std::string& name) {
    spriteName_ = name;
    sprite_ = name.empty() ? nullptr : FindNamed(world(), name, &UiAssetLibrary::sprites);
    // An empty name is not a missing sprite: it clears the sprite and leaves a plain rectangle.
    missingSprite_ = !name.empty() && sprite_ == nullptr;
    if (missingSprite_) {
        Log::Warning("Image on '" + gameObject().name + "': no sprite named '" + name + "'; drawing nothing");
    }
}

void Image::SetFillAmount(float value) {
    fillAmount_ = std::clamp(value, 0.0f, 1.0f);
}

void Image::Awake() {
    // The field can be filled without passing through SetFillAmount, so the range is enforced
    // again here: 1.7 becomes 1.
    fillAmount_ = std::clamp(fillAmount_, 0.0f, 1.0f);
    if (sprite_ == nullptr && !spriteName_.empty()) {
        SetSpriteName(spriteName_);
    }
}

void Text::SetFont(AssetRef<Font> font) {
    font_ = std::move(font);
    missingFont_ = false;
}

void Text::SetFontName(const std::string& name) {
    fontName_ = name;
    font_ = name.empty() ? nullptr : FindNamed(world(), name, &UiAssetLibrary::fonts);
    missingFont_ = !name.empty() && font_ == nullptr;
    if (missingFont_) {
        Log::Warning("Text on '" + gameObject().name + "': no font named '" + name + "'; drawing nothing");
    }
}

void Text::Awake() {
    // A font that is already assigned wins over the name.
    if (font_ == nullptr && !fontName_.empty()) {
        SetFontName(fontName_);
    }
}

}  // namespace Zundrel::Engine
