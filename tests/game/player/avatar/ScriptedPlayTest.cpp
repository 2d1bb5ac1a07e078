/*
 * Plays an input script against a spawned player and checks where the body ends up, how far it
 * turned and when its stance changed. The input system feeds the scripted keys to the world, a
 * driver component polls them in its update and calls the player's movement, camera and stance,
 * and the test lets frames pass in blocks laid over the script's timeline. Stance changes are read
 * back from the trace, whose events carry a frame number, so the block lengths, the expected
 * frames and the script have to change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/trace/Trace.h"
#include "tests/game/player/avatar/PlayerTestKit.h"

namespace Zundrel::Game::Player {
namespace {

using Engine::KeyCode;
using Engine::Vector3;

// Stands in for the game's input layer: keys to the player's movement, look and stance.
class KeyboardPlayerDriver final : public Engine::Component {
public:
    IPlayer* player = nullptr;

    void Update() override {
        const Engine::Input& input = Engine::Input::Of(world());
        // Opposite keys cancel: D alone gives 1, D with A gives 1 - 1 = 0, which counts as no
        // movement below.
        Data::BidimensionalInput move{
            (input.GetKey(KeyCode::D) ? 1.0f : 0.0f) - (input.GetKey(KeyCode::A) ? 1.0f : 0.0f),
            (input.GetKey(KeyCode::W) ? 1.0f : 0.0f) - (input.GetKey(KeyCode::S) ? 1.0f : 0.0f)};
        if (move.horizontal != 0.0f || move.vertical != 0.0f) {
            player->PlayerMovement()->Move(move);
            moving_ = true;
        } else if (moving_) {
            // Runs once, on the first idle frame after a moving one; without the flag it would be
            // called on each idle frame.
            player->PlayerMovement()->StopMovement();
            moving_ = false;
        }
        const float look = (input.GetKey(KeyCode::RightArrow) ? 1.0f : 0.0f) -
                           (input.GetKey(KeyCode::LeftArrow) ? 1.0f : 0.0f);
        if (look != 0.0f) {
            player->PlayerCamera()->MoveCamera({look, 0.0f});
        }
        // Stance changes use GetKeyDown, not GetKey as above, so that a held key starts one change
        // instead of a new one each frame.
        if (input.GetKeyDown(KeyCode::C)) {
            player->BendDown({}).Forget();
        }
        if (input.GetKeyDown(KeyCode::Space) && player->CanStandup()) {
            player->StandUp({}).Forget();
        }
    }

private:
    bool moving_ = false;
};

class ScriptedPlayTest : public Testing::PlayerWorld {
protected:
    ScriptedPlayTest() {
        // The trace clock is set through a static call and outlives the fixture, so the destructor
        // clears it before the base class takes the world and its clock away.
        Engine::Trace::SetClock(&world.clock);
        settings.SetSensivityValue(90.0f);
    }
    ~ScriptedPlayTest() override { Engine::Trace::SetClock(nullptr); }

    Engine::TraceCapture trace;
};

TEST_F(ScriptedPlayTest, AnInputScriptWalksLooksCrouchesAndStandsThePlayerThroughTheRoom) {
    Engine::InputSystem inputSystem(
        world,
        Engine::InputScript::Load(
            (Testing::SourceDir() / "tests/data/game/player/scripts/WalkLookCrouchStand.input").string()));
    inputSystem.Install(loop);
    Engine::Scene& room = LoadLevel("levels/Room.scene.json");
    Player& player = SpawnTemplate(room);
    world.CreateObject("Driver", nullptr, &room).AddComponent<KeyboardPlayerDriver>().player = &player;
    player.Spawn(world.FindObjectByName("SpawnOpen")->transform(), true, {}).Forget();
    // Counted from here the blocks end at frames 15, 100, 140, 160, 230 and 270, so each check
    // falls after the action it measures has finished.
    Frames(15);
    player.SetCanMove(true);
    player.SetCanLook(true);
    player.Restart();
    Engine::Transform& body = player.playerMovementWalk->characterController->transform();
    const Vector3 start = body.position();

    Frames(85);  // the walk (frames 20 to 80)
    EXPECT_NEAR(body.position().z - start.z, 4.0f, 0.2f) << "a second at 4 units per second";
    Frames(40);  // the turn (frames 90 to 120): half a second at 90 degrees per second
    EXPECT_NEAR(body.eulerAngles().y, 45.0f, 2.0f);
    Frames(20);  // crouch at frame 130
    EXPECT_FALSE(player.IsStanding());
    const Vector3 beforeCrawl = body.position();
    Frames(70);  // the crawl (frames 160 to 220)
    const Vector3 crawl = body.position() - beforeCrawl;
    // The body now faces 45 degrees, so the crawl splits over x and z (about 1.06 each) and only
    // the length in the plane gives 1.5.
    EXPECT_NEAR(std::sqrt(crawl.x * crawl.x + crawl.z * crawl.z), 1.5f, 0.1f) << "a second at 1.5";
    Frames(40);  // stand at frame 240
    EXPECT_TRUE(player.IsStanding());

    std::vector<std::string> postures;
    for (const auto& e : trace.OfKind("player")) {
        postures.push_back(e["name"].get<std::string>() + "@" + std::to_string(e["frame"].get<int64_t>()));
    }
    EXPECT_EQ(postures, (std::vector<std::string>{"StandUp@1", "BendDown@130", "StandUp@240"}));
    // The loop still refers to this local object, so it has to be taken out before the test
    // returns.
    loop.Remove(inputSystem);
}

}  // namespace
}  // namespace Zundrel::Game::Player
