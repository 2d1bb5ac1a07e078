/*
 * Draws small UI trees with UiPass into a 200x100 frame and checks the pixels read back from it.
 * The fixture sets up the world, the screen and a canvas. A test hangs coloured boxes or a text
 * under that canvas, then calls Draw, which clears the frame, runs the pass and returns the image.
 * At turns a screen point into a pixel of that image, so expectations are written in the 100x50
 * units the boxes use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/World.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/window/FrameTarget.h"
#include "tests/engine/window/GlTestWindow.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine::Testing {
namespace {

// The UI drawn for real: a 100x50 screen stretched over a 200x100 frame.
class UiPassTest : public GlTest {
protected:
    void SetUp() override {
        GlTest::SetUp();
        world.Set<Screen>(&screen);
        SceneObject& o = world.CreateObject("Canvas");
        o.AddComponent<RectTransform>();
        canvas = &o.AddComponent<Canvas>();
        canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        canvas->Refresh();
        ASSERT_TRUE(target.Resize({200, 100}));
    }
    SceneObject& Box(const char* name, SceneObject& parent, Rect r, Color color) {
        SceneObject& o = world.CreateObject(name, &parent);
        auto& rt = o.AddComponent<RectTransform>();
        // Anchors and pivot all sit at the lower left corner, so the rect reads as plain position
        // and size inside the parent: {10, 10, 20, 20} covers 10 to 30 on both axes. A nested box
        // counts from its parent's corner, not from the screen's.
        rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt.SetPivot({0.0f, 0.0f});
        rt.SetSizeDelta(r.size());
        rt.SetAnchoredPosition(r.min());
        o.AddComponent<Image>().color = color;
        return o;
    }
    // The frame's pixel at screen point (x, y), y up.
    std::vector<int> At(const FrameImage& image, float x, float y) const {
        // The frame has two pixels per screen unit, and image rows count from the top. Point (5,
        // 5) is therefore column 10, row 100 - 1 - 10 = 89.
        const uint8_t* p =
            image.Pixel(static_cast<int>(x * 2.0f), image.height - 1 - static_cast<int>(y * 2.0f));
        return {p[0], p[1], p[2]};
    }
    FrameImage Draw() {
        target.Bind();
        // Black is the background the expectations rely on: uncovered points must read 0, 0, 0,
        // and half-transparent colours blend against it.
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        pass.Draw(world, {200, 100, window().profile()});
        return target.Read();
    }

    World world;
    Screen screen{100, 50, 160.0f};
    Canvas* canvas = nullptr;
    FrameTarget target;
    UiPass pass{Zundrel::Testing::SourceDir() / "data"};
};

TEST_F(UiPassTest, DrawsImagesInOrderWithAlphaAndScissoredMasks) {
    SceneObject& root = canvas->gameObject();
    Box("Back", root, {0, 0, 50, 50}, {0.0f, 0.0f, 1.0f, 1.0f});
    Box("Over", root, {10, 10, 20, 20}, {1.0f, 0.0f, 0.0f, 1.0f});
    Box("Faded", root, {60, 0, 20, 20}, {1.0f, 1.0f, 1.0f, 0.5f});
    SceneObject& mask = Box("Mask", root, {60, 30, 10, 10}, {0.0f, 1.0f, 0.0f, 1.0f});
    mask.AddComponent<RectMask>();
    Box("Clipped", mask, {5, 0, 20, 10}, {1.0f, 0.0f, 1.0f, 1.0f});  // half inside its mask

    const FrameImage image = Draw();
    EXPECT_EQ(At(image, 5, 5), (std::vector<int>{0, 0, 255}));
    EXPECT_EQ(At(image, 20, 20), (std::vector<int>{255, 0, 0}));  // later in the hierarchy: on top
    // White at alpha 0.5 over black gives 127.5, so the check allows for rounding either way.
    const std::vector<int> faded = At(image, 70, 10);
    EXPECT_NEAR(faded[0], 128, 2);
    // The mask spans x 60 to 70 and the clipped box 65 to 85. So 62 shows the mask's own green, 67
    // the child on top of it, and 75 would be magenta without the clip.
    EXPECT_EQ(At(image, 62, 35), (std::vector<int>{0, 255, 0}));
    EXPECT_EQ(At(image, 67, 35), (std::vector<int>{255, 0, 255}));
    EXPECT_EQ(At(image, 75, 35), (std::vector<int>{0, 0, 0}));  // cut off by the mask
    EXPECT_EQ(At(image, 90, 45), (std::vector<int>{0, 0, 0}));
    // The same frame again draws the same picture (buffers reused, glyph atlas unchanged).
    const FrameImage again = Draw();
    EXPECT_EQ(again.rgb, image.rgb);
}

TEST_F(UiPassTest, DrawsTextFromTheGlyphAtlas) {
    SceneObject& label = world.CreateObject("Label", &canvas->gameObject());
    auto& rt = label.AddComponent<RectTransform>();
    // Anchors in opposite corners with no extra size stretch the label over the whole canvas,
    // which puts the centred glyph around frame column 100.
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    Text& text = label.AddComponent<Text>();
    text.text = "Ñ";
    text.fontSize = 40;
    text.alignment = Text::Alignment::MiddleCenter;
    text.color = {1.0f, 1.0f, 0.0f, 1.0f};

    const FrameImage image = Draw();
    int lit = 0;
    int elsewhere = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            // The high thresholds leave out glyph edges that are blended with the black
            // background.
            const bool yellow = p[0] > 200 && p[1] > 200 && p[2] < 50;
            const bool centre = x > 70 && x < 130;
            (centre ? lit : elsewhere) += yellow ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
