/*
 * Checks where elements end up on screen under canvas scaling, layout groups and scrolling, and
 * also covers camera projection and particle playback. The layout tests build elements with the
 * fixture, set anchors, pivots or group options, let a Refresh, a Rebuild or an event system run
 * apply what needs applying, and compare screen rectangles in pixels. The y axis points up, so a
 * child placed at the top of its parent has the larger y.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace Zundrel::Engine::Testing {
namespace {

class LayoutTest : public UiFixture {
protected:
    // Compares within a thousandth of a pixel, as the rectangles come from float arithmetic, and
    // names the object in the failure message.
    static void ExpectRect(const RectTransform& rt, Rect expected) {
        const Rect r = rt.screenRect();
        EXPECT_NEAR(r.x, expected.x, 1e-3f) << rt.gameObject().name;
        EXPECT_NEAR(r.y, expected.y, 1e-3f) << rt.gameObject().name;
        EXPECT_NEAR(r.width, expected.width, 1e-3f) << rt.gameObject().name;
        EXPECT_NEAR(r.height, expected.height, 1e-3f) << rt.gameObject().name;
    }
    // Dereferences without a check, so the object must carry a RectTransform, as those made by
    // Element do.
    RectTransform& Rt(SceneObject& o) { return *o.GetComponent<RectTransform>(); }
};

TEST_F(LayoutTest, AnchorsFollowTheScreenThroughTheCanvasScale) {
    root->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    root->referenceResolution = {1600.0f, 1200.0f};
    // The fields are set directly, so the fit has to be asked for: 800 / 1600 and 600 / 1200 both
    // give 0.5.
    root->Refresh();
    EXPECT_FLOAT_EQ(root->scaleFactor(), 0.5f);
    SceneObject& frame = Element("frame", 0, 0, 0, 0);
    Rt(frame).SetAnchors({0, 0}, {1, 1});
    Rt(frame).SetSizeDelta({-20, -20});
    Rt(frame).SetPivot({0.5f, 0.5f});
    Rt(frame).SetAnchoredPosition({0, 0});
    SceneObject& corner = Element("corner", 0, 0, 100, 50);
    Rt(corner).SetAnchors({1, 1}, {1, 1});
    Rt(corner).SetPivot({1, 1});
    Rt(corner).SetAnchoredPosition({-10, -10});
    // In canvas units the frame is 1600 - 20 by 1200 - 20, halved to 790 by 590. The corner's top
    // right sits at (1590, 1190), on screen (795, 595), and its 50 by 25 pixels reach back to
    // (745, 570).
    ExpectRect(Rt(frame), {5, 5, 790, 590});
    ExpectRect(Rt(corner), {745, 570, 50, 25});

    // The world was given a pointer to this fixture member, so assigning to it changes the screen
    // that the canvases are fitted to.
    screen = {1600, 1200, 160.0f};
    events.Run(world);  // refits canvases to the new screen
    EXPECT_FLOAT_EQ(root->scaleFactor(), 1.0f);
    ExpectRect(Rt(frame), {10, 10, 1580, 1180});
    ExpectRect(Rt(corner), {1490, 1140, 100, 50});
    EXPECT_EQ(Rt(corner).anchoredPosition(), Vector2(-10, -10));

    // Something else scaling the root (a menu placed keeping its world scale) does not undo the fit.
    screen = {800, 600, 160.0f};
    events.Run(world);
    root->transform().SetLocalScale({1, 1, 1});
    events.Run(world);
    EXPECT_EQ(root->transform().localScale(), Vector3(0.5f, 0.5f, 1.0f));
    ExpectRect(Rt(corner), {745, 570, 50, 25});
}

TEST_F(LayoutTest, TransformWritesAndScaleShowInTheRect) {
    SceneObject& panel = Element("panel", 100, 100, 200, 100);
    Rt(panel).SetPivot({0.5f, 0.5f});  // the pivot moves to where the anchored position points
    ExpectRect(Rt(panel), {0, 50, 200, 100});
    // With anchors at the parent's lower-left corner and a canvas scale of 1, position and
    // anchored position are the same numbers.
    panel.transform().SetPosition({400, 300, 0});  // as a joystick knob is moved
    EXPECT_EQ(Rt(panel).anchoredPosition(), Vector2(400, 300));
    panel.transform().SetLocalScale({2, 0.5f, 1});
    ExpectRect(Rt(panel), {200, 275, 400, 50});
    Rt(panel).SetSizeDelta({100, 100});  // a resize keeps the position written before
    ExpectRect(Rt(panel), {300, 275, 200, 50});
}

TEST_F(LayoutTest, ScreenPointToLocalPointFollowsScaleAndRotation) {
    SceneObject& knob = Element("knob", 0, 0, 100, 100);
    Rt(knob).SetPivot({0.5f, 0.5f});
    Rt(knob).SetAnchoredPosition({400, 300});
    knob.transform().SetLocalScale({2, 2, 1});
    knob.transform().SetLocalEulerAngles({0, 0, 90});
    // The point is 40 pixels above the pivot. Undoing the 90 degree turn puts it on the knob's own
    // x axis, and undoing the scale of 2 makes it 20.
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(Rt(knob), {400, 340});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 20.0f, 1e-3f);
    EXPECT_NEAR(local->y, 0.0f, 1e-3f);
    // The scaled knob reaches 100 pixels from its centre, so 90 is inside and 110 outside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(Rt(knob), {400, 390}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(Rt(knob), {400, 410}));
}

TEST_F(LayoutTest, HorizontalGroupPlacesActiveChildrenByPaddingSpacingAndAlignment) {
    SceneObject& row = Element("row", 0, 0, 300, 100, false);
    SceneObject& a = Element("a", row, 0, 0, 50, 20);
    SceneObject& gone = Element("gone", row, 0, 0, 70, 70);
    // At 70 by 70 it would widen the row and raise its preferred height if it were counted.
    gone.SetActive(false);
    SceneObject& b = Element("b", row, 0, 0, 60, 30);
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.padding = {10, 10, 10, 10};
    group.spacing = 5;
    group.childForceExpandWidth = false;
    group.childForceExpandHeight = false;
    group.Rebuild();
    ExpectRect(Rt(a), {10, 70, 50, 20});
    ExpectRect(Rt(b), {65, 60, 60, 30});
    group.childAlignment = TextAnchor::MiddleCenter;
    group.Rebuild();
    // Free width is 300 - 20 - 115 = 165; half of it plus the padding gives 92.5. Heights centre
    // in the inner 80: (80 - 20) / 2 + 10 = 40.
    ExpectRect(Rt(a), {92.5f, 40, 50, 20});
    ExpectRect(Rt(b), {147.5f, 35, 60, 30});
    EXPECT_EQ(group.PreferredSize(), Vector2(135, 50));
}

TEST_F(LayoutTest, VerticalGroupControllingSizesSharesTheSpace) {
    SceneObject& column = Element("column", 0, 0, 200, 300, false);
    SceneObject& a = Element("a", column, 0, 0, 10, 40);
    SceneObject& b = Element("b", column, 0, 0, 10, 60);
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.childControlWidth = true;
    group.childControlHeight = true;
    group.spacing = 20;
    group.Rebuild();  // 300 - 40 - 60 - 20 = 180 spare: 90 more each
    // The first child goes on top: a gets 40 + 90 = 130 and starts at 300 - 130 = 170, and the 20
    // of spacing leaves 0 to 150 for b.
    ExpectRect(Rt(a), {0, 170, 200, 130});
    ExpectRect(Rt(b), {0, 0, 200, 150});
}

TEST_F(LayoutTest, GridFillsRowsThenWrapsAndAsksForItsSize) {
    SceneObject& grid = Element("grid", 0, 0, 320, 200, false);
    std::vector<SceneObject*> cells;
    for (int i = 0; i < 5; ++i) {
        cells.push_back(&Element(Named("c", i), grid, 0, 0, 1, 1));
    }
    auto& group = grid.AddComponent<GridLayoutGroup>();
    group.cellSize = {100, 50};
    group.spacing = {10, 10};
    group.Rebuild();
    // Three columns fit exactly, 3 * 100 + 2 * 10 = 320, so five cells take two rows.
    EXPECT_EQ(group.GridShape(5), Vector2(3, 2));
    ExpectRect(Rt(*cells[0]), {0, 150, 100, 50});
    ExpectRect(Rt(*cells[2]), {220, 150, 100, 50});
    ExpectRect(Rt(*cells[3]), {0, 90, 100, 50});
    group.startCorner = GridLayoutGroup::Corner::LowerRight;
    group.constraint = GridLayoutGroup::Constraint::FixedRowCount;
    group.constraintCount = 1;
    group.Rebuild();
    // One row of five is 540 wide and overruns the grid's 320. Filling from the right, the first
    // cell lands at 4 * 110 = 440.
    ExpectRect(Rt(*cells[0]), {440, 150, 100, 50});
    EXPECT_EQ(group.PreferredSize(), Vector2(540, 50));
}

TEST_F(LayoutTest, LayoutSettlesAfterTheGroupIsSwitchedBackOn) {
    SceneObject& row = Element("row", 0, 0, 300, 100, false);
    SceneObject& a = Element("a", row, 0, 0, 50, 20);
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.childForceExpandWidth = false;
    SceneObject& late = Element("late", row, 0, 0, 50, 20);
    group.SetEnabled(false);
    // No Rebuild here: switching the group on has to place both children by itself, including the
    // one added after the group.
    group.SetEnabled(true);
    ExpectRect(Rt(a), {0, 80, 50, 20});
    ExpectRect(Rt(late), {50, 80, 50, 20});
}

TEST_F(LayoutTest, ScrollRectDragsContentWithinTheViewport) {
    SceneObject& view = Element("view", 100, 100, 200, 200);
    view.AddComponent<RectMask>();
    // No image, so the press lands on the view itself, where the ScrollRect sits.
    SceneObject& content = Element("content", view, 0, 0, 200, 600, false);
    Rt(content).SetAnchors({0, 1}, {0, 1});
    Rt(content).SetPivot({0, 1});
    Rt(content).SetAnchoredPosition({0, 0});  // top edges aligned: showing the top
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &Rt(content);
    scroll.horizontal = false;
    scroll.movementType = ScrollRect::MovementType::Clamped;
    std::vector<Vector2> seen;
    scroll.onValueChanged.AddListener([&seen](Vector2 p) { seen.push_back(p); });
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1.0f);

    events.PointerDown(0, {200, 150});
    events.PointerMove(0, {230, 200});  // drag up by 50 (x is locked)
    EXPECT_EQ(Rt(content).anchoredPosition(), Vector2(0, 50));
    // The content overhangs the view by 600 - 200 = 400, so 50 scrolled off leaves 1 - 50 / 400 =
    // 0.875.
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.875f);
    events.PointerMove(0, {230, 900});  // far past the bottom: clamped
    events.PointerUp(0, {230, 900});
    EXPECT_EQ(Rt(content).anchoredPosition(), Vector2(0, 400));
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.0f);
    ASSERT_EQ(seen.size(), 2u);
    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(Rt(content).anchoredPosition(), Vector2(0, 200));
}

TEST_F(LayoutTest, CameraProjectsAndCastsThroughTheSamePoints) {
    SceneObject& o = world.CreateObject("eye");
    o.tag = "MainCamera";
    auto& camera = o.AddComponent<Camera>();
    o.transform().SetPosition({0, 1, -10});
    EXPECT_EQ(Camera::main(world), &camera);
    const Vector3 centre = camera.WorldToScreenPoint({0, 1, 0});
    EXPECT_NEAR(centre.x, 400.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // At distance 10 with a 60 degree view the top edge is 10 * tan(30) above the centre.
    const Vector3 top = camera.WorldToViewportPoint({0, 1 + 10 * std::tan(glm::radians(30.0f)), 0});
    EXPECT_NEAR(top.y, 1.0f, 1e-4f);
    const Vector3 p{3, 2, 5};
    const Vector3 s = camera.WorldToScreenPoint(p);
    const Ray ray = camera.ScreenPointToRay(s);
    const Vector3 toPoint = glm::normalize(p - ray.origin);
    // p is projected to the screen and a ray cast back through that point; a dot product of 1
    // between unit vectors means the ray aims at p again.
    EXPECT_NEAR(glm::dot(toPoint, ray.direction), 1.0f, 1e-5f);
    EXPECT_EQ(camera.ScreenToViewportPoint({200, 150, 0}), Vector3(0.25f, 0.25f, 0));
}

TEST_F(LayoutTest, ParticleEffectsPlayWithChildrenAndStopAfterTheirDuration) {
    SceneObject& burst = world.CreateObject("burst");
    auto& parent = burst.AddComponent<ParticleEffect>();
    SceneObject& sparks = world.CreateObject("sparks", &burst);
    auto& child = sparks.AddComponent<ParticleEffect>();
    parent.playOnAwake = child.playOnAwake = false;
    parent.Stop();
    child.loop = false;
    child.duration = 0.5f;
    parent.Play(true);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_TRUE(child.isPlaying());
    FrameLoop loop(world);
    loop.Step(0.3f);
    loop.Step(0.3f);
    EXPECT_TRUE(parent.isPlaying()) << "loops";
    // The two steps add up to 0.6 seconds, past the child's duration of 0.5.
    EXPECT_FALSE(child.isPlaying());
    // Playing without children must leave the finished child stopped.
    parent.Play(false);
    EXPECT_FALSE(child.isPlaying());
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
