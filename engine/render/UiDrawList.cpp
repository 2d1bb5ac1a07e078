/*
 * Flattens the canvas hierarchy into vertices, batches and a record for each graphic. Build
 * collects the canvases that sort on their own, orders them and starts a Walk at each with the
 * transform, alpha and clip inherited from above. Walk goes down parent first and hands each
 * graphic to Emit, which passes images and texts on to their own methods; all geometry ends up in
 * Quad, which transforms it and extends or opens a batch. The target list and pixel density are
 * members set by Build, so the other methods work only during a Build. Text layouts outlive the
 * call and are reused by later builds.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/UiResources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Zundrel::Engine {

namespace {

// `hi` is held at or above `lo`, so rectangles that do not meet give a zero size, not a negative
// one. Spans 0..10 and 20..30 give 20..20, which Walk takes as nothing visible.
Rect Intersect(const Rect& a, const Rect& b) {
    const Vector2 lo = glm::max(a.min(), b.min());
    const Vector2 hi = glm::max(lo, glm::min(a.max(), b.max()));
    return Rect::MinMax(lo, hi);
}

// Positions and texture coordinates both go through here, so their corners pair up by index.
std::array<Vector2, 4> Corners(Vector2 lo, Vector2 hi) {
    return {lo, Vector2{lo.x, hi.y}, hi, Vector2{hi.x, lo.y}};
}

// A rotated rectangle gives the upright box around its four corners. The first corner seeds both
// limits; starting from zero would pull the origin into the box.
Rect Bounds(const glm::mat4& world, const Rect& r) {
    Vector2 lo{0.0f};
    Vector2 hi{0.0f};
    const std::array<Vector2, 4> corners = Corners(r.min(), r.max());
    for (size_t i = 0; i < 4; ++i) {
        const glm::vec4 p = world * glm::vec4(corners[i], 0.0f, 1.0f);
        const Vector2 q{p.x, p.y};
        lo = i == 0 ? q : glm::min(lo, q);
        hi = i == 0 ? q : glm::max(hi, q);
    }
    return Rect::MinMax(lo, hi);
}

}  // namespace

void UiDrawListBuilder::Build(const World& world, UiDrawList& out, float pixelsPerUnit) {
    out.Clear();
    out_ = &out;
    pixelsPerUnit_ = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
    // Counted before any text is emitted, so the first build is 1 and a `lastBuild` of 0 can mean
    // a layout that was never made.
    ++builds_;
    canvases_.clear();
    for (const auto& scene : world.scenes()) {
        if (scene->isLoaded()) {
            for (const SceneObject* root : scene->roots()) {
                CollectCanvases(*root);
            }
        }
    }
    // Hierarchy order stays among canvases of one sorting order.
    StableSortByKey(canvases_, [](const Canvas* c) { return c->sortingOrder; });
    for (const Canvas* canvas : canvases_) {
        // A canvas sorting on its own inside another still takes the groups, masks and transforms above.
        const SceneObject* parent = canvas->gameObject().ParentObject();
        float alpha = 1.0f;
        bool clipped = false;
        Rect clip;
        bool hidden = false;
        // Starts at the parent because Walk handles the canvas object's own components.
        // Intersecting gives the same clip in whichever order the masks are met.
        for (const SceneObject* o = parent; o != nullptr && !hidden; o = o->ParentObject()) {
            for (const auto& c : o->components()) {
                if (const auto* above = dynamic_cast<const Canvas*>(c.get());
                    above != nullptr && !above->enabled()) {
                    // Walk stops at a disabled canvas, but a canvas sorting on its own is started
                    // separately and has to look for one itself.
                    hidden = true;
                } else if (dynamic_cast<const RectMask*>(c.get()) != nullptr && c->enabled()) {
                    if (const RectTransform* rt = o->GetComponent<RectTransform>()) {
                        clip = clipped ? Intersect(clip, rt->screenRect()) : rt->screenRect();
                        clipped = true;
                    }
                }
            }
        }
        if (hidden) {
            continue;
        }
        if (parent != nullptr) {
            // Taken from the parent, since Walk multiplies in the groups on the canvas object and
            // they would otherwise count twice.
            alpha = CanvasGroup::Of(*parent).alpha;
        }
        const RectTransform* parentRt = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
        Walk(canvas->gameObject(), *canvas,
             parent != nullptr ? parent->transform().localToWorldMatrix() : glm::mat4(1.0f),
             parentRt != nullptr ? parentRt->rect() : Rect{}, alpha, clipped, clip);
    }
    out_ = nullptr;
    // Layouts of texts no longer drawn go now and then (erasing allocates nothing).
    if (builds_ % 256 == 0) {
        // A text last drawn in build 100 stays at build 256, as 356 is not below it, and goes at
        // build 512.
        std::erase_if(texts_, [this](const auto& entry) { return entry.second.lastBuild + 256 < builds_; });
    }
}

// Adds parents before children, the order the stable sort then keeps for equal sorting orders.
// Canvases that sort with an outer one are left out here and reached by that canvas's Walk.
void UiDrawListBuilder::CollectCanvases(const SceneObject& object) {
    if (!object.activeInHierarchy() || object.IsBeingDestroyed()) {
        return;
    }
    for (const auto& c : object.components()) {
        const auto* canvas = dynamic_cast<const Canvas*>(c.get());
        if (canvas != nullptr && canvas->isActiveAndEnabled() && &canvas->sortingCanvas() == canvas) {
            canvases_.push_back(canvas);
        }
    }
    for (const Transform* child : object.transform().children()) {
        CollectCanvases(child->Owner());
    }
}

// Draws an object before its children, so children appear on top. `parentRect` is in the parent's
// local space, while `clip` is in screen pixels.
void UiDrawListBuilder::Walk(const SceneObject& object, const Canvas& sorting, const glm::mat4& parentWorld,
                             const Rect& parentRect, float alpha, bool clipped, const Rect& clip) {
    if (!object.activeInHierarchy()) {
        return;
    }
    const Transform& t = object.transform();
    State s;
    // Scale applies first, then rotation, then translation, and last the parent's matrix.
    s.world = parentWorld * glm::translate(glm::mat4(1.0f), t.localPosition()) *
              glm::mat4_cast(t.localRotation()) * glm::scale(glm::mat4(1.0f), t.localScale());
    const RectTransform* rt = object.GetComponent<RectTransform>();
    s.rect = rt != nullptr ? rt->RectWithin(parentRect) : Rect{};
    float groups = 1.0f;
    bool cutOff = false;
    bool masks = false;
    // A first pass over all components, because a group, canvas or mask may come after a graphic
    // in the list and still has to affect it.
    for (const auto& c : object.components()) {
        const Component* component = c.get();
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
            if (group->enabled()) {
                groups *= group->alpha;
                cutOff = cutOff || group->ignoreParentGroups;
            }
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component)) {
            // A disabled canvas hides what it holds; one sorting on its own is drawn in its turn.
            if (canvas != &sorting && (!canvas->enabled() || canvas->overrideSorting)) {
                return;
            }
        } else if (dynamic_cast<const RectMask*>(component) != nullptr && component->enabled()) {
            masks = true;
        }
    }
    // With 0.5 from above and a group of 0.5 here, the result is 0.25, or 0.5 if the group ignores
    // its parents.
    s.alpha = cutOff ? groups : alpha * groups;
    s.clipped = clipped;
    s.clip = clip;
    // Skips only this object's graphics. The children are still walked, because a group further
    // down may ignore its parents and be visible again.
    if (rt != nullptr && s.alpha > 0.0f && (!clipped || (clip.width > 0.0f && clip.height > 0.0f))) {
        for (const auto& c : object.components()) {
            if (const auto* graphic = dynamic_cast<const Graphic*>(c.get());
                graphic != nullptr && graphic->drawsSomething()) {
                Emit(*graphic, s);
            }
        }
    }
    // A mask clips the children but not graphics on its own object, which were emitted above with
    // the inherited clip.
    bool childClipped = clipped;
    Rect childClip = clip;
    if (masks && rt != nullptr) {
        const Rect bounds = Bounds(s.world, s.rect);
        childClip = clipped ? Intersect(clip, bounds) : bounds;
        childClipped = true;
    }
    for (const Transform* child : t.children()) {
        Walk(child->Owner(), sorting, s.world, s.rect, s.alpha, childClipped, childClip);
    }
}

void UiDrawListBuilder::Emit(const Graphic& graphic, const State& state) {
    Color color = graphic.color;
    color.a *= state.alpha;
    if (color.a <= 0.0f) {
        return;
    }
    // Taken before emitting, so the difference afterwards is the number of quads this graphic
    // added.
    const uint32_t first = out_->quadCount();
    const Color32 packed = Color32::FromColor(color);
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        EmitImage(*image, state, packed);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        EmitText(*text, state, packed);
    }
    // Recorded even when no quad was added, as for an empty text or a fill of 0.
    out_->graphics.push_back({&graphic, Bounds(state.world, state.rect), color, state.clipped, state.clip,
                              first, out_->quadCount() - first});
}

// Each case either emits its own quads and returns, or adjusts `lo`, `hi` and the texture
// coordinates and breaks to the single quad at the end. Without a texture the quads are plain
// white times the colour.
void UiDrawListBuilder::EmitImage(const Image& image, const State& state, Color32 color) {
    const Sprite* sprite = image.sprite().get();
    const Texture2D* texture = sprite != nullptr ? resources_.SpriteTexture(*sprite) : nullptr;
    // The sprite's region in texture pixels and in texture coordinates.
    Vector2 size{1.0f};
    Vector2 uvLo{0.0f};
    Vector2 uvHi{1.0f};
    if (texture != nullptr) {
        const Vector2 textureSize{static_cast<float>(texture->width()),
                                  static_cast<float>(texture->height())};
        Vector2 origin{0.0f};
        size = textureSize;
        // A region without a size means the whole texture. In a texture 256 wide, a region at x 64
        // with width 32 gives u from 0.25 to 0.375.
        if (sprite->region.z > 0.0f && sprite->region.w > 0.0f) {
            origin = {sprite->region.x, sprite->region.y};
            size = {sprite->region.z, sprite->region.w};
        }
        uvLo = origin / textureSize;
        uvHi = (origin + size) / textureSize;
    }
    const Rect& r = state.rect;
    Vector2 lo = r.min();
    Vector2 hi = r.max();
    switch (image.type) {
        case Image::Type::Sliced: {
            const Vector4 border = sprite != nullptr && texture != nullptr ? sprite->border : Vector4{0.0f};
            // Without borders the image is one stretched quad. Past this point the sprite is not
            // null, since a border can only come from one.
            if (border == Vector4{0.0f}) {
                break;
            }
            // Borders keep their size in canvas units (100 sprite pixels a unit at the default density),
            // shrunk together where the rectangle is smaller than both.
            const float unit = 100.0f / (sprite->pixelsPerUnit > 0.0f ? sprite->pixelsPerUnit : 100.0f);
            Vector4 edge = border * unit;
            // Edges of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, so that they meet
            // and do not overlap.
            if (edge.x + edge.z > r.width && edge.x + edge.z > 0.0f) {
                const float f = r.width / (edge.x + edge.z);
                edge.x *= f;
                edge.z *= f;
            }
            if (edge.y + edge.w > r.height && edge.y + edge.w > 0.0f) {
                const float f = r.height / (edge.y + edge.w);
                edge.y *= f;
                edge.w *= f;
            }
            // Texture coordinates use the border in sprite pixels, not the shrunk edges, so a
            // small rectangle squeezes the corners and does not crop them.
            const Vector2 uvPerPixel = (uvHi - uvLo) / size;
            const float xs[4] = {lo.x, lo.x + edge.x, hi.x - edge.z, hi.x};
            const float ys[4] = {lo.y, lo.y + edge.y, hi.y - edge.w, hi.y};
            const float us[4] = {uvLo.x, uvLo.x + border.x * uvPerPixel.x, uvHi.x - border.z * uvPerPixel.x,
                                 uvHi.x};
            const float vs[4] = {uvLo.y, uvLo.y + border.y * uvPerPixel.y, uvHi.y - border.w * uvPerPixel.y,
                                 uvHi.y};
            for (int j = 0; j < 3; ++j) {
                for (int i = 0; i < 3; ++i) {
                    // Leaves out cells with no area, such as a side without a border or a middle
                    // that shrunken edges have closed.
                    if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j]) {
                        Quad(texture, state, Corners({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}),
                             Corners({us[i], vs[j]}, {us[i + 1], vs[j + 1]}), color);
                    }
                }
            }
            return;
        }
        case Image::Type::Filled: {
            const float fill = image.fillAmount();
            if (fill <= 0.0f) {
                return;
            }
            if (image.fillMethod == Image::FillMethod::Horizontal ||
                image.fillMethod == Image::FillMethod::Vertical) {
                const int axis = image.fillMethod == Image::FillMethod::Horizontal ? 0 : 1;
                // Position and texture coordinate are cut by the same share, so the image is
                // cropped and not squeezed. From 0 to 100 with a fill of 0.25, origin 0 keeps
                // 0..25 and the other origin keeps 75..100.
                if (image.fillOrigin == 0) {
                    hi[axis] = lo[axis] + (hi[axis] - lo[axis]) * fill;
                    uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * fill;
                } else {
                    lo[axis] = hi[axis] - (hi[axis] - lo[axis]) * fill;
                    uvLo[axis] = uvHi[axis] - (uvHi[axis] - uvLo[axis]) * fill;
                }
                break;
            }
            if (image.fillMethod != Image::FillMethod::Radial360 || fill >= 1.0f) {
                break;
            }
            // A pie from the centre, swept from the origin edge's middle: one fan quad a quarter turn,
            // through the corner it passes. Points are in the rectangle's -1..1 square.
            constexpr float kStartAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};  // bottom, right, top, left
            const float start = glm::radians(kStartAngles[std::clamp(image.fillOrigin, 0, 3)]);
            // Angles grow anticlockwise with y up, so a clockwise sweep is negative.
            const float turn = (image.fillClockwise ? -2.0f : 2.0f) * std::numbers::pi_v<float>;
            // `sweep` is a share of the full turn. Dividing by the larger component pushes the
            // point from the circle out to the square's edge: 45 degrees gives (1, 1).
            auto edgePoint = [&](float sweep) {
                const Vector2 d{std::cos(start + turn * sweep), std::sin(start + turn * sweep)};
                return d / std::max(std::abs(d.x), std::abs(d.y));
            };
            const Vector2 centre = (lo + hi) * 0.5f;
            const Vector2 half = (hi - lo) * 0.5f;
            const Vector2 uvCentre = (uvLo + uvHi) * 0.5f;
            const Vector2 uvHalf = (uvHi - uvLo) * 0.5f;
            for (int q = 0; q < 4; ++q) {
                // How much of quarter `q` is filled: a fill of 0.6 gives 1, 1, 0.4 and 0.
                const float part = std::clamp(fill * 4.0f - static_cast<float>(q), 0.0f, 1.0f);
                if (part <= 0.0f) {
                    break;
                }
                const float from = static_cast<float>(q) * 0.25f;
                const Vector2 a = edgePoint(from);
                const Vector2 b = edgePoint(from + part * 0.25f);
                // Each quarter starts at the middle of an edge, so its corner lies halfway through
                // it. Before that point the corner repeats `b` and the quad becomes a triangle.
                const Vector2 corner = part > 0.5f ? edgePoint(from + 0.125f) : b;
                const std::array<Vector2, 4> n = {Vector2{0.0f}, a, corner, b};
                std::array<Vector2, 4> local;
                std::array<Vector2, 4> uv;
                for (size_t k = 0; k < 4; ++k) {
                    // The same unit points scale to the rectangle and to the texture region, so
                    // the pie uncovers the image without distorting it.
                    local[k] = centre + n[k] * half;
                    uv[k] = uvCentre + n[k] * uvHalf;
                }
                Quad(texture, state, local, uv, color);
            }
            return;
        }
        case Image::Type::Simple:
        case Image::Type::Tiled:
            // Shrinks one side and keeps the centre. A 200x100 region in a 100x100 rectangle has
            // aspect 2 against 1, so the height drops to 50.
            if (image.preserveAspect && texture != nullptr && size.y > 0.0f && r.height > 0.0f) {
                const float aspect = size.x / size.y;
                const Vector2 centre = r.center();
                Vector2 fit = r.size();
                if (fit.x / fit.y > aspect) {
                    fit.x = fit.y * aspect;
                } else {
                    fit.y = fit.x / aspect;
                }
                lo = centre - fit * 0.5f;
                hi = centre + fit * 0.5f;
            }
            break;
    }
    Quad(texture, state, Corners(lo, hi), Corners(uvLo, uvHi), color);
}

void UiDrawListBuilder::EmitText(const Text& text, const State& state, Color32 color) {
    if (text.text.empty()) {
        return;
    }
    FontFace* font = resources_.FontFor(text.font().get());
    if (font == nullptr) {
        return;
    }
    const TextStyle style{static_cast<float>(text.fontSize), text.alignment, text.bestFit, text.minFontSize,
                          text.maxFontSize};
    // Creates an empty entry for a text not seen before, and its `lastBuild` of 0 forces a layout.
    // The rectangle compared is local, so moving, turning or scaling the object reuses the layout.
    CachedText& cached = texts_[&text];
    if (cached.lastBuild == 0 || cached.font != font || cached.text != text.text ||
        !(cached.style == style) || !(cached.rect == state.rect)) {
        LayOutText(*font, text.text, style, state.rect, cached.layout);
        cached.font = font;
        cached.text = text.text;
        cached.style = style;
        cached.rect = state.rect;
    }
    // Stamped on reuse too, which keeps texts still being drawn from being dropped by Build.
    cached.lastBuild = builds_;
    const TextLayout& layout = cached.layout;
    if (layout.fontSize <= 0.0f) {
        return;
    }
    // Glyphs are rasterised at the size they cover on the drawable.
    const float scale = glm::length(Vector2(state.world[0][0], state.world[0][1])) * pixelsPerUnit_;
    const int pixels =
        std::clamp(static_cast<int>(std::lround(layout.fontSize * scale)), 1, FontFace::kMaxPixelSize);
    // Brings raster pixels back to layout units: size 14 at scale 1.5 is rasterised at 21 and
    // multiplied by 2/3. It uses the clamped size, so glyphs cover the right area even when the
    // clamp applies.
    const float toLocal = layout.fontSize / static_cast<float>(pixels);
    for (const GlyphPlacement& g : layout.glyphs) {
        const FontFace::AtlasGlyph& glyph = font->Raster(g.codePoint, pixels);
        if (glyph.empty()) {
            continue;
        }
        const Vector2 lo = g.pen + Vector2{glyph.x0, glyph.y0} * toLocal;
        const Vector2 hi = g.pen + Vector2{glyph.x1, glyph.y1} * toLocal;
        Quad(&font->atlas(), state, Corners(lo, hi), Corners(glyph.uvMin, glyph.uvMax), color);
    }
}

// Takes corners in the object's local space and writes them in screen space.
void UiDrawListBuilder::Quad(const Texture2D* texture, const State& state,
                             const std::array<Vector2, 4>& local, const std::array<Vector2, 4>& uv,
                             Color32 color) {
    UiDrawList& out = *out_;
    // Only the last batch can grow; joining an earlier one would change what is drawn on top.
    UiBatch* last = out.batches.empty() ? nullptr : &out.batches.back();
    if (last != nullptr && last->texture == texture && last->clipped == state.clipped &&
        (!state.clipped || last->clip == state.clip)) {
        ++last->quadCount;
    } else {
        // Must come before the vertices are added, while quadCount() is still the index of this
        // quad.
        out.batches.push_back({texture, state.clipped, state.clip, out.quadCount(), 1});
    }
    for (size_t k = 0; k < 4; ++k) {
        const glm::vec4 p = state.world * glm::vec4(local[k], 0.0f, 1.0f);
        out.vertices.push_back({{p.x, p.y}, uv[k], color});
    }
}

}  // namespace Zundrel::Engine
