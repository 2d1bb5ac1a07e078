/*
 * Runs the interaction preview in a small world with a camera, a trigger sphere and a canvas, and
 * checks which icons show, where they sit and how faded they are. A marked object carries a
 * component that creates a hud body in the scene and an icon on the canvas. When that body enters
 * the sphere it becomes a candidate, and the preview then decides frame by frame about the icons
 * of its candidates. Tests mark objects, call Begin, change one condition, run frames and read the
 * icon or the recorded add and remove calls.
 */
#include "game/player/items/ItemsInteractorPreview.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiTypes.h"
#include "foundation/settings/Settings.h"
#include "game/player/items/HUD.h"
#include "game/player/items/InteractableHUD.h"
#include "game/player/items/ItemsTypes.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/game/player/FakePlayerMovement.h"
#include "tests/game/player/items/ItemsFixture.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Testing::Items {
namespace {

using Game::Interaction::IGrabbable;
using Game::Player::AddInteractableHUD;
using Game::Player::AddMultipleInteractableHUD;
using Game::Player::HUD;
using Game::Player::IInteractableHUD;
using Game::Player::ItemsInteractorPreview;
using Game::Player::Testing::FakePlayer;
using Game::Player::Testing::FakePlayerCamera;

// Root of the asset database; template paths such as the one for the icon are relative to it.
std::string DataFolder() {
    return Zundrel::Testing::SourceDir().string() + "/tests/data/game/player/items";
}

// Only the item in the hand matters here.
class HandGrabber final : public Game::Player::IItemsGrabber {
public:
    // Tests write this directly. CarryingItem() is derived from it, so the two cannot disagree,
    // and no event is raised when it changes.
    IGrabbable* item = nullptr;

    Engine::Event<IGrabbable*>& OnItemGrabbed() override { return grabbed_; }
    Engine::Event<>& OnItemDropped() override { return dropped_; }
    bool CarryingItem() const override { return item != nullptr; }
    IGrabbable* CurrentItem() const override { return item; }
    void SetCurrentItem(IGrabbable* value) override { item = value; }
    bool CanGrab() const override { return true; }
    void SetCanGrab(bool) override {}
    Engine::Task<> GrabItem(IGrabbable*, Engine::CancellationToken) override { co_return; }
    void FastGrabItem(IGrabbable*, Engine::CancellationToken) override {}
    Engine::Task<> DropItem(Engine::CancellationToken) override { co_return; }
    Engine::Task<> DropItem() override { co_return; }
    void OnConsumeItem() override {}

private:
    Engine::Event<IGrabbable*> grabbed_;
    Engine::Event<> dropped_;
};

// The player's camera at the origin looking along +Z, a detection sphere of radius 3 around it, a screen
// canvas with the icon layer, and the preview with the icon template, "HUD" and "Walls" for the line of
// sight and a straight opacity curve.
class InteractionPreviewTest : public ItemsFixture {
public:  // the case tables below reach the fixture through plain functions
    InteractionPreviewTest() : assets(DataFolder(), types) {
        // The component types have to be registered before the icon template is loaded further
        // down, because the database builds from this registry.
        Engine::RegisterUiTypes(types);
        Engine::RegisterPhysicsTypes(types);
        Game::Player::RegisterGamePlayerItemsTypes(types);
        // Both services are passed by address and stay owned by the fixture.
        world.Set<Engine::AssetDatabase>(&assets);
        world.Set<Engine::Screen>(&screen);

        Engine::SceneObject& canvasObject = Object("Canvas");
        canvasObject.AddComponent<Engine::RectTransform>();
        auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
        // With a constant pixel size the icon's position can be compared with screen pixels
        // directly.
        canvas.scaleMode = Engine::Canvas::ScaleMode::ConstantPixelSize;
        canvas.Refresh();
        Engine::SceneObject& huds = Object("HudsImage", Engine::Vector3(0.0f), &canvasObject);
        huds.AddComponent<Engine::RectTransform>();
        canvasRoot.hudsImage = &huds.AddComponent<Engine::Image>();
        canvasRoot.canvas = &canvas;

        Engine::SceneObject& body = Object("Body");
        // Camera and detector both hang under the body at the origin, so the distance of an object
        // equals the length of its position.
        camera.camera = &Object("Camera", Engine::Vector3(0.0f), &body).AddComponent<Engine::Camera>();
        Engine::SceneObject& detector = Object("InteractableHudsDetector", Engine::Vector3(0.0f), &body);
        sphere = &detector.AddComponent<Engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = 3.0f;
        player.bodyTransform = &body.transform();
        player.playerCamera = &camera;
        player.itemsGrabber = &grabber;

        preview = &Object("Preview").AddComponent<ItemsInteractorPreview>();
        preview->hudTemplate = assets.LoadTemplate("templates/HudIcon.template.json");
        // One bit per layer. The hud bodies are on the first of these layers, so a line of sight
        // can meet either such a body or a wall.
        preview->checkCollisionLayer = (1u << kHudLayer) | (1u << kWallsLayer);
        // Everything the preview needs is set before the first frame below, in which it starts and
        // begins to listen for the end of the game.
        preview->Inject(&canvasRoot, &player, &settings, &restarter, &tokens);
        preview->OnAddInteractable().Add([this](IInteractableHUD* h) { calls.push_back("add " + Name(h)); });
        preview->OnRemoveInteractable().Add(
            [this](IInteractableHUD* h) { calls.push_back("remove " + Name(h)); });
        Frames(1);
    }

    static std::string Name(IInteractableHUD* hud) {
        // A cast across from the interface to the component side. It works for huds that are
        // components; for another kind the result would be null and is not checked.
        return dynamic_cast<Engine::Component*>(hud)->gameObject().name;
    }
    // A door (or an item, with grabbable and consumable) at that viewport point, `distance` ahead.
    FakeSelectable& Marked(const std::string& name, Engine::Vector2 viewport, float distance = 2.0f,
                           bool item = false, bool needsInteractable = true, bool shownSinceStart = true) {
        // The third value is the distance ahead of the camera: the viewport centre with 2 gives
        // (0, 0, 2), and a negative value lands behind the camera.
        const Engine::Vector3 at = camera.camera->ViewportToWorldPoint({viewport.x, viewport.y, distance});
        // Created dormant, so that all components and their fields are in place before Awaken runs
        // them. On a live object the hud component would start before it knew its preview.
        Engine::SceneObject& o = world.CreateDormant(name, nullptr, world.activeScene());
        o.transform().SetPosition(at);
        auto& selectable = o.AddComponent<FakeSelectable>();
        selectable.itemName = name;
        o.AddComponent<FakeInteractable>();
        if (item) {
            o.AddComponent<FakeGrabbable>().itemName = name;
            o.AddComponent<FakeConsumable>();
        }
        auto& add = o.AddComponent<AddInteractableHUD>();
        add.itemsInteractorPreview = preview;
        add.needsInteractable = needsInteractable;
        add.displayHUDSinceStart = shownSinceStart;
        world.Awaken(o);
        return selectable;
    }
    // Works for objects made by Marked once they are awake, as the component and its hud are used
    // unchecked.
    static Game::Player::InteractableHUD& HudBody(FakeSelectable& marked) {
        return *marked.GetComponent<AddInteractableHUD>()->CreatedHud();
    }
    static HUD* Icon(FakeSelectable& marked) { return dynamic_cast<HUD*>(HudBody(marked).Hud()); }
    // An object without an icon counts as not shown, so a test that must tell the two apart has to
    // check Icon as well.
    static bool Shown(FakeSelectable& marked) { return Icon(marked) != nullptr && Icon(marked)->Visible(); }
    // Begins the day and lets the physics report what is inside the sphere.
    void Begin() {
        preview->Begin();
        Frames(2);
    }

    // Declared before `assets`, whose constructor takes it: members are built in the order of
    // their declaration.
    Engine::TypeRegistry types;
    Engine::AssetDatabase assets;
    Engine::Screen screen{800, 600, 160.0f};
    FakeCanvasRoot canvasRoot;
    FakePlayerCamera camera;
    FakePlayer player;
    HandGrabber grabber;
    Data::Settings settings;
    // Owned by the world. The test that destroys the detector's object leaves this pointer
    // dangling and must not use it again.
    Engine::SphereCollider* sphere = nullptr;
    ItemsInteractorPreview* preview = nullptr;
};

TEST_F(InteractionPreviewTest, IconsShowOnlyWellInsideTheView) {
    struct Case {
        Engine::Vector2 viewport;
        bool shown;
    };
    // The pairs enclose the limit: 0.06 from the left edge shows and 0.04 does not, and 0.94 and
    // 0.96 do the same on the right and along the second axis. The exact border value is left
    // open.
    const Case cases[] = {{{0.5f, 0.5f}, true},   {{0.06f, 0.5f}, true},  {{0.94f, 0.5f}, true},
                          {{0.04f, 0.5f}, false}, {{0.96f, 0.5f}, false}, {{0.5f, 0.04f}, false},
                          {{0.5f, 0.96f}, false}, {{0.5f, 0.94f}, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.viewport.x << ", " << c.viewport.y);
        FakeSelectable& door = Marked("Door" + std::to_string(n++), c.viewport);
        Begin();
        EXPECT_EQ(Shown(door), c.shown);
        // Stopping empties the candidates before the door goes, so the next round starts from
        // none. The destruction itself is carried out during the frame that follows.
        preview->Stop();
        world.Destroy(door.gameObject());
        Frames(1);
    }
}

TEST_F(InteractionPreviewTest, AShownIconSitsOverItsObjectFadedByNearness) {
    // Maps nearness to opacity: 0 at the edge of the range gives 0.2, and 1 at the camera gives 1.
    preview->opacityByDistance = Engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
    FakeSelectable& door = Marked("Door", {0.75f, 0.25f});
    Begin();
    ASSERT_TRUE(Shown(door));
    const Engine::Vector3 icon = Icon(door)->transform().position();
    // Viewport fractions times the screen size: 0.75 of 800 is 600 and 0.25 of 600 is 150, with
    // one pixel of tolerance.
    EXPECT_NEAR(icon.x, 0.75f * 800.0f, 1.0f) << "at its screen point on the overlay canvas";
    EXPECT_NEAR(icon.y, 0.25f * 600.0f, 1.0f);
    // Measured to the hud body, not along the view axis; a point off the centre is further away
    // than the 2 units it lies ahead.
    const float distance = glm::length(HudBody(door).transform().position());
    // Nearness is 1 minus distance over radius. At distance 1.5 of 3 it would be 0.5, and the
    // opacity 0.2 + 0.8 * 0.5 = 0.6.
    EXPECT_NEAR(Icon(door)->CanvasGroup()->alpha, 0.2f + 0.8f * (1.0f - distance / 3.0f), 1e-3f);
}

TEST_F(InteractionPreviewTest, TheDetectionVolumeIsTheOneUnderTheMovementsCharacterController) {
    preview->Begin();
    EXPECT_EQ(preview->DetectionCollider(), sphere) << "no movement: found from the player's root";

    Engine::SceneObject& capsule = Object("Capsule");
    Game::Player::Testing::FakePlayerMovement movement;
    movement.controller = &capsule.AddComponent<Engine::CharacterController>();
    auto& own = Object("InteractableHudsDetector", Engine::Vector3(0.0f), &capsule)
                    .AddComponent<Engine::SphereCollider>();
    own.isTrigger = true;
    own.radius = 5.0f;
    // With a movement present, the detector under its character controller wins over the one under
    // the body, and its radius of 5 becomes the preview distance.
    player.playerMovement = &movement;
    preview->Begin();
    EXPECT_EQ(preview->DetectionCollider(), &own);
    EXPECT_FLOAT_EQ(preview->PreviewDistance(), 5.0f);
    // The movement is a local of this test while the player belongs to the fixture, so the pointer
    // is cleared before it would dangle.
    player.playerMovement = nullptr;
}

TEST_F(InteractionPreviewTest, NearnessClampsBeyondThePreviewDistance) {
    preview->opacityByDistance = Engine::AnimationCurve::Linear(0.0f, 0.2f, 1.0f, 1.0f);
    world.DestroyImmediate(sphere->gameObject());  // no sphere: the default distance rules
    preview->defaultPreviewDistance = 1.0f;
    // Twice as far as the limit: 1 - 2 / 1 is -1, which is clamped to 0, and the curve gives 0.2
    // for that.
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
    preview->Begin();
    EXPECT_FLOAT_EQ(preview->PreviewDistance(), 1.0f);
    // Without a sphere no overlap is reported, so the test raises the entry event itself.
    HudBody(door).OnEnterInteractZone().Invoke(&HudBody(door));
    Frames(1);
    ASSERT_TRUE(Shown(door));
    EXPECT_FLOAT_EQ(Icon(door)->CanvasGroup()->alpha, 0.2f);
}

TEST_F(InteractionPreviewTest, ObjectsBehindTheCameraOrAWallAreHiddenButATriggerDoesNotHide) {
    struct Case {
        const char* name;
        Engine::Vector3 blocker;
        bool trigger;
        bool shown;
    };
    // The line of sight runs from the origin to (0, 0, 2). A box at z 1 stands across it, and the
    // one moved 2 to the side leaves it free. The trigger stands in the same place as the wall, so
    // the difference comes from the flag alone.
    for (const Case c : {Case{"wall", {0, 0, 1}, false, false}, Case{"trigger volume", {0, 0, 1}, true, true},
                         Case{"wall off the line", {2, 0, 1}, false, true}}) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject& blocker = Box("Blocker", c.blocker, kWallsLayer, {1.0f, 1.0f, 0.1f}, c.trigger);
        FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
        Begin();
        EXPECT_EQ(Shown(door), c.shown);
        preview->Stop();
        // Door and blocker both go before the next case, or an earlier wall would still hide the
        // later doors.
        world.Destroy(door.gameObject());
        world.Destroy(blocker);
        Frames(1);
    }
    // Two units behind is well within the radius of 3, so the object is a candidate all the same;
    // it is the view test that keeps its icon hidden.
    FakeSelectable& behind = Marked("Behind", {0.5f, 0.5f}, -2.0f);
    Begin();
    EXPECT_EQ(preview->CurrentInteractableHuds().size(), 1u) << "inside the sphere";
    EXPECT_FALSE(Shown(behind));
}

TEST_F(InteractionPreviewTest, OnlyWhatCanBeUsedShowsItsIcon) {
    // Made as an item, because the cases for holding and consuming need the grabbable and the
    // consumable that doors lack.
    FakeSelectable& key = Marked("Key", {0.5f, 0.5f}, 2.0f, true);
    auto* grabbable = key.GetComponent<FakeGrabbable>();
    Begin();
    ASSERT_TRUE(Shown(key));

    struct Case {
        const char* name;
        // Plain function pointers, which lambdas without captures convert to; the fixture and the
        // key are therefore handed in as arguments.
        void (*make)(InteractionPreviewTest&, FakeSelectable&);
        void (*undo)(InteractionPreviewTest&, FakeSelectable&);
    };
    const Case cases[] = {
        {"in the hand", [](InteractionPreviewTest& t, FakeSelectable& s) { t.grabber.item = s.Grabbable(); },
         [](InteractionPreviewTest& t, FakeSelectable&) { t.grabber.item = nullptr; }},
        {"player cannot move", [](InteractionPreviewTest& t, FakeSelectable&) { t.player.canMove = false; },
         [](InteractionPreviewTest& t, FakeSelectable&) { t.player.canMove = true; }},
        {"player cannot look", [](InteractionPreviewTest& t, FakeSelectable&) { t.player.canLook = false; },
         [](InteractionPreviewTest& t, FakeSelectable&) { t.player.canLook = true; }},
        {"interactable disabled",
         [](InteractionPreviewTest&, FakeSelectable& s) { s.Interactable()->SetEnabled(false); },
         [](InteractionPreviewTest&, FakeSelectable& s) { s.Interactable()->SetEnabled(true); }},
        {"hud disabled", [](InteractionPreviewTest&, FakeSelectable& s) { HudBody(s).SetEnabled(false); },
         [](InteractionPreviewTest&, FakeSelectable& s) { HudBody(s).SetEnabled(true); }},
        {"consumed", [](InteractionPreviewTest&, FakeSelectable& s) { s.Consumable()->SetConsumed(true); },
         [](InteractionPreviewTest&, FakeSelectable& s) { s.Consumable()->SetConsumed(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(*this, key);
        Frames(1);
        EXPECT_FALSE(Shown(key));
        // Undoing must bring the icon back before the next case starts. This also shows that
        // hiding is decided anew and is not final.
        c.undo(*this, key);
        Frames(1);
        EXPECT_TRUE(Shown(key)) << "shows again";
    }
    EXPECT_NE(grabbable, nullptr);
}

TEST_F(InteractionPreviewTest, AnIconThatNeedsNoInteractableShowsWhateverThePlayerDoes) {
    FakeSelectable& sign = Marked("Sign", {0.5f, 0.5f}, 2.0f, false, false);
    // The interactable is off, and the two player switches set next would each hide the key of the
    // test above. The sign ignores all three, because it was marked as not needing an
    // interactable.
    sign.GetComponent<FakeInteractable>()->enabledItem = false;
    player.canMove = false;
    player.canLook = false;
    Begin();
    EXPECT_TRUE(Shown(sign));
}

TEST_F(InteractionPreviewTest, AnIconHiddenSinceStartWaitsForItsHudToBeEnabled) {
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f}, 2.0f, false, true, false);
    Begin();
    EXPECT_FALSE(Shown(door));
    // The door is already inside the sphere, so enabling its hud is enough: the next frame shows
    // the icon without a new entry.
    HudBody(door).SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(Shown(door));
}

TEST_F(InteractionPreviewTest, WithThePreviewSettingOffNoIconChanges) {
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
    Begin();
    ASSERT_TRUE(Shown(door));
    // Switched off while the icon is up. The disabled interactable would normally hide it, but the
    // icon is left exactly as it was.
    settings.SetInteractionPreview(false);
    door.GetComponent<FakeInteractable>()->enabledItem = false;
    Frames(2);
    EXPECT_TRUE(Shown(door));
}

TEST_F(InteractionPreviewTest, LeavingTheVolumeHidesAtOnceAndEnteringTwiceAddsOnce) {
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
    Begin();
    ASSERT_TRUE(Shown(door));
    auto& body = HudBody(door);
    // A second entry for a hud that is already a candidate; the log must still hold a single add.
    body.OnEnterInteractZone().Invoke(&body);
    EXPECT_EQ(calls, (Log{"add HUDInteractableChild_Door"}));

    // Far outside the radius of 3. The hud body is a child of the door and moves along, and the
    // next frames let physics report the exit.
    door.transform().SetPosition({0.0f, 0.0f, 10.0f});
    Frames(2);
    EXPECT_EQ(calls, (Log{"add HUDInteractableChild_Door", "remove HUDInteractableChild_Door"}));
    // The hiding has to happen on removal: a hud that merely drops off the candidate list keeps
    // its icon, as the next test shows for Stop.
    EXPECT_FALSE(Shown(door));
    EXPECT_TRUE(preview->CurrentInteractableHuds().empty());
}

TEST_F(InteractionPreviewTest, StopEmptiesTheCandidatesWithoutHidingIcons) {
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
    Begin();
    preview->Stop();
    EXPECT_TRUE(preview->CurrentInteractableHuds().empty());
    EXPECT_TRUE(Shown(door));
    // Two lists are at work: one of all existing huds, which Stop leaves alone, and one of the
    // candidates, which it empties.
    EXPECT_EQ(preview->AllInteractableHuds().size(), 1u);
}

TEST_F(InteractionPreviewTest, TheEndOfTheGameDestroysEveryHudAndItsIcon) {
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
    FakeSelectable& key = Marked("Key", {0.3f, 0.5f}, 2.0f, true);
    Begin();
    // These references turn empty when their object is destroyed, so they can be tested
    // afterwards, where a raw pointer would dangle.
    Engine::Ref<Engine::SceneObject> doorIcon = &Icon(door)->gameObject();
    Engine::Ref<Engine::SceneObject> keyBody = &HudBody(key).gameObject();
    // The lists are empty as soon as this returns, while the objects are checked one frame later.
    // From here on HudBody and Icon must not be used for these two objects.
    restarter.EndGame();
    EXPECT_TRUE(preview->AllInteractableHuds().empty());
    EXPECT_TRUE(preview->CurrentInteractableHuds().empty());
    EXPECT_FALSE(preview->CanPreview());
    Frames(1);
    EXPECT_FALSE(doorIcon);
    EXPECT_FALSE(keyBody);
    EXPECT_TRUE(door.gameObject().activeSelf()) << "the marked objects stay";
}

TEST_F(InteractionPreviewTest, ARestarterThatGoesBeforeThePreviewIsNotTouchedAfterwards) {
    // Makes the restarter part of the scene, so it can be destroyed ahead of the preview; the
    // fixture's own restarter cannot go early like that.
    struct RestarterComponent final : Engine::Component, FakeRestarter {};
    auto& hub = Object("Restarter").AddComponent<RestarterComponent>();
    auto& second = Object("SecondPreview").AddComponent<ItemsInteractorPreview>();
    second.Inject(&canvasRoot, &player, &settings, &hub, &tokens);
    Frames(1);  // Start: listens for the end of the game
    // The order is the point of the test: the preview still has to clean up its subscription, but
    // the restarter it subscribed to is already gone.
    world.DestroyImmediate(hub.gameObject());
    world.DestroyImmediate(second.gameObject());
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "OnDestroy"));
}

TEST_F(InteractionPreviewTest, ADestroyedHudLeavesThePreviewAndTakesItsIconAlong) {
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
    Begin();
    Engine::Ref<Engine::SceneObject> icon = &Icon(door)->gameObject();
    // The hud body goes as a child of the door. The icon lives under the canvas, so it would stay
    // behind unless the hud removed it as well.
    world.Destroy(door.gameObject());
    Frames(2);
    EXPECT_TRUE(preview->AllInteractableHuds().empty());
    EXPECT_FALSE(icon);
}

TEST_F(InteractionPreviewTest, IconsAreMadeFromTheTemplateUnderTheIconLayerWithTheirSprite) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->name = "Hand";
    // Set before the door is marked, because the icon is created and given its sprite while the
    // door awakens.
    preview->defaultIcon = sprite;
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
    HUD* icon = Icon(door);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->transform().parent(), &canvasRoot.hudsImage->transform());
    // Preview has not begun, so the new icon exists but is still switched off.
    EXPECT_FALSE(icon->gameObject().activeSelf());
    EXPECT_EQ(icon->Icon()->sprite(), sprite);
    EXPECT_EQ(HudBody(door).gameObject().layer(), kHudLayer);
    // The two halves have different parents: the body follows the marked object, while the icon
    // belongs to the canvas layer.
    EXPECT_EQ(HudBody(door).transform().parent(), &door.transform());
}

TEST_F(InteractionPreviewTest, ANewSpriteChangesTheIconOfAnExistingHud) {
    FakeSelectable& door = Marked("Door", {0.5f, 0.5f});
    HUD* icon = Icon(door);
    auto sprite = std::make_shared<Engine::Sprite>();
    // The new sprite travels from the marking component through the hud body to its icon. Nothing
    // is created again, so the pointer held in `icon` stays valid and the preview still knows one
    // hud.
    door.GetComponent<AddInteractableHUD>()->SetSprite(sprite);
    EXPECT_EQ(Icon(door), icon) << "the same icon, not a new one";
    EXPECT_EQ(icon->Icon()->sprite(), sprite);
    EXPECT_EQ(HudBody(door).Icon(), sprite);
    EXPECT_EQ(preview->AllInteractableHuds().size(), 1u);
}

TEST_F(InteractionPreviewTest, SeveralAnchorsMakeOneHudEachAndNoListMakesOneOnTheObject) {
    Engine::SceneObject& cabinet = world.CreateDormant("Cabinet", nullptr, world.activeScene());
    Engine::SceneObject& left = Object("Left", {-1.0f, 0.0f, 2.0f}, &cabinet);
    Engine::SceneObject& right = Object("Right", {1.0f, 0.0f, 2.0f}, &cabinet);
    cabinet.AddComponent<FakeSelectable>();
    auto& multiple = cabinet.AddComponent<AddMultipleInteractableHUD>();
    multiple.itemsInteractorPreview = preview;
    // Each entry pairs an anchor with an offset. The huds keep the order of the list, so index 1
    // is the right anchor: x is 1 + 0 and y is 0 + 0.5.
    multiple.multipleHudParents = std::vector<AddMultipleInteractableHUD::ParentOffset>{
        {&left, {0.0f, 0.5f, 0.0f}}, {&right, {0.0f, 0.5f, 0.0f}}};
    world.Awaken(cabinet);
    ASSERT_EQ(multiple.InteractablesHUD().size(), 2u);
    EXPECT_NEAR(multiple.InteractablesHUD()[1]->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(multiple.InteractablesHUD()[1]->transform().position().y, 0.5f, 1e-5f);

    Engine::SceneObject& drawer = world.CreateDormant("Drawer", nullptr, world.activeScene());
    // The list is left unset here, which is not the same as empty: the drawer gets one hud on
    // itself, while the shelf below gets none.
    drawer.AddComponent<AddMultipleInteractableHUD>().itemsInteractorPreview = preview;
    world.Awaken(drawer);
    EXPECT_EQ(drawer.GetComponent<AddMultipleInteractableHUD>()->InteractablesHUD().size(), 1u);
    // Two from the cabinet and one from the drawer, all registered with the same preview although
    // it has not begun.
    EXPECT_EQ(preview->AllInteractableHuds().size(), 3u);

    Engine::SceneObject& shelf = world.CreateDormant("Shelf", nullptr, world.activeScene());
    auto& none = shelf.AddComponent<AddMultipleInteractableHUD>();
    none.itemsInteractorPreview = preview;
    none.multipleHudParents = std::vector<AddMultipleInteractableHUD::ParentOffset>{};
    world.Awaken(shelf);
    EXPECT_TRUE(none.InteractablesHUD().empty()) << "an empty list makes none";
}

}  // namespace
}  // namespace Zundrel::Testing::Items
