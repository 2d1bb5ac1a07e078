/*
 * Declares the feedback components that an option drives. SelectOption gathers those on its
 * responses object and calls Select or Deselect on each, so kinds can be combined freely on one
 * object. Targets and values are declared as fields, and each kind overrides only the calls it
 * needs. None of them remembers whether it is selected: a repeated call just applies the same
 * state again, and until the first call the target keeps the look it had.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiAssets.h"
#include "foundation/interface/IPauseController.h"
#include "ui/widgets/interface/ISelectOption.h"

namespace Zundrel::UI::Widgets {

// Base of the feedback an option switches: the kinds act on Select and Deselect. Its own two events
// are wired to them, though nothing raises those.
class BasicWidgetInteractResponse : public Engine::Component, public IWidgetInteractResponse {
public:
    // Raising this reaches Select only between Start and OnDestroy, while the handler is attached.
    Engine::Event<>& OnSelect() override { return onSelect_; }
    Engine::Event<>& OnDeselect() override { return onDeselect_; }
    // Empty rather than pure, so a kind may react to one side alone, as the text kind does.
    void Select() override {}
    void Deselect() override {}

    void Start() override;
    void OnDestroy() override;

private:
    // Goes through the virtual call, so the event runs the override of the derived kind.
    void SelectHandler() { Select(); }
    void DeselectHandler() { Deselect(); }

    Engine::Event<> onSelect_;
    Engine::Event<> onDeselect_;
};

// Shows an object while the option is selected.
class ActivateFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    // Switched on by Select and off by Deselect. It is not touched at start, so its state in the
    // scene shows until the first call.
    Engine::Ref<Engine::SceneObject> changeActiveStateObject;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("changeActiveStateObject", &ActivateFeedbackWidgetInteractResponse::changeActiveStateObject);
    }
    void Select() override;
    void Deselect() override;
};

// Colours a label.
class ColorFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    // May be empty; both calls then do nothing.
    Engine::Ref<Engine::Text> text;
    Engine::Color selectedColor;
    // Should match the label's resting colour, because the colour it had before is never stored or
    // restored.
    Engine::Color deselectedColor;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &ColorFeedbackWidgetInteractResponse::text);
        f.Field("selectedColor", &ColorFeedbackWidgetInteractResponse::selectedColor);
        f.Field("deselectedColor", &ColorFeedbackWidgetInteractResponse::deselectedColor);
    }
    void Select() override;
    void Deselect() override;
};

// Colours an image.
class ImageColorFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    // Only the colour of this image is written; its sprite is left alone, so this can sit beside a
    // sprite-changing response on the same image.
    Engine::Ref<Engine::Image> image;
    Engine::Color selectedColor;
    Engine::Color deselectedColor;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("image", &ImageColorFeedbackWidgetInteractResponse::image);
        f.Field("selectedColor", &ImageColorFeedbackWidgetInteractResponse::selectedColor);
        f.Field("deselectedColor", &ImageColorFeedbackWidgetInteractResponse::deselectedColor);
    }
    void Select() override;
    void Deselect() override;
};

// Swaps an image's sprite.
class SpriteChangeFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    Engine::Ref<Engine::Image> image;
    Engine::AssetRef<Engine::Sprite> selectedSprite;
    // Put back on Deselect. The image's initial sprite is not remembered, so it has to be given
    // here too if it should return.
    Engine::AssetRef<Engine::Sprite> deselectedSprite;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("image", &SpriteChangeFeedbackWidgetInteractResponse::image);
        f.Field("selectedSprite", &SpriteChangeFeedbackWidgetInteractResponse::selectedSprite);
        f.Field("deselectedSprite", &SpriteChangeFeedbackWidgetInteractResponse::deselectedSprite);
    }
    void Select() override;
    void Deselect() override;
};

// The same swap under the other field names some screens use.
class UpdateImageFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    Engine::Ref<Engine::Image> image;
    Engine::AssetRef<Engine::Sprite> selectedSprite;
    // The counterpart of deselectedSprite in the kind above; the field is declared under this
    // name, so the two kinds are not interchangeable field for field.
    Engine::AssetRef<Engine::Sprite> unselectedSprite;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("image", &UpdateImageFeedbackWidgetInteractResponse::image);
        f.Field("selectedSprite", &UpdateImageFeedbackWidgetInteractResponse::selectedSprite);
        f.Field("unselectedSprite", &UpdateImageFeedbackWidgetInteractResponse::unselectedSprite);
    }
    void Select() override;
    void Deselect() override;
};

// Points a localised label at a key when the option is selected.
class UpdateTextFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    // Needs a LocalizedText on the same object as the label; the text itself is never written
    // directly.
    Engine::Ref<Engine::Text> text;
    // There is one key and no second for the deselected state, so the label keeps it until
    // something else sets another.
    std::string key;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("text", &UpdateTextFeedbackWidgetInteractResponse::text);
        f.Field("key", &UpdateTextFeedbackWidgetInteractResponse::key);
    }
    void Select() override;
};

// Slides a rectangle between two anchored positions; a new slide completes the one running.
class MovementFeedbackWidgetInteractResponse final : public BasicWidgetInteractResponse {
public:
    // Moved through its anchored position, so both targets are relative to its anchors and not
    // world positions.
    Engine::Ref<Engine::RectTransform> moveTransform;
    // Only x and y count: a value of (10, 20, 5) moves the rectangle to (10, 20).
    Engine::Vector3 selectedPosition{0.0f};
    // Left at its default, it sends the rectangle to anchored (0, 0) on Deselect, not back to
    // where it started.
    Engine::Vector3 deselectedPosition{0.0f};
    // One duration serves both directions. Its field is declared as not negative, which leaves
    // zero allowed.
    float movementDuration = 0.15f;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("moveTransform", &MovementFeedbackWidgetInteractResponse::moveTransform);
        f.Field("selectedPosition", &MovementFeedbackWidgetInteractResponse::selectedPosition);
        f.Field("deselectedPosition", &MovementFeedbackWidgetInteractResponse::deselectedPosition);
        f.Field("movementDuration", &MovementFeedbackWidgetInteractResponse::movementDuration,
                Engine::kNotNegative);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        // Optional, so the pointer may stay null; MoveTo checks it before asking for the pause
        // state.
        f.InjectOptional(&MovementFeedbackWidgetInteractResponse::pauseController);
    }
    void Select() override;
    void Deselect() override;

    Game::IPauseController* pauseController = nullptr;  // injected

private:
    // Shared by Select and Deselect, so both directions finish a running slide and treat a pause
    // in the same way.
    void MoveTo(const Engine::Vector3& target);
};

}  // namespace Zundrel::UI::Widgets
