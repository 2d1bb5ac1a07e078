/*
 * Checks which object receives a pointer event and in what order, mostly by comparing the shared
 * trace that the fixture's recorders write. Pointers go down, move and up through the event
 * system, which picks an element by canvas order, hierarchy, masks and groups, then looks up the
 * parents for a handler. Trace entries carry the pointer's number, so several fingers can be told
 * apart.
 */
#include <gtest/gtest.h>

#include <cctype>

#include "UiFixture.h"
#include "engine/ui/Button.h"

namespace Zundrel::Engine::Testing {
namespace {

using Trace = std::vector<std::string>;

class PointerRoutingTest : public UiFixture {};

TEST_F(PointerRoutingTest, TapGoesToTheTopmostElementByCanvasOrderThenHierarchy) {
    Record(Element("back", 100, 100, 200, 200));
    Record(Element("front", 150, 150, 50, 50));  // later sibling: drawn over "back"
    Canvas& overlay = MakeCanvas("Overlay", 5);
    Record(Element("popup", overlay.gameObject(), 280, 280, 100, 100));
    // The overlay canvas was created after the root one but sorts by its order, not creation:
    Canvas& under = MakeCanvas("Under", -1);
    Record(Element("underlay", under.gameObject(), 0, 0, 800, 600));

    // The points are chosen by overlap: (120, 120) lies in "back", (160, 160) in "back" and
    // "front", (290, 290) in "back" and "popup", (700, 500) in none of them. "underlay" covers the
    // whole screen and is made last, but its order of -1 keeps it behind the rest.
    Tap(0, {120, 120});
    Tap(0, {160, 160});
    Tap(0, {290, 290});
    Tap(0, {700, 500});
    EXPECT_EQ(trace, (Trace{"back.enter#0",    "back.down#0",   "back.up#0",        "back.click#0",
                            "back.exit#0",     "front.enter#0", "front.down#0",     "front.up#0",
                            "front.click#0",   "front.exit#0",  "popup.enter#0",    "popup.down#0",
                            "popup.up#0",      "popup.click#0", "popup.exit#0",     "underlay.enter#0",
                            "underlay.down#0", "underlay.up#0", "underlay.click#0", "underlay.exit#0"}));
}

TEST_F(PointerRoutingTest, EventsBubbleToTheFirstParentWithAHandler) {
    SceneObject& button = Element("button", 100, 100, 200, 100);
    Record(button);
    Element("label", button, 10, 10, 50, 20);  // an image without handlers, on top of the button
    events.PointerDown(3, {115, 115});
    EXPECT_EQ(trace, (Trace{"button.enter#3", "button.down#3"}));
    // pointerPress is the object whose handler took the press, rawPointerPress the element
    // actually hit. Both are checked while the pointer is still down.
    EXPECT_EQ(events.pointer(3)->pointerPress.Get(), &button);
    EXPECT_EQ(events.pointer(3)->rawPointerPress.Get()->name, "label");
}

struct GroupCase {
    const char* name;
    bool blocksRaycasts;
    bool interactable;
    bool ignoreParentGroups;  // on a group of the child
    Trace expected;
};

// GoogleTest wants letters, digits and underscores in a case name, so "open group" becomes
// "open_group". Names must also stay distinct after the replacement.
std::string CaseName(const ::testing::TestParamInfo<GroupCase>& c) {
    std::string n = c.param.name;
    for (char& ch : n) {
        // The cast matters, as isalnum is undefined for a negative char.
        if (!std::isalnum(static_cast<unsigned char>(ch))) {
            ch = '_';
        }
    }
    return n;
}

class CanvasGroupRouting : public UiFixture, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupRouting, GroupsDecideWhoGetsAPointerOnAStackedCanvas) {
    const GroupCase& c = GetParam();
    Record(Element("game", 0, 0, 800, 600));
    Canvas& hud = MakeCanvas("Hud", 10);
    SceneObject& panel = Element("panel", hud.gameObject(), 100, 100, 300, 300);
    auto& group = panel.AddComponent<CanvasGroup>();
    // blocksRaycasts decides whether the panel's elements can be hit, interactable whether a hit
    // one gets its events. A hit that is not interactable still hides "game" below it, so that
    // case expects an empty trace.
    group.blocksRaycasts = c.blocksRaycasts;
    group.interactable = c.interactable;
    SceneObject& child = Element("child", panel, 10, 10, 100, 100);
    Record(child);
    if (c.ignoreParentGroups) {
        // The child's own group keeps its other defaults and cuts it off from the panel's two
        // flags.
        child.AddComponent<CanvasGroup>().ignoreParentGroups = true;
    }
    Tap(0, {150, 150});
    EXPECT_EQ(trace, c.expected) << c.name;
}

// The first four rows are the four combinations of the two flags; the fifth repeats the last of
// them with the child opting out.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasGroupRouting,
    ::testing::Values(
        GroupCase{"open group",
                  true,
                  true,
                  false,
                  {"child.enter#0", "child.down#0", "child.up#0", "child.click#0", "child.exit#0"}},
        GroupCase{"not blocking lets the pointer through",
                  false,
                  true,
                  false,
                  {"game.enter#0", "game.down#0", "game.up#0", "game.click#0", "game.exit#0"}},
        GroupCase{"not interactable swallows the pointer", true, false, false, {}},
        GroupCase{"not blocking and not interactable passes through",
                  false,
                  false,
                  false,
                  {"game.enter#0", "game.down#0", "game.up#0", "game.click#0", "game.exit#0"}},
        GroupCase{"a child ignoring parent groups catches it again",
                  false,
                  false,
                  true,
                  {"child.enter#0", "child.down#0", "child.up#0", "child.click#0", "child.exit#0"}}),
    CaseName);

TEST_F(PointerRoutingTest, RaycastTargetOffInactiveOrMaskedElementsAreSkipped) {
    Record(Element("back", 0, 0, 400, 400));
    SceneObject& ghost = Element("ghost", 0, 0, 400, 400);
    Record(ghost);
    ghost.GetComponent<Image>()->raycastTarget = false;
    SceneObject& hidden = Element("hidden", 0, 0, 400, 400);
    Record(hidden);
    hidden.SetActive(false);
    // Made without an image, so the viewport clips its content but offers nothing to hit itself.
    SceneObject& viewport = Element("viewport", 500, 0, 100, 100, false);
    viewport.AddComponent<RectMask>();
    Record(Element("content", viewport, 0, 0, 300, 300));  // sticks out of the viewport

    events.PointerDown(0, {10, 10});
    events.PointerDown(1, {550, 50});   // inside the viewport
    // Inside content's own 300 by 300 rectangle, yet above the viewport's 100 pixels, so the mask
    // rejects it; "back" ends at x 400, so nothing is entered.
    events.PointerDown(2, {550, 250});  // content outside the viewport
    EXPECT_EQ(trace, (Trace{"back.enter#0", "back.down#0", "content.enter#1", "content.down#1"}));
}

TEST_F(PointerRoutingTest, TwoFingersDragTwoControlsAtOnce) {
    Recorder& left = Record(Element("left", 0, 0, 300, 300));
    Recorder& right = Record(Element("right", 500, 0, 300, 300));
    events.PointerDown(0, {100, 100});
    events.PointerDown(1, {600, 100});
    events.PointerMove(0, {130, 100});  // past the 10 px threshold: drag begins
    events.PointerMove(1, {600, 80});
    events.PointerMove(0, {135, 104});
    events.PointerMove(1, {400, 80});  // finger 1 wanders off "right": its drag stays with it
    events.PointerUp(0, {135, 104});
    events.PointerUp(1, {400, 80});

    Trace leftOnly, rightOnly;
    // Calls for the two fingers interleave, so the trace is split by target; rfind with position 0
    // is a prefix test.
    for (const auto& t : trace) {
        (t.rfind("left", 0) == 0 ? leftOnly : rightOnly).push_back(t);
    }
    EXPECT_EQ(leftOnly, (Trace{"left.enter#0", "left.down#0", "left.begindrag#0", "left.drag#0",
                               "left.drag#0", "left.up#0", "left.click#0", "left.enddrag#0", "left.exit#0"}));
    // No click on the right, as the finger was released elsewhere. The exit comes before the drag
    // of the same move.
    EXPECT_EQ(rightOnly, (Trace{"right.enter#1", "right.down#1", "right.begindrag#1", "right.drag#1",
                                "right.exit#1", "right.drag#1", "right.up#1", "right.enddrag#1"}));
    // The first delta is the full 30 pixels, with the threshold distance included.
    EXPECT_EQ(left.dragDeltas, (std::vector<Vector2>{{30, 0}, {5, 4}}));
    EXPECT_EQ(right.dragDeltas, (std::vector<Vector2>{{0, -20}, {-200, 0}}));
}

TEST_F(PointerRoutingTest, DraggingOffAButtonCancelsItsClickButNotItsDrag) {
    // A button that also drags, inside a look area that only drags.
    SceneObject& area = Element("area", 0, 0, 800, 600);
    Recorder& areaRec = Record(area);
    SceneObject& buttonObject = Element("button", area, 100, 100, 100, 100);
    auto& button = buttonObject.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    Tap(0, {150, 150});
    EXPECT_EQ(clicks, 1);
    events.PointerDown(0, {150, 150});
    events.PointerMove(0, {400, 150});  // the area takes the drag; the button loses its press
    events.PointerUp(0, {150, 150});    // even released back over the button: no click
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.isPressed());
    // One delta comes from the move and one from the release, whose position differs from the last
    // one: PointerUp drags to its point before letting go.
    EXPECT_EQ(areaRec.dragDeltas.size(), 2u);
}

TEST_F(PointerRoutingTest, HoverEntersAndExitsAlongTheHierarchy) {
    SceneObject& a = Element("a", 0, 0, 400, 400);
    Record(a);
    Record(Element("inner", a, 100, 100, 100, 100));
    Record(Element("b", 500, 0, 200, 200));
    events.PointerMove(-1, {50, 50});
    events.PointerMove(-1, {150, 150});  // into a's child: a stays entered
    events.PointerMove(-1, {160, 160});  // same element: nothing
    // Leaving both at once exits the inner element first, then its parent, and then enters "b".
    events.PointerMove(-1, {550, 50});
    events.PointerMove(-1, {790, 590});  // nothing there
    EXPECT_EQ(trace, (Trace{"a.enter#-1", "inner.enter#-1", "inner.exit#-1", "a.exit#-1", "b.enter#-1",
                            "b.exit#-1"}));
}

TEST_F(PointerRoutingTest, HandlersOnDestroyedOrDisabledObjectsAreNotCalled) {
    SceneObject& target = Element("target", 0, 0, 400, 400);
    Recorder& rec = Record(target);
    events.PointerDown(0, {10, 10});
    // Switched off between press and release, so the up, click and exit that would follow are not
    // recorded.
    rec.SetEnabled(false);
    events.PointerUp(0, {10, 10});
    world.DestroyImmediate(target);
    // A new pointer aims at the spot now empty. Neither target nor rec may be used any more.
    Tap(1, {10, 10});
    EXPECT_EQ(trace, (Trace{"target.enter#0", "target.down#0"}));
}

}  // namespace
}  // namespace Zundrel::Engine::Testing
