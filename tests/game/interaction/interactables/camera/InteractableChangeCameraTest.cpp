/*
 * Drives a telescope interactable through whole uses against fakes, from Interact to the view's
 * Leave. Interact stays pending while the player looks and completes inside the Leave call, so the
 * tests check the camera once in between and once after. The view, the rig, the reaction and the
 * OnInteract handler all write to one shared list of lines, which lets a single comparison prove
 * both what happened and in which order. The fixture joins the fakes before each test, and flags
 * on the telescope have to be set between creating it and calling Interact.
 */
#include "game/interaction/interactables/camera/InteractableChangeCamera.h"

#include <gtest/gtest.h>

#include "engine/ui/Camera.h"
#include "game/input/interface/ITelescopeInputView.h"
#include "game/world/interface/FollowTransformSmooth.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/input/FakePlayer.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/ui/framework/Fakes.h"

namespace Zundrel::Game::Interaction {
namespace {

using Testing::Lines;

// The telescope controls: Leave raises OnLeave; shows and hides are noted with their tokens.
class TelescopeView final : public Views::View, public virtual Views::Input::ITelescopeInputView {
public:
    // Show and Hide dereference this without a check, so it has to be set before the first
    // interaction; the fixture's constructor does that.
    Lines* lines = nullptr;
    // Kept so that a test can tell whether the caller's own token was passed on to Hide.
    Engine::CancellationToken hideToken;

    using View::Hide;
    using View::Show;
    // Completes at once, so Interact gets as far as waiting for Leave within the call itself and
    // tests can check the state right after it, with no frames run.
    Engine::Task<> Show(Engine::CancellationToken) override {
        lines->push_back("telescope shown");
        return Engine::CompletedTask();
    }
    // Also completes at once, which is why the interaction is already finished when Leave returns.
    Engine::Task<> Hide(Engine::CancellationToken token) override {
        hideToken = token;
        lines->push_back("telescope hidden");
        return Engine::CompletedTask();
    }
    void Leave() override { onLeave_.Invoke(); }
    Engine::Event<>& OnLeave() override { return onLeave_; }
    // Shows whether a finished use has unsubscribed: the count has to be back at 0 after leaving.
    size_t Listeners() const { return onLeave_.Count(); }

private:
    Engine::Event<> onLeave_;
};

// Only its address matters, as tests compare it with the limits the rig was given. It is a
// component because the telescope receives a scene object and has to find the limits on it.
class LookLimits final : public Engine::Component, public Player::ICameraParameters {
public:
    Engine::Vector2 DoOrbit(Engine::Vector2 desiredRot, Engine::Vector2) override { return desiredRot; }
    Engine::Vector2 CentreView() const override { return {}; }
};

// Every attach or follow call does nothing and completes at once; only detaching is counted, since
// that is what leaving the telescope must cause exactly once.
class Follower final : public Environment::FollowTransformSmooth {
public:
    int disattached = 0;
    Engine::Task<> AttachToTransform(Engine::Transform&, Engine::Vector3, float,
                                     Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> AttachToTransformAndCopy(Engine::Transform&, Engine::Vector3, float,
                                            Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> SetTransformToFollow(Engine::Transform&, Engine::Vector3, float,
                                        Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    void Disattach() override { ++disattached; }
    void JumpToTarget() override {}
    void SetTransformToFollowPosition(Engine::Vector3) override {}
};

// The camera rig: it notes the limits it is given and where it is told to move.
class Rig final : public Player::IPlayerCameraMovement {
public:
    Lines* lines = nullptr;
    Follower* follower = nullptr;
    // Null stands for the walking limits here. It is also the starting value, so null alone does
    // not prove a reset; limitChanges tells the two apart.
    Player::ICameraParameters* limits = nullptr;
    // Counts calls with null too, so one full use gives 2: the limits set on entry and cleared on
    // leaving.
    int limitChanges = 0;

    void SetDesiredRotation(Engine::Vector2) override {}
    Engine::Vector2 DesiredRotation() const override { return {}; }
    void ForceRotation() override {}
    void StartSmoothCamera() override {}
    Environment::FollowRagdoll* FollowRagdoll() const override { return nullptr; }
    Environment::LookAtTransform* LookAt() const override { return nullptr; }
    Environment::FollowTransformSmooth* FollowSmooth() const override { return follower; }
    void LookAtTarget(Engine::Transform&) override {}
    Engine::Task<> AttachToTransform(Engine::Transform&, Engine::Vector3, float,
                                     Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> AttachToTransformAndCopy(Engine::Transform&, Engine::Vector3, float,
                                            Engine::CancellationToken) override {
        return Engine::CompletedTask();
    }
    Engine::Task<> SetTransformToFollow(Engine::Transform& t, Engine::Vector3 offset, float seconds,
                                        Engine::CancellationToken) override {
        // std::to_string prints six decimals, so 0.15 becomes "0.150000" and its first four
        // characters "0.15". A time of ten seconds or more would keep only one decimal. The offset
        // is mentioned only when it is not zero, so an expected line without the suffix also
        // asserts a zero offset.
        lines->push_back("camera to " + t.Owner().name + " in " + std::to_string(seconds).substr(0, 4) +
                         (offset == Engine::Vector3{0.0f} ? "" : " with an offset"));
        return Engine::CompletedTask();
    }
    void UpdateMovement() override {}
    void DoOrbit(Engine::Vector2) override {}
    void SetCameraLimits(Player::ICameraParameters* value) override {
        limits = value;
        ++limitChanges;
    }
};

class Eye final : public Player::Testing::FakePlayerCamera {
public:
    int restores = 0;
    // Counted as well as applied, so a test can tell that the plane came back through this call
    // and was not simply written over with the same number.
    void RestoreFarClipPlane() override {
        ++restores;
        farClipPlane = 35.0f;  // what the darker setting gives
    }
};

class InteractableChangeCameraTest : public ::testing::Test, protected Testing::InteractionWorld {
protected:
    InteractableChangeCameraTest() {
        view = &Object("Telescope view").AddComponent<TelescopeView>();
        view->lines = &lines;
        // The telescope gets its view from this list; a test that empties it before interacting
        // gets the case without a view.
        inputs.views = {view};
        engineCamera = &Object("Camera").AddComponent<Engine::Camera>();
        // 75 differs from both the 20 expected while looking and the 60 expected afterwards, so an
        // untouched, a zoomed and a restored camera cannot be confused.
        engineCamera->fieldOfView = 75.0f;
        eye.camera = engineCamera;
        eye.cameraMovement = &rig;
        eye.farClipPlane = 35.0f;
        eye.defaultFarClipPlane = 400.0f;
        rig.lines = &lines;
        rig.follower = &Object("Follower").AddComponent<Follower>();
        player.playerCamera = &eye;
        player.itemsGrabber = &grabber;
        limits = &Object("Limits").AddComponent<LookLimits>();
    }

    // Makes a new telescope on each call, so flags set in one pass of a loop do not reach the
    // next, while the view, rig and camera stay shared. The reaction and the OnInteract handler
    // are attached so that a test would see their lines if a use ran them. Camera position, item
    // and fog flags keep their defaults until a test sets them.
    InteractableChangeCamera& Telescope() {
        Engine::SceneObject& object = Object("Telescope");
        auto& telescope = object.AddComponent<InteractableChangeCamera>();
        telescope.gameInputControllerManager = &inputs;
        telescope.player = &player;
        telescope.settings = &settings;
        telescope.camLimits = &limits->gameObject();
        Reaction(object, "reaction");
        telescope.OnInteract().Add([this] { lines.push_back("interact"); });
        return telescope;
    }

    Input::Testing::FakeGameInputControllerManager inputs;
    Zundrel::Testing::FakeSettings settings;
    Player::Testing::FakePlayer player;
    Zundrel::Testing::FakeGrabber grabber;
    Zundrel::Testing::FakeGrabbable item;
    Eye eye;
    Rig rig;
    TelescopeView* view = nullptr;
    Engine::Camera* engineCamera = nullptr;
    LookLimits* limits = nullptr;
};

TEST_F(InteractableChangeCameraTest, LookingThroughLastsUntilLeaveAndThenRestoresTheWalkingCamera) {
    InteractableChangeCamera& telescope = Telescope();
    telescope.changeCameraPosition = true;
    telescope.cameraPosition = &Object("Eyepiece");
    // Something has to be in hand, or the drop count below would stay at 0.
    grabber.current = &item;
    Engine::CancellationTokenSource caller;

    Engine::Task<bool> interaction = telescope.Interact(caller.Token());
    EXPECT_FALSE(interaction.IsCompleted()) << "the interaction lasts while the player looks";
    EXPECT_EQ(rig.limits, limits);
    EXPECT_FLOAT_EQ(engineCamera->fieldOfView, 20.0f);
    EXPECT_FLOAT_EQ(eye.farClipPlane, 400.0f) << "as far as the camera's default allows";
    EXPECT_EQ(grabber.dropItems, 1);
    // The exact order is asserted: the camera is sent off before the view is shown.
    EXPECT_EQ(lines, (Lines{"camera to Eyepiece in 0.15", "telescope shown"}));
    // Time alone must not end the use; only Leave does.
    Seconds(2.0);
    EXPECT_FALSE(interaction.IsCompleted());

    lines.clear();
    view->Leave();
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result());
    EXPECT_EQ(lines, (Lines{"telescope hidden"})) << "no OnInteract and no reactions";
    EXPECT_EQ(view->hideToken, caller.Token());
    EXPECT_EQ(rig.limits, nullptr) << "back to the walking limits";
    EXPECT_EQ(rig.follower->disattached, 1);
    EXPECT_FLOAT_EQ(engineCamera->fieldOfView, 60.0f) << "60 whatever it was before";
    EXPECT_EQ(eye.restores, 1);
    EXPECT_FLOAT_EQ(eye.farClipPlane, 35.0f);
    EXPECT_EQ(view->Listeners(), 0u);
    EXPECT_TRUE(telescope.Enabled()) << "it never disables itself";

    // The count is already 2, from entry and exit. A handler still subscribed would clear the
    // limits again and make it 3.
    view->Leave();
    EXPECT_EQ(rig.limitChanges, 2) << "a later leave reaches no finished use";
}

// The result is true although nothing was done, so each effect of a normal use is checked for its
// absence: the field of view stays at 75, the limits are never set and the held item is not
// dropped.
TEST_F(InteractableChangeCameraTest, WithoutATelescopeViewTheInteractionCountsAndChangesNothing) {
    inputs.views.clear();
    InteractableChangeCamera& telescope = Telescope();
    grabber.current = &item;
    Engine::Task<bool> interaction = telescope.Interact({});
    ASSERT_TRUE(interaction.IsCompletedSuccessfully());
    EXPECT_TRUE(interaction.Result());
    EXPECT_FLOAT_EQ(engineCamera->fieldOfView, 75.0f);
    EXPECT_EQ(rig.limitChanges, 0);
    EXPECT_EQ(grabber.dropItems, 0);
    EXPECT_TRUE(lines.empty());
}

TEST_F(InteractableChangeCameraTest, EmptyHandsOpenTheViewAtOnceAndDropItemOffKeepsTheItem) {
    for (const bool carrying : {false, true}) {
        SCOPED_TRACE(carrying ? "carrying, dropItem off" : "empty hands");
        lines.clear();
        // The grabber and the lines belong to the fixture and outlive a pass, so both are reset
        // here.
        grabber.dropItems = 0;
        grabber.current = carrying ? &item : nullptr;
        InteractableChangeCamera& telescope = Telescope();
        // Each pass leaves out one of the two things a drop needs. With empty hands dropItem is on
        // but nothing is held; when carrying, an item is held but dropItem is off. Neither may
        // drop or delay the view.
        telescope.dropItem = !carrying;
        Engine::Task<bool> interaction = telescope.Interact({});
        EXPECT_EQ(lines, (Lines{"telescope shown"})) << "no camera move unless asked";
        EXPECT_EQ(grabber.dropItems, 0);
        // Ends this use before the next pass; otherwise the earlier telescope would still be
        // listening to the shared view.
        view->Leave();
        EXPECT_TRUE(interaction.IsCompletedSuccessfully());
    }
}

TEST_F(InteractableChangeCameraTest, TheFogGoesOnlyWithRemoveFogAndTheDarkerSetting) {
    struct Case {
        bool removeFog;
        bool darker;
        bool fogInside;
        bool fogAfter;
    };
    // The fog starts off where it must stay untouched, so a stray switch-on shows.
    const Case cases[] = {
        {true, true, false, true},
        {true, false, false, false},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("removeFog ") + (c.removeFog ? "on" : "off") + ", darker " +
                     (c.darker ? "on" : "off"));
        settings.darker = c.darker;
        // Only the first row gives true, so there the fog starts on, goes off inside and comes
        // back after Leave. In the other rows it starts off and has to stay off throughout.
        world.settings.fog = c.removeFog && c.darker;
        InteractableChangeCamera& telescope = Telescope();
        telescope.removeFog = c.removeFog;
        Engine::Task<bool> interaction = telescope.Interact({});
        EXPECT_EQ(world.settings.fog, c.fogInside);
        view->Leave();
        ASSERT_TRUE(interaction.IsCompletedSuccessfully());
        EXPECT_EQ(world.settings.fog, c.fogAfter);
    }
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
