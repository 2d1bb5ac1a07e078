/*
 * Checks how look input and angle limits become a desired rotation, and how the body and the
 * camera then follow it. MoveCamera and SetDesiredRotation change the desired yaw and pitch at
 * once, so tests read those straight back, while the transforms are read after frames have run.
 * Limits clamp the desired angles and can be swapped for those of a constrained view and back.
 * Further tests cover background and far plane, the stun pose and the shake. The shared fixture
 * spawns a player in the room and allows looking, without which look input is dropped.
 */
#include "game/player/camera/PlayerCamera.h"

#include <gtest/gtest.h>

#include "tests/game/player/avatar/PlayerTestKit.h"

namespace Zundrel::Game::Player {
namespace {

using Engine::Vector2;
using Engine::Vector3;
using Testing::PlayerWorld;

// The template's camera on a spawned player that may look around.
class PlayerCameraTest : public PlayerWorld {
protected:
    PlayerCameraTest()
        : room(LoadLevel("levels/Room.scene.json")),
          player(SpawnTemplate(room)),
          camera(*player.playerCamera),
          movement(*camera.playerCameraMovement),
          walkLimits(*movement.walkCameraParams) {
        Frames(1);
        player.Spawn(world.FindObjectByName("Spawn")->transform(), true, {}).Forget();
        Seconds(0.2);
        player.SetCanLook(true);
    }
    // Yaw is in x and pitch in y, in degrees, whereas GetCameraRotation() returns Euler angles
    // with pitch in x and yaw in y.
    Vector2 Desired() const { return movement.DesiredRotation(); }
    // Reads the character controller's transform, so it shows the body's turn apart from the
    // camera's.
    float BodyYaw() { return player.playerMovementWalk->characterController->transform().eulerAngles().y; }

    // Members are initialised in this order and each reference is bound through an earlier one, so
    // moving a declaration would bind a reference through one not yet set.
    Engine::Scene& room;
    Player& player;
    PlayerCamera& camera;
    PlayerCameraMovement& movement;
    CameraParameters& walkLimits;
};

TEST_F(PlayerCameraTest, LookInputTurnsBySensitivityAndFrameTimeAndInvertsTheVerticalWhenAsked) {
    struct Case {
        float sensitivity;
        bool invert;
        Data::BidimensionalInput input;
        Vector2 change;  // yaw, pitch, in units of sensitivity × frame time
    };
    const Case cases[] = {
        {90.0f, false, {1.0f, 0.0f}, {1.0f, 0.0f}},   // right turns right
        {90.0f, false, {0.0f, 1.0f}, {0.0f, -1.0f}},  // up looks up
        {90.0f, true, {0.0f, 1.0f}, {0.0f, 1.0f}},    // inverted
        {0.0f, false, {1.0f, 1.0f}, {0.0f, 0.0f}},    // no sensitivity, no turn
    };
    for (const Case& c : cases) {
        settings.SetSensivityValue(c.sensitivity);
        settings.SetInvertY(c.invert);
        // Starting each case from zero makes the desired rotation equal to the change. With
        // sensitivity 90 and a frame of 1/60 s the unit is 1.5, so full input to the right gives a
        // yaw of 1.5.
        movement.SetDesiredRotation({0.0f, 0.0f});
        camera.MoveCamera(c.input);
        const float unit = c.sensitivity * world.clock.deltaTime;
        EXPECT_NEAR(Desired().x, c.change.x * unit, 1e-4f) << c.sensitivity << " " << c.invert;
        EXPECT_NEAR(Desired().y, c.change.y * unit, 1e-4f) << c.sensitivity << " " << c.invert;
    }
}

TEST_F(PlayerCameraTest, ThePitchStopsAtTheWalkingLimit) {
    walkLimits.minY = -60.0f;
    walkLimits.maxY = 60.0f;
    settings.SetSensivityValue(200.0f);
    // At 200 degrees a second, 120 frames of 1/60 s ask for about 400 degrees upwards, so only the
    // limit can leave the pitch at -60.
    for (int i = 0; i < 120; ++i) {
        camera.MoveCamera({0.0f, 1.0f});
        Frames(1);
    }
    EXPECT_FLOAT_EQ(Desired().y, -60.0f);
    // Euler angles read back from the transform run from 0 to 360, so a pitch of -60 shows as 360
    // - 60 = 300. The tolerance is wide because the camera eases towards its goal.
    EXPECT_NEAR(camera.GetCameraRotation().x, 300.0f, 0.5f) << "the camera got there too";
}

TEST_F(PlayerCameraTest, ADesiredPitchAbove180IsStoredAsANegativeAngle) {
    movement.SetDesiredRotation({370.0f, 350.0f});
    EXPECT_FLOAT_EQ(Desired().x, 370.0f) << "the yaw is never wrapped";
    // 350 becomes 350 - 360 = -10, which can be compared with limits such as -60 to 60.
    EXPECT_FLOAT_EQ(Desired().y, -10.0f);
}

TEST_F(PlayerCameraTest, TheBodyTakesTheYawAtOnceWhileTheCameraFollowsSmoothly) {
    movement.SetDesiredRotation({90.0f, 0.0f});
    Frames(1);
    EXPECT_NEAR(BodyYaw(), 90.0f, 1e-3f);
    const float cameraYaw = camera.GetCameraRotation().y;
    // After one frame the camera must have left 0 but not yet be near 90, which rules out both a
    // stuck camera and one that snaps.
    EXPECT_GT(cameraYaw, 10.0f);
    EXPECT_LT(cameraYaw, 80.0f);
    Seconds(1.0);
    EXPECT_NEAR(camera.GetCameraRotation().y, 90.0f, 0.01f);
}

TEST_F(PlayerCameraTest, LookInputWhileLookingIsBlockedIsDropped) {
    // Gives the camera time to settle, so that movement left over from the setup is not taken for
    // a reaction to the input.
    Seconds(0.2);
    player.SetCanLook(false);
    const Vector3 before = camera.GetCameraRotation();
    settings.SetSensivityValue(90.0f);
    camera.MoveCamera({1.0f, 1.0f});
    // Writing the current value back must not turn anything either while looking is blocked.
    movement.SetDesiredRotation(movement.DesiredRotation());
    Seconds(0.5);
    EXPECT_EQ(Desired(), Vector2(0.0f, 0.0f));
    EXPECT_TRUE(Engine::Math::Approximately(camera.GetCameraRotation(), before, 1e-4f));
    EXPECT_NEAR(BodyYaw(), 0.0f, 1e-4f);
}

TEST_F(PlayerCameraTest, AConstrainedViewCentresTheLookAndLeavingItKeepsTheDirection) {
    Engine::SceneObject& viewpoint = world.CreateObject("Keyhole", nullptr, &room);
    CameraParameters& keyhole = viewpoint.AddComponent<CameraParameters>();
    keyhole.settings = &settings;
    keyhole.limitX = true;
    keyhole.minX = 10.0f;
    keyhole.maxX = 50.0f;
    keyhole.limitY = true;
    keyhole.minY = -20.0f;
    keyhole.maxY = 0.0f;
    movement.SetCameraLimits(&keyhole);
    // Entering the view puts the look in the middle of each range: (10 + 50) / 2 = 30 and (-20 +
    // 0) / 2 = -10.
    EXPECT_EQ(Desired(), Vector2(30.0f, -10.0f));
    settings.SetSensivityValue(1000.0f);
    // No frame runs in this loop, so the clamp has to happen inside MoveCamera. At 1/60 s a call
    // adds about 16.7 degrees, and the second one already passes 50.
    for (int i = 0; i < 30; ++i) {
        camera.MoveCamera({1.0f, 0.0f});
    }
    EXPECT_FLOAT_EQ(Desired().x, 50.0f);

    // Null means back to the walking limits, not no limits at all. The desired rotation is kept
    // instead of being centred as on entry.
    movement.SetCameraLimits(nullptr);
    EXPECT_EQ(Desired(), Vector2(50.0f, -10.0f)) << "the view stays where it was";
    EXPECT_EQ(movement.CurrentLimits(), &walkLimits);
    camera.MoveCamera({1.0f, 0.0f});
    EXPECT_GT(Desired().x, 50.0f) << "the walking limits leave the yaw free";
}

TEST_F(PlayerCameraTest, DarkerRenderingShowsASolidBackgroundAndTheShorterFarPlane) {
    Engine::Camera& view = *camera.cam;
    settings.SetDarker(true);
    // StartCamera is called again after each change of the setting, before the view is read.
    camera.StartCamera();
    EXPECT_EQ(view.clearFlags, Engine::Camera::ClearFlags::SolidColor);
    EXPECT_EQ(view.backgroundColor, (Engine::Color{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(view.farClipPlane, camera.darkerFarClipPlane);

    settings.SetDarker(false);
    // The default plane counts only with darker rendering off; with it on, the camera's own darker
    // plane is used.
    camera.SetDefaultFarClipPlane(45.0f);
    camera.StartCamera();
    EXPECT_EQ(view.clearFlags, Engine::Camera::ClearFlags::Skybox);
    EXPECT_FLOAT_EQ(view.farClipPlane, 45.0f);
    // Changes the plane in use directly, with no further StartCamera.
    camera.SetCameraFarClipPlane(30.0f);
    EXPECT_FLOAT_EQ(camera.CameraFarClipPlane(), 30.0f);

    camera.SetRenderItems(false);
    EXPECT_FALSE(camera.itemsCamera->enabled());
}

TEST_F(PlayerCameraTest, TheStunPoseFreesTheCameraAndPutsItAtThePoseOfTheStance) {
    camera.SetStunedTransform(true);
    // Nothing has made the player bend down, so the standing pose is the one expected.
    const Engine::Transform& pose = camera.stunedTransformStandUp->transform();
    EXPECT_TRUE(Engine::Math::Approximately(camera.Transform().position(), pose.position(), 1e-4f));
    EXPECT_NEAR(camera.GetCameraRotation().x, pose.eulerAngles().x, 1e-3f);
}

TEST_F(PlayerCameraTest, AShakeMovesTheCameraForHalfASecond) {
    // The resting position must be taken from a settled camera, as the last check compares against
    // it.
    Seconds(0.5);
    const Vector3 rest = camera.Transform().localPosition();
    camera.ShakeCameraStrong();
    Frames(3);
    EXPECT_FALSE(Engine::Math::Approximately(camera.Transform().localPosition(), rest, 1e-4f));
    // Together with the three frames above this goes past the half second, so the shake has ended
    // and the camera must be back at rest.
    Seconds(0.6);
    EXPECT_TRUE(Engine::Math::Approximately(camera.Transform().localPosition(), rest, 1e-3f));
}

}  // namespace
}  // namespace Zundrel::Game::Player
