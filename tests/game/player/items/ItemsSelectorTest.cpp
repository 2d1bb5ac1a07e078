/*
 * Checks which item ItemsSelector picks with the ray from the camera, and when it reports a
 * change. Begin starts the per-frame ray, Stop ends it and gives up the selection, and Frames
 * moves the world on between the two. The fake items and the selector's two events write to one
 * calls log, so a test can compare the order of item calls and events. Tests that loop over cases
 * stop the selector and remove their objects before the next pass.
 */
#include "game/player/items/ItemsSelector.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/trace/Trace.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/player/items/ItemsFixture.h"

namespace Zundrel::Testing::Items {
namespace {

using Game::Player::ItemsSelector;

// A camera at the origin looking along +Z, the selector with the default 1-unit ray on the items and walls
// layers, and items placed by the distance of their near face.
class ItemsSelectorTest : public ItemsFixture {
protected:
    ItemsSelectorTest() {
        canvas.centerPoint = &Object("CenterPoint").AddComponent<Engine::RectTransform>();
        camera = &Object("Camera").AddComponent<Engine::Camera>();
        selector = &Object("Player").AddComponent<ItemsSelector>();
        selector->playerCamera = camera;
        // The mask has one bit per layer number, so layer 0 would need bit value 1; the wall test
        // below counts on that bit being absent.
        selector->layersToCheck = (1u << kItemsLayer) | (1u << kWallsLayer);
        selector->Inject(&canvas, &localization);
        selector->OnItemSelected().Add([this] { calls.push_back("OnItemSelected"); });
        selector->OnItemUnselected().Add([this] { calls.push_back("OnItemUnselected"); });
    }

    // An item whose near face is `faceDistance` in front of the camera (x shifts it sideways).
    FakeSelectable& Item(const std::string& name, float faceDistance, float x = 0.0f,
                         bool interactable = true) {
        // The centre lies 0.1 behind the near face: a face at 0.9 puts the centre at 1.0.
        Engine::SceneObject& o = Box(name, {x, 0.0f, faceDistance + 0.1f}, kItemsLayer);
        auto& selectable = o.AddComponent<FakeSelectable>();
        selectable.itemName = name;
        selectable.log = &calls;
        if (interactable) {
            o.AddComponent<FakeInteractable>();
        }
        return selectable;
    }
    void LookAt(float x, float z) { camera->transform().LookAt({x, 0.0f, z}); }

    FakeCanvasRoot canvas;
    FakeLocalization localization;
    Engine::Camera* camera = nullptr;
    ItemsSelector* selector = nullptr;
};

TEST_F(ItemsSelectorTest, TheRayReachesOneUnitByDefault) {
    struct Case {
        float distance;
        bool selected;
    };
    // The two distances lie just inside and just outside the reach of 1, and the same comparison
    // serves both.
    for (const Case c : {Case{0.9f, true}, Case{1.1f, false}}) {
        SCOPED_TRACE(c.distance);
        FakeSelectable& item = Item("Key", c.distance);
        selector->Begin();
        Frames(1);
        EXPECT_EQ(selector->ItemSelected() == &item, c.selected);
        selector->Stop();
        world.Destroy(item.gameObject());
        // Destroyed objects leave at the end of a frame; without this one the next ray would meet
        // the old key at 0.9 in front of the new one at 1.1.
        Frames(1);
    }
}

TEST_F(ItemsSelectorTest, LookingAtOneItemSelectsItEveryFrameButRunsItsReactionsOnce) {
    FakeSelectable& key = Item("Key", 0.5f);
    selector->Begin();
    Frames(3);
    // Select and OnItemSelected repeat in each frame the item is looked at, so a listener has to
    // bear being called again for the same item; only the reactions are tied to the change.
    EXPECT_EQ(key.selectCalls, 3);
    EXPECT_EQ(key.reactions, 1);
    EXPECT_EQ(calls, (Log{"Select Key", "OnItemSelected", "Select Key", "OnItemSelected", "Select Key",
                          "OnItemSelected"}));
    EXPECT_EQ(selector->LastHit().collider, key.GetComponent<Engine::Collider>());
}

TEST_F(ItemsSelectorTest, MovingTheLookFromOneItemToAnotherUnselectsTheFirstBeforeSelectingTheSecond) {
    Item("A", 0.5f, -0.3f);
    Item("B", 0.5f, 0.3f);
    selector->Begin();
    // Aims at the centre of A: a near face at 0.5 gives z 0.6. The distance is the root of 0.09 +
    // 0.36, about 0.67, within the ray's reach.
    LookAt(-0.3f, 0.6f);
    Frames(1);
    calls.clear();
    LookAt(0.3f, 0.6f);
    Frames(1);
    // The order matters to a listener that clears its item on unselect and sets it on select:
    // reversed, it would end up with nothing while B is selected.
    EXPECT_EQ(calls, (Log{"Unselect A", "OnItemUnselected", "Select B", "OnItemSelected"}));
}

TEST_F(ItemsSelectorTest, ADisabledInteractableIsNeverSelectedAndLosesItsSelectionTheFrameAfterItIsDisabled) {
    FakeSelectable& door = Item("Door", 0.5f);
    auto* interactable = door.GetComponent<FakeInteractable>();
    interactable->enabledItem = false;
    selector->Begin();
    Frames(2);
    EXPECT_EQ(selector->ItemSelected(), nullptr);
    EXPECT_EQ(door.selectCalls, 0);

    // Enabling is noticed by the running selector without another Begin or a move of the look.
    interactable->enabledItem = true;
    Frames(1);
    ASSERT_EQ(selector->ItemSelected(), &door);
    calls.clear();
    interactable->enabledItem = false;
    Frames(2);
    // Two frames give a single pair of entries, so the loss is reported once and the disabled door
    // is not picked again.
    EXPECT_EQ(calls, (Log{"Unselect Door", "OnItemUnselected"}));
}

TEST_F(ItemsSelectorTest, APlainItemWithoutInteractableIsSelected) {
    // With no interactable on the object there is no enabled state to ask about, and the item
    // counts as selectable.
    FakeSelectable& note = Item("Note", 0.5f, 0.0f, false);
    selector->Begin();
    Frames(1);
    EXPECT_EQ(selector->ItemSelected(), &note);
}

TEST_F(ItemsSelectorTest, AnEmptyLocalisedNameIsFilledOnFirstSelectionAndAGivenOneKept) {
    localization.table["Key"] = "Llave";
    FakeSelectable& key = Item("Key", 0.5f);
    selector->Begin();
    Frames(1);
    EXPECT_EQ(key.localizedName, "Llave");

    // At 3.0 it is beyond the ray, so only the direct call can select it. No frame runs after that
    // call, as the ray would turn the selection back to the key at 0.5.
    FakeSelectable& named = Item("Spare key", 3.0f);
    named.localizedName = "Old key";
    selector->SelectItem(&named);  // directly, as the tap mode does
    EXPECT_EQ(named.localizedName, "Old key");
    EXPECT_EQ(selector->ItemSelected(), &named);
}

TEST_F(ItemsSelectorTest, ATriggerInFrontDoesNotHideAnItemButAWallDoes) {
    struct Case {
        const char* name;
        bool trigger;
        int layer;
        bool selected;
    };
    // The blocker is centred at 0.4, ahead of the key's face at 0.8. The ray passes the trigger
    // although its layer is checked, stops at the solid wall, and passes the same wall on layer 0,
    // which is not in the mask.
    for (const Case c :
         {Case{"trigger volume", true, kWallsLayer, true}, Case{"wall", false, kWallsLayer, false},
          Case{"wall on an unchecked layer", false, 0, true}}) {
        SCOPED_TRACE(c.name);
        FakeSelectable& item = Item("Key", 0.8f);
        Engine::SceneObject& blocker =
            Box("Blocker", {0.0f, 0.0f, 0.4f}, c.layer, {1.0f, 1.0f, 0.1f}, c.trigger);
        selector->Begin();
        Frames(1);
        EXPECT_EQ(selector->ItemSelected() == &item, c.selected);
        selector->Stop();
        world.Destroy(item.gameObject());
        world.Destroy(blocker);
        Frames(1);
    }
}

TEST_F(ItemsSelectorTest, StopUnselectsOnceAndNothingIsSelectedWhileStopped) {
    FakeSelectable& key = Item("Key", 0.5f);
    Frames(2);
    EXPECT_EQ(key.selectCalls, 0) << "before Begin";
    EXPECT_FALSE(selector->LastHit()) << "no ray is cast while stopped";

    selector->Stop();
    EXPECT_TRUE(calls.empty()) << "nothing selected, nothing raised";

    selector->Begin();
    Frames(1);
    calls.clear();
    selector->Stop();
    EXPECT_EQ(calls, (Log{"Unselect Key", "OnItemUnselected"}));
    Frames(2);
    // The key is still in front of the camera, so a selector that went on casting would have added
    // entries.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ItemsSelectorTest, ADestroyedSelectionIsDroppedWithoutTouchingIt) {
    FakeSelectable& key = Item("Key", 0.5f);
    selector->Begin();
    Frames(1);
    calls.clear();
    world.Destroy(key.gameObject());
    Frames(2);  // the key goes at the end of the first frame; the second ray meets nothing
    // The item's own Unselect is missing on purpose: the object no longer exists, and only the
    // listeners are told.
    EXPECT_EQ(calls, (Log{"Select Key", "OnItemSelected", "OnItemUnselected"}));
    EXPECT_EQ(selector->ItemSelected(), nullptr);
}

TEST_F(ItemsSelectorTest, ASelectableAddedToOrRemovedFromTheObjectLookedAtIsSeenTheNextFrame) {
    Engine::SceneObject& box = Box("Box", {0.0f, 0.0f, 0.6f}, kItemsLayer);
    selector->Begin();
    Frames(2);
    EXPECT_EQ(selector->ItemSelected(), nullptr);

    // The ray has already met this box twice without a selectable, so an answer remembered from
    // those frames would miss the new component.
    FakeSelectable& late = box.AddComponent<FakeSelectable>();
    late.itemName = "Late";
    Frames(1);
    EXPECT_EQ(selector->ItemSelected(), &late);

    calls.clear();
    // Only the component goes; the box and its collider stay in the ray, and the selection must
    // still end.
    world.Destroy(late);
    Frames(2);
    EXPECT_EQ(selector->ItemSelected(), nullptr);
    EXPECT_EQ(calls, (Log{"OnItemUnselected"}));
}

TEST_F(ItemsSelectorTest, TheLastHitKeptWhileStoppedForgetsAnObjectThatIsGone) {
    FakeSelectable& key = Item("Key", 0.5f);
    selector->Begin();
    Frames(1);
    selector->Stop();
    // Shows that Stop itself keeps the hit, so the null below can only come from the key being
    // destroyed.
    ASSERT_NE(selector->LastHit().collider, nullptr);
    world.Destroy(key.gameObject());
    Frames(1);
    EXPECT_EQ(selector->LastHit().collider, nullptr);
}

TEST_F(ItemsSelectorTest, SelectionChangesGoToTheTrace) {
    Engine::TraceCapture trace;
    Item("Key", 0.5f);
    selector->Begin();
    Frames(3);
    selector->Stop();
    // Three frames raise three selections but leave one trace line. The assertion also guards the
    // index below.
    ASSERT_EQ(trace.OfKind("items", "Selected").size(), 1u) << "once per change, not per frame";
    EXPECT_EQ(trace.OfKind("items", "Selected")[0]["values"]["item"], "Key");
    EXPECT_EQ(trace.OfKind("items", "Unselected").size(), 1u);
}

}  // namespace
}  // namespace Zundrel::Testing::Items
