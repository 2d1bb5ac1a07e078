#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/net/Texture2D.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Rect.h"

namespace Zundrel::Engine {

class Canvas;
class Graphic;
class Image;
class SceneObject;
class Text;
class UiResources;
class World;

// One corner of a UI quad, in screen pixels (origin bottom-left).
struct UiVertex {
    Vector2 position{0.0f};
    Vector2 uv{0.0f};
    Color32 color;
};

// Quads in a row that share a texture and a clip rectangle: one draw call.
struct UiBatch {
    const Texture2D* texture = nullptr;  // null: plain white
    bool clipped = false;
    Rect clip;  // screen pixels, when clipped
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

// What one graphic put in the list.
struct UiDrawnGraphic {
    const Graphic* graphic = nullptr;
    Rect screenRect;  // its rectangle's bounds on screen
    Color color;      // its colour with the canvas groups' alpha
    bool clipped = false;
    Rect clip;
    uint32_t firstQuad = 0;
    uint32_t quadCount = 0;
};

// Everything the UI draws in a frame, in drawing order: four vertices a quad (bottom-left, top-left,
// top-right, bottom-right; a triangle repeats its last corner). Storage is kept between frames.
struct UiDrawList {
    std::vector<UiVertex> vertices;
    std::vector<UiBatch> batches;
    std::vector<UiDrawnGraphic> graphics;
    void Clear() {
        vertices.clear();
        batches.clear();
        graphics.clear();
    }
    uint32_t quadCount() const { return static_cast<uint32_t>(vertices.size() / 4); }
};

// Walks the world's canvases and lists what they draw: canvases by sorting order (then hierarchy
// order), inside each its graphics in hierarchy order, so what is on top is what the event system
// sends pointers to. Rectangles come from the RectTransforms as the event system reads them; canvas
// groups multiply alpha down the hierarchy; rect masks clip what is below them, nested masks to the
// overlap. `pixelsPerUnit` is drawable pixels per screen pixel, for sharp glyphs.
class UiDrawListBuilder {
public:
    explicit UiDrawListBuilder(UiResources& resources) : resources_(resources) {}

    void Build(const World& world, UiDrawList& out, float pixelsPerUnit = 1.0f);

private:
    struct State {
        glm::mat4 world{1.0f};
        Rect rect;
        float alpha = 1.0f;
        bool clipped = false;
        Rect clip;
    };
    void CollectCanvases(const SceneObject& object);
    void Walk(const SceneObject& object, const Canvas& sorting, const glm::mat4& parentWorld,
              const Rect& parentRect, float alpha, bool clipped, const Rect& clip);
    void Emit(const Graphic& graphic, const State& state);
    void EmitImage(const Image& image, const State& state, Color32 color);
    void EmitText(const Text& text, const State& state, Color32 color);
    void Quad(const Texture2D* texture, const State& state, const std::array<Vector2, 4>& local,
              const std::array<Vector2, 4>& uv, Color32 color);

    // A text's layout, kept while what it was made from stays the same (best fit tries several sizes).
    struct CachedText {
        const FontFace* font = nullptr;
        std::string text;
        TextStyle style;
        Rect rect;
        TextLayout layout;
        uint64_t lastBuild = 0;
    };

    UiResources& resources_;
    UiDrawList* out_ = nullptr;
    std::unordered_map<const Text*, CachedText> texts_;
    uint64_t builds_ = 0;
    float pixelsPerUnit_ = 1.0f;
    std::vector<const Canvas*> canvases_;  // scratch: canvases that sort on their own
};

}  // namespace Zundrel::Engine
