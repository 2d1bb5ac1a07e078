/*
 * Checks when a held metal detector sounds and where its needle points. The fixture wires a
 * detector to fake services, places one coin on the x axis and runs a frame before each test body.
 * A test then announces the coin through the preview's event, sets the camera's pitch and the
 * coin's distance, raises the item's grab event and runs frames. The outcome is read from the
 * detecting flag, the needle's yaw and the recorded sound calls.
 */
#include "game/interaction/containers/MetalDetector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/player/interface/IInteractableHUD.h"
#include "game/player/interface/IItemsInteractorPreview.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/player/FakePlayerCamera.h"
#include "tests/game/player/items/ItemsFakes.h"
#include "tests/ui/framework/helpers/HandFakes.h"

namespace Zundrel::Game::Interaction {
namespace {

// The preview's range as a test drives it: raise its events by hand.
class FakePreview final : public Player::IItemsInteractorPreview {
public:
    // Both lists are the same vector, which nothing fills, so a test makes metal known through the
    // two events alone.
    const std::vector<Player::IInteractableHUD*>& AllInteractableHuds() const override { return huds_; }
    const std::vector<Player::IInteractableHUD*>& CurrentInteractableHuds() const override { return huds_; }
    void AddNewInteractable(Player::IInteractableHUD*, std::shared_ptr<const Engine::Sprite>) override {}
    void RemoveInteractable(Player::IInteractableHUD*) override {}
    Engine::Event<Player::IInteractableHUD*>& OnAddInteractable() override { return onAdd; }
    Engine::Event<Player::IInteractableHUD*>& OnRemoveInteractable() override { return onRemove; }
    float PreviewDistance() const override { return 5.0f; }
    void SetPreviewDistance(float) override {}
    void Begin() override {}
    void Stop() override {}

    Engine::Event<Player::IInteractableHUD*> onAdd, onRemove;

private:
    std::vector<Player::IInteractableHUD*> huds_;
};

// A preview entry that marks a selectable.
class FakeHud final : public Player::IInteractableHUD {
public:
    explicit FakeHud(ISelectable* s) : selectable_(s) {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
    bool NeedsInteractable() const override { return false; }
    void SetNeedsInteractable(bool) override {}
    std::shared_ptr<const Engine::Sprite> Icon() const override { return nullptr; }
    // Dereferences the selectable, so a hud needs a non-null one. The hud does not own it.
    Engine::Transform& Transform() const override { return selectable_->Transform(); }
    Engine::Collider* Collider() const override { return nullptr; }
    Player::IHUD* Hud() const override { return nullptr; }
    ISelectable* Selectable() const override { return selectable_; }
    Engine::Event<IInteractableHUD*>& OnEnterInteractZone() override { return enter_; }
    Engine::Event<IInteractableHUD*>& OnExitInteractZone() override { return exit_; }
    void SetHUD(Player::IHUD*) override {}

private:
    ISelectable* selectable_;
    Engine::Event<IInteractableHUD*> enter_, exit_;
};

// The services the detector is given; they outlive the level.
struct DetectorServices {
    // As a base listed before InteractionWorld, this struct is built before the world and
    // destroyed after it, so the raw pointers given to Inject stay valid while the world is torn
    // down.
    Utils::Testing::FakeTimeAdapter time;
    Player::Testing::FakePlayerCamera camera;
    Player::Testing::FakePlayer player;
    FakePreview preview;
};

// A detector of 10 units' reach whose head is at the origin, and a buried coin.
class MetalDetectorTest : public ::testing::Test,
                          protected DetectorServices,
                          protected Testing::InteractionWorld {
protected:
    MetalDetectorTest() {
        camera.cameraTransform = &Object("Camera").transform();
        player.playerCamera = &camera;
        // Created dormant so that its components, fields and services are in place by the time
        // Awaken wakes it.
        Engine::SceneObject& item = world.CreateDormant("Detector", nullptr, scene);
        grabbable = &item.AddComponent<Zundrel::Testing::FakeItem>();
        detector = &item.AddComponent<MetalDetector>();
        detector->detectMetalsPosition = &Object("Head", &item);
        detector->detectorBar = &Object("Needle", &item);
        detector->detectMaxDistance = 10.0f;
        detector->Inject(&preview, &player, &audio, &time);
        world.Awaken(item);

        Engine::SceneObject& coin = world.CreateDormant("Coin", nullptr, scene);
        coin.AddComponent<Zundrel::Testing::Items::FakeSelectable>();
        coinInteractable = &coin.AddComponent<Zundrel::Testing::Items::FakeInteractable>();
        coin.AddComponent<MetalDetectable>();
        world.Awaken(coin);
        coinHud = std::make_unique<FakeHud>(coin.GetComponent<ISelectable>());
        Frames(1);
    }
    void LookDown(float pitch) { camera.cameraTransform->SetLocalEulerAngles({pitch, 0.0f, 0.0f}); }
    // With the head at the origin, x alone is the distance.
    void CoinAt(float distance) {
        world.FindObjectByName("Coin")->transform().SetPosition({distance, 0.0f, 0.0f});
    }
    // Folds yaws above 180 into negative ones, so 270 reads as -90 while 37.8 stays as it is.
    float Needle() const {
        const float y = world.FindObjectByName("Needle")->transform().localEulerAngles().y;
        return y > 180.0f ? y - 360.0f : y;
    }
    // Counts calls for the detecting sound alone, so other recorded sounds cannot change the
    // totals.
    int Count(const std::string& method) const {
        return static_cast<int>(std::count_if(audio.calls.begin(), audio.calls.end(), [&](const auto& call) {
            return call.method == method && call.sound == "MetalDetectorDetecting";
        }));
    }

    Zundrel::Testing::FakeItem* grabbable = nullptr;
    MetalDetector* detector = nullptr;
    Zundrel::Testing::Items::FakeInteractable* coinInteractable = nullptr;
    // Kept as a member because the preview's events pass its raw pointer, which has to stay valid
    // while the detector may hold it.
    std::unique_ptr<FakeHud> coinHud;
};

// The rows run in order on one detector that stays held, so each row after the first also shows
// that the flag left on by "close, looking down" is cleared.
TEST_F(MetalDetectorTest, WhileHeldTheSoundAndTheNeedleFollowTheNearestMetalOnlyWhenLookingDown) {
    struct Case {
        const char* name;
        float pitch;
        float distance;
        bool coinEnabled;
        bool detecting;
        float needle;
    };
    // The expected needle is 90 - 180 * distance / reach: 2.9 of 10 gives 90 - 52.2 = 37.8, and
    // 3.0 gives 36. Beyond the reach it stays at -90, which is also its rest angle when the pitch
    // is too small or the coin is disabled. The sound has a shorter limit than the needle: at 3.0
    // it is off although the needle still points.
    const Case cases[] = {
        {"close, looking down", 50.0f, 2.9f, true, true, 37.8f},
        {"at the sound's limit", 50.0f, 3.0f, true, false, 36.0f},
        {"beyond the reach", 50.0f, 11.0f, true, false, -90.0f},
        {"looking level", 40.0f, 1.0f, true, false, -90.0f},
        {"already dug up", 50.0f, 1.0f, false, false, -90.0f},
    };
    // Announced once and never removed, so the coin stays a candidate in every row and a needle at
    // -90 comes from the pitch, the distance or the disabled coin.
    preview.onAdd.Invoke(coinHud.get());
    grabbable->onGrab.Invoke();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LookDown(c.pitch);
        CoinAt(c.distance);
        coinInteractable->enabledItem = c.coinEnabled;
        Frames(2);
        EXPECT_EQ(detector->turnedOnDetecting, c.detecting);
        EXPECT_NEAR(Needle(), c.needle, 0.05f);
    }
}

TEST_F(MetalDetectorTest, TheSoundStartsOnceWhileDetectingAndTheDropEndsTheLoop) {
    preview.onAdd.Invoke(coinHud.get());
    LookDown(60.0f);
    CoinAt(1.0f);
    grabbable->onGrab.Invoke();
    Frames(5);
    // Five frames of detecting give one start, so the sound is not restarted each frame.
    EXPECT_EQ(Count("PlaySound"), 1);

    grabbable->onDrop.Invoke();
    // At least one, because the test leaves room for repeated stop calls.
    EXPECT_GE(Count("StopSound"), 1);
    const float needle = Needle();
    // A needle still being driven would go from 72 at 1 unit to -72 at 9 units, so an unchanged
    // angle shows that the drop ended the updates.
    CoinAt(9.0f);
    Frames(5);
    EXPECT_EQ(Needle(), needle);
    EXPECT_EQ(Count("PlaySound"), 1);
}

TEST_F(MetalDetectorTest, MetalThatLeftThePreviewsRangeIsNoCandidate) {
    preview.onAdd.Invoke(coinHud.get());
    EXPECT_EQ(detector->CurrentMetalDetectables().size(), 1u);
    preview.onRemove.Invoke(coinHud.get());
    EXPECT_TRUE(detector->CurrentMetalDetectables().empty());

    // At 1 unit and this pitch a known coin would set the flag and turn the needle to 72, so the
    // rest angle below can only come from the coin's removal.
    LookDown(60.0f);
    CoinAt(1.0f);
    grabbable->onGrab.Invoke();
    Frames(2);
    EXPECT_FALSE(detector->turnedOnDetecting);
    EXPECT_NEAR(Needle(), -90.0f, 0.05f);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction
