#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"
#include "engine/ui/Screen.h"

namespace Zundrel::Engine {

class EventSystem;
class RectTransform;

// The root of a screen-space UI: it sizes its RectTransform to the screen and scales it so a layout
// made for `referenceResolution` fits any screen. A canvas under another canvas is a nested canvas:
// it lays out like any element and only sorts on its own with overrideSorting.
// Only screen-space overlay is modelled; drawing is the runner's.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;          // higher draws on top and gets pointer events first
    bool overrideSorting = false;  // nested canvases: sort by own sortingOrder, not the parent's
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1920.0f, 1080.0f};
    float matchWidthOrHeight = 0.5f;   // 0: scale by width, 1: by height, between: blend (log space)
    float constantScaleFactor = 1.0f;  // ConstantPixelSize

    // The factor from canvas units to screen pixels for a screen of that size.
    float ScaleFactorFor(const Screen& screen) const;
    float scaleFactor() const { return scaleFactor_; }
    bool isRootCanvas() const;
    // The canvas whose sortingOrder this one sorts by: itself when root or overriding.
    const Canvas& sortingCanvas() const;
    int effectiveSortingOrder() const { return sortingCanvas().sortingOrder; }

    // Fits a root canvas to the world's screen again when the screen or the scaling changed.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { OnDisable(); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("renderMode", &Canvas::renderMode);
        f.Field("sortingOrder", &Canvas::sortingOrder);
        f.Field("overrideSorting", &Canvas::overrideSorting);
        f.Field("scaleMode", &Canvas::scaleMode);
        f.Field("referenceResolution", &Canvas::referenceResolution);
        f.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
        f.Field("constantScaleFactor", &Canvas::constantScaleFactor);
    }

private:
    friend class EventSystem;
    EventSystem* system_ = nullptr;  // where it is registered for screen refits
    float scaleFactor_ = 1.0f;
    Vector2 fittedScreen_{-1.0f, -1.0f};  // screen size of the last fit, to skip refits
};

// Fades, locks and lets pointer events through a whole subtree. Alpha multiplies down the hierarchy;
// interactable and blocksRaycasts are false when any group above says so; ignoreParentGroups cuts
// off the groups above.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // What the groups on the object and above it add up to (disabled groups count for nothing).
    struct Combined {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Combined Of(const SceneObject& object);

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("alpha", &CanvasGroup::alpha);
        f.Field("interactable", &CanvasGroup::interactable);
        f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
        f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }
};

// Children are only hit (and shown) inside this element's rectangle: scroll views' viewports.
class RectMask : public Component {};

}  // namespace Zundrel::Engine
