/*
 * Builds small interface trees and checks the draw list made from them: which graphics appear and
 * in what order, their rectangles, colours and clips, and the quads and batches that draw them. A
 * test arranges objects in the fixture's world, builds, and then looks up graphics by object name
 * or reads vertices directly. Every quad has four vertices, starting at the lower left and going
 * up, right and down, and a graphic owns a run of consecutive quads. Each build refills the same
 * list, so pointers into it hold only until the next one. The root canvas covers 800 by 600 units.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/UiResources.h"
#include "engine/ui/Text.h"
#include "tests/engine/net/TestImages.h"
#include "tests/engine/storage/TempDirectory.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine::Testing {
namespace {

class UiDrawListTest : public UiFixture {
protected:
    const UiDrawList& Build() {
        builder.Build(world, list);
        return list;
    }
    // Builds first, then gives the names in drawing order, the furthest back first.
    std::vector<std::string> Drawn() {
        Build();
        std::vector<std::string> names;
        for (const UiDrawnGraphic& g : list.graphics) {
            names.push_back(g.graphic->gameObject().name);
        }
        return names;
    }
    // Searches the list as last built and does not build it. The result is null when nothing of
    // that name was drawn, and otherwise points into the list, so another build may leave it
    // dangling.
    const UiDrawnGraphic* Find(const std::string& name) const {
        for (const UiDrawnGraphic& g : list.graphics) {
            if (g.graphic->gameObject().name == name) {
                return &g;
            }
        }
        return nullptr;
    }
    // Quad indices become vertex indices by a factor of four: a graphic with firstQuad 3 and one
    // quad owns vertices 12 to 15.
    std::vector<Vector2> Corners(const UiDrawnGraphic& g) const {
        std::vector<Vector2> out;
        for (uint32_t v = g.firstQuad * 4; v < (g.firstQuad + g.quadCount) * 4; ++v) {
            out.push_back(list.vertices[v].position);
        }
        return out;
    }
    // The object must carry an Image, as Element gives it unless its last argument is false; the
    // pointer is not checked.
    Image& ImageOn(SceneObject& o) { return *o.GetComponent<Image>(); }

    UiResources resources{Zundrel::Testing::SourceDir() / "data"};
    // Takes resources by reference, so it has to be declared after it.
    UiDrawListBuilder builder{resources};
    UiDrawList list;
};

// The topmost drawn graphic under a point must be the one pointers go to: canvases by sorting order,
// then hierarchy order; a nested canvas that overrides sorting by its own order; graphics by hierarchy.
TEST_F(UiDrawListTest, DrawOrderAgreesWithWhatPointersHit) {
    SceneObject& back = Element("Back", 0, 0, 400, 400);
    Element("Front", 100, 100, 200, 200);
    Element("Child", back, 50, 50, 100, 100);  // under Front: drawn before it
    Canvas& top = MakeCanvas("Top", 5);
    Element("TopItem", top.gameObject(), 150, 150, 100, 100);
    Canvas& later = MakeCanvas("Later", 0);  // same order as the root canvas, later in the hierarchy
    Element("LaterItem", later.gameObject(), 0, 0, 120, 120);
    SceneObject& holder = Element("Holder", 300, 300, 300, 300);
    SceneObject& nestedObject = Element("Nested", holder, 0, 0, 300, 300, false);
    Canvas& nested = nestedObject.AddComponent<Canvas>();
    // Without the override the nested canvas would be drawn in its place under the root canvas;
    // with it, order 7 lifts it above Top's 5.
    nested.overrideSorting = true;
    nested.sortingOrder = 7;
    Element("NestedItem", nestedObject, 0, 0, 100, 100);
    Element("AfterHolder", 320, 320, 50, 50);  // later than the nested canvas's parent, yet below it

    // The root canvas comes first with its own graphics in hierarchy order, then Later, which ties
    // at 0 but follows it, then orders 5 and 7.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Back", "Child", "Front", "Holder", "AfterHolder",
                                                 "LaterItem", "TopItem", "NestedItem"}));
    // A grid of 40 by 30 points. Their coordinates all end in 5 while every edge lies on a
    // multiple of 10, so no point falls on an edge, where drawing and hit testing might round
    // differently.
    for (float x = 5.0f; x < 800.0f; x += 20.0f) {
        for (float y = 5.0f; y < 600.0f; y += 20.0f) {
            const Graphic* drawnTop = nullptr;
            // The list runs from back to front, so the last match is the topmost graphic. Where
            // nothing matches it stays null, and the raycast must find nothing either.
            for (const UiDrawnGraphic& g : list.graphics) {
                if (g.screenRect.Contains({x, y})) {
                    drawnTop = g.graphic;
                }
            }
            ASSERT_EQ(events.Raycast({x, y}).graphic, drawnTop) << x << ", " << y;
        }
    }
}

TEST_F(UiDrawListTest, RectsFollowLayoutScalingAndRotation) {
    Canvas& scaled = MakeCanvas("Scaled", 1);
    scaled.scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    // The reference is twice the 800 by 600 screen each way, so the canvas scales by 0.5 and
    // Half's 100, 100, 200, 100 becomes 50, 50, 100, 50.
    scaled.referenceResolution = {1600.0f, 1200.0f};
    scaled.Refresh();
    Element("Half", scaled.gameObject(), 100, 100, 200, 100);
    SceneObject& turned = Element("Turned", 400, 300, 100, 50);
    turned.transform().SetLocalRotation(Math::Euler({0.0f, 0.0f, 90.0f}));
    SceneObject& stretched = world.CreateObject("Stretched", &root->gameObject());
    auto& rt = stretched.AddComponent<RectTransform>();
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // With anchors at the parent's opposite corners the size is the parent's plus the delta: 800 -
    // 20 = 780 by 600 - 20 = 580, with 10 left free on each side.
    rt.SetSizeDelta({-20.0f, -20.0f});
    stretched.AddComponent<Image>();
    Build();

    EXPECT_EQ(Find("Half")->screenRect, (Rect{50, 50, 100, 50}));
    EXPECT_EQ(Find("Stretched")->screenRect, (Rect{10, 10, 780, 580}));
    // Rotated about its pivot (its lower-left corner): the quad's corners turn with it.
    const std::vector<Vector2> c = Corners(*Find("Turned"));
    ASSERT_EQ(c.size(), 4u);
    // Corner 2 is the upper right, offset (100, 50) from the pivot. A quarter turn anticlockwise
    // makes that (-50, 100), and from (400, 300) it lands on (350, 400).
    EXPECT_NEAR(c[2].x, 350.0f, 1e-3f);
    EXPECT_NEAR(c[2].y, 400.0f, 1e-3f);
}

TEST_F(UiDrawListTest, GroupsMultiplyAlphaAndHiddenThingsDrawNothing) {
    SceneObject& panel = Element("Panel", 0, 0, 400, 400);
    ImageOn(panel).color = {1.0f, 0.0f, 0.0f, 0.8f};
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& inner = Element("Inner", panel, 0, 0, 100, 100);
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    SceneObject& free = Element("Free", inner, 0, 0, 50, 50);
    auto& own = free.AddComponent<CanvasGroup>();
    own.alpha = 0.9f;
    // Cuts the chain of groups above: the alpha stays 0.9 instead of 0.9 * 0.5 * 0.5 = 0.225.
    own.ignoreParentGroups = true;
    SceneObject& page = Element("HiddenPage", 0, 0, 400, 400);
    page.AddComponent<CanvasGroup>().alpha = 0.0f;
    Element("OnHiddenPage", page, 0, 0, 10, 10);
    SceneObject& off = Element("Inactive", 0, 0, 10, 10);
    Element("UnderInactive", off, 0, 0, 10, 10);
    // Switching off the object takes its whole subtree out, unlike the disabled image below, which
    // hides only its own graphic and still lets its child draw.
    off.SetActive(false);
    SceneObject& disabled = Element("DisabledImage", 0, 0, 10, 10);
    ImageOn(disabled).SetEnabled(false);
    Element("UnderDisabledImage", disabled, 0, 0, 10, 10);
    SceneObject& hiddenCanvas = Element("HiddenCanvas", 0, 0, 10, 10, false);
    // A disabled canvas hides everything beneath it, although the objects themselves stay active.
    hiddenCanvas.AddComponent<Canvas>().SetEnabled(false);
    Element("UnderHiddenCanvas", hiddenCanvas, 0, 0, 10, 10);

    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Panel", "Inner", "Free", "UnderDisabledImage"}));
    // The image's own alpha times its group's: 0.8 * 0.5 = 0.4. Inner has an opaque image under
    // two groups, so 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Find("Panel")->color.a, 0.4f);
    EXPECT_FLOAT_EQ(Find("Inner")->color.a, 0.25f);
    EXPECT_FLOAT_EQ(Find("Free")->color.a, 0.9f);
    // The group alpha is already multiplied into the vertex colour: 0.4 * 255 = 102.
    EXPECT_EQ(list.vertices[Find("Panel")->firstQuad * 4].color, (Color32{255, 0, 0, 102}));
}

TEST_F(UiDrawListTest, MasksClipWhatIsBelowThemAndNestedMasksOverlap) {
    SceneObject& view = Element("View", 100, 100, 200, 200);
    view.AddComponent<RectMask>();
    SceneObject& content = Element("Content", view, -50, 50, 400, 100);
    SceneObject& inner = Element("InnerView", content, 0, 0, 100, 100);
    inner.AddComponent<RectMask>();
    Element("Deep", inner, 0, 0, 50, 50);
    SceneObject& outside = Element("Outside", view, 300, 300, 10, 10);
    outside.AddComponent<RectMask>();
    Element("Nothing", outside, 0, 0, 5, 5);  // its mask lies outside the outer one: nothing shows
    Element("Free", 0, 0, 10, 10);

    // Outside lies beyond View's rectangle yet stays in the list, because the clip it carries is
    // not empty. Nothing is dropped because the two masks above it have no area in common.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"View", "Content", "InnerView", "Deep", "Outside", "Free"}));
    EXPECT_FALSE(Find("View")->clipped);  // a mask does not clip its own graphic
    EXPECT_EQ(Find("Content")->clip, (Rect{100, 100, 200, 200}));
    // InnerView covers x 50 to 150 and y 150 to 250, and View covers 100 to 300 both ways. Their
    // overlap is x 100 to 150 and y 150 to 250, which is the clip.
    EXPECT_EQ(Find("Deep")->clip, (Rect{100, 150, 50, 100}));
    EXPECT_FALSE(Find("Free")->clipped);
    // Consecutive quads on one texture share a batch until the clip changes.
    std::vector<uint32_t> counts;
    for (const UiBatch& b : list.batches) {
        counts.push_back(b.quadCount);
    }
    // View is unclipped; Content and InnerView share View's clip; Deep has the overlap; Outside
    // goes back to View's clip; Free has none. Only neighbours are joined, so Outside does not
    // return to the earlier batch with the same clip.
    EXPECT_EQ(counts, (std::vector<uint32_t>{1, 2, 1, 1, 1}));
}

// Five quads with the same texture and no clip need one batch and 5 * 4 = 20 vertices.
TEST_F(UiDrawListTest, PlainImagesInARowShareOneBatch) {
    for (int i = 0; i < 5; ++i) {
        Element(Named("Item", i), static_cast<float>(i) * 20.0f, 0, 10, 10);
    }
    Build();
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].quadCount, 5u);
    EXPECT_EQ(list.vertices.size(), 20u);
}

TEST_F(UiDrawListTest, SlicedAndFilledImages) {
    TempDirectory data;
    {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anything loads it.
        std::ofstream(data / "frame.png", std::ios::binary)
            << EncodePng(Texture2D(16, 16, {255, 255, 255, 255}));
    }
    // The fixture's resources read the project's data directory, so this test needs a loader and a
    // builder of its own to find the sprite's file.
    UiResources local(data.Path());
    UiDrawListBuilder localBuilder(local);
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "Frame";
    sprite->texture = "frame.png";
    sprite->border = {4, 4, 4, 4};

    SceneObject& sliced = Element("Sliced", 0, 0, 100, 50);
    ImageOn(sliced).SetSprite(sprite);
    ImageOn(sliced).type = Image::Type::Sliced;
    SceneObject& bar = Element("Bar", 0, 100, 200, 20);
    ImageOn(bar).type = Image::Type::Filled;
    ImageOn(bar).fillMethod = Image::FillMethod::Horizontal;
    ImageOn(bar).SetFillAmount(0.25f);
    SceneObject& ring = Element("Ring", 300, 300, 100, 100);
    ImageOn(ring).type = Image::Type::Filled;
    // 0.6 of a turn is 216 degrees: two full quarters and 36 degrees of a third, hence three
    // quads. No fill method is set, so the default radial fill is what gets tested.
    ImageOn(ring).SetFillAmount(0.6f);
    SceneObject& empty = Element("Empty", 0, 0, 10, 10);
    ImageOn(empty).type = Image::Type::Filled;
    ImageOn(empty).SetFillAmount(0.0f);
    localBuilder.Build(world, list);

    // Nine parts; the corners keep their 4 units and their 4 texels.
    const UiDrawnGraphic& s = *Find("Sliced");
    ASSERT_EQ(s.quadCount, 9u);
    // The first of the nine quads is the lower-left corner and its vertex 2 is the inner one. A
    // border of 4 texels out of 16 gives the texture coordinate 0.25.
    const UiVertex* corner = &list.vertices[s.firstQuad * 4];
    EXPECT_EQ(corner[2].position, Vector2(4.0f, 4.0f));
    EXPECT_EQ(corner[2].uv, Vector2(0.25f, 0.25f));
    EXPECT_NE(list.batches.front().texture, nullptr);
    // A quarter of the bar, from its left, and a quarter of the texture.
    const UiDrawnGraphic& b = *Find("Bar");
    ASSERT_EQ(b.quadCount, 1u);
    // The bar is 200 wide and starts at x = 0, so a quarter ends at 50; its top is 100 + 20 = 120.
    EXPECT_EQ(list.vertices[b.firstQuad * 4 + 2].position, Vector2(50.0f, 120.0f));
    EXPECT_EQ(list.vertices[b.firstQuad * 4 + 2].uv, Vector2(0.25f, 1.0f));
    // 60% of a turn clockwise from the bottom: three quarter-turn fans, the last ending on the top-right.
    const UiDrawnGraphic& r = *Find("Ring");
    ASSERT_EQ(r.quadCount, 3u);
    const UiVertex* last = &list.vertices[(r.firstQuad + 2) * 4];
    EXPECT_EQ(last[0].position, Vector2(350.0f, 350.0f));
    // Past the top by 36 degrees, the ray from the centre (350, 350) meets the upper edge 50 *
    // tan(36°), about 36.3, to the right, near x = 386.3.
    EXPECT_NEAR(last[3].position.x, 350.0f + 50.0f * std::tan(glm::radians(36.0f)), 1e-3f);
    EXPECT_NEAR(last[3].position.y, 400.0f, 1e-3f);
    // A fill of zero keeps the graphic in the list but gives it no quads.
    EXPECT_EQ(Find("Empty")->quadCount, 0u);
}

TEST_F(UiDrawListTest, TextGlyphsSitInTheirRectAtTheDrawableSize) {
    SceneObject& label = Element("Label", 100, 100, 300, 60, false);
    Text& text = label.AddComponent<Text>();
    text.text = "Empieza ya";
    text.fontSize = 30;
    text.alignment = Text::Alignment::MiddleCenter;
    text.color = {0.0f, 0.0f, 0.0f, 1.0f};
    // The last argument is the number of drawable pixels to a screen unit. It changes the size
    // glyphs are rasterised at, while positions stay in screen units.
    builder.Build(world, list, 2.0f);

    const UiDrawnGraphic& g = *Find("Label");
    EXPECT_EQ(g.quadCount, 9u);  // one quad a letter, none for the blank
    const std::vector<Vector2> corners = Corners(g);
    // The limits start inverted, so the first corner replaces both.
    Vector2 lo{1e9f};
    Vector2 hi{-1e9f};
    for (const Vector2& p : corners) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    EXPECT_GT(lo.x, 100.0f);
    EXPECT_LT(hi.x, 400.0f);
    // The rectangle's middle is 100 + 300 / 2 = 250. The ink need not be centred exactly, since
    // glyphs have uneven space at their sides, hence the tolerance of 3.
    EXPECT_NEAR((lo.x + hi.x) * 0.5f, 250.0f, 3.0f);
    EXPECT_GT(lo.y, 100.0f);
    EXPECT_LT(hi.y, 160.0f);
    FontFace* font = resources.FontFor(nullptr);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(list.batches.back().texture, &font->atlas());
    // Rasterised at 60 pixels for a 2x drawable: the 'E' covers half its atlas box in screen units.
    const FontFace::AtlasGlyph& e = font->Raster(U'E', 60);
    // Corners 0 to 2 belong to the first letter, the E: from 0 to 1 is its height and from 1 to 2
    // its width. Twice the size in units must equal the size in atlas pixels.
    EXPECT_FLOAT_EQ((corners[1].y - corners[0].y) * 2.0f, e.y1 - e.y0);
    EXPECT_FLOAT_EQ((corners[2].x - corners[1].x) * 2.0f, e.x1 - e.x0);
}

// Layouts are kept between frames: a change of the text, its rectangle or its style shows at once.
TEST_F(UiDrawListTest, TextChangesShowInTheNextFrame) {
    SceneObject& label = Element("Label", 0, 0, 400, 100, false);
    Text& text = label.AddComponent<Text>();
    text.text = "Hola";
    EXPECT_EQ(Build().graphics.back().quadCount, 4u);
    text.text = "Adiós";
    // The ó takes two bytes in UTF-8 but yields one quad, so five letters give five.
    EXPECT_EQ(Build().graphics.back().quadCount, 5u);
    // The position is copied out as a float, because the next build overwrites the vertices.
    const float left = Build().vertices[0].position.x;
    text.alignment = Text::Alignment::UpperRight;
    const float right = Build().vertices[0].position.x;
    EXPECT_GT(right, left + 200.0f);
    label.GetComponent<RectTransform>()->SetSizeDelta({600.0f, 100.0f});
    // The rectangle grows from 400 to 600 with its left edge in place, so right-aligned text moves
    // by the same 200. Text and style are unchanged here, so a layout kept without regard to the
    // rectangle would show the old position.
    EXPECT_NEAR(Build().vertices[0].position.x, right + 200.0f, 1e-3f);
}

TEST_F(UiDrawListTest, SteadyFramesAllocateNothing) {
    for (int i = 0; i < 30; ++i) {
        SceneObject& o = Element(Named("Item", i), static_cast<float>(i) * 20.0f, 0, 10, 10);
        // Every third item clips its label, so masks and changes of clip are part of the measured
        // frame.
        if (i % 3 == 0) {
            o.AddComponent<RectMask>();
        }
        SceneObject& label = Element(Named("Label", i), o, 0, 0, 200, 40, false);
        label.AddComponent<Text>().text = "Pulsa para empezar " + std::to_string(i);
    }
    Build();
    Build();
    // The two builds above may allocate while storage and layouts fill up; only the third, over an
    // unchanged world, has to do without.
    const std::int64_t before = Bench::HeapAllocationCount();
    Build();
    EXPECT_EQ(Bench::HeapAllocationCount() - before, 0);
    // 30 items and 30 labels, which shows that the measured build really had work to do.
    EXPECT_EQ(list.graphics.size(), 60u);
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
