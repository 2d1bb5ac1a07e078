/*
 * Drives the character swapper through a small puzzle world and checks how other components follow
 * it. The fixture wires one player, one hand and one grabbable to a swapper and an items manager;
 * the tests then change the current character and read the outcome. The swapper accepts ids 0 and
 * 1 and starts on 1. Item changes are checked a frame after the swap, while the portrait and the
 * trap gadget are checked right after the call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/player/interface/IPlayerTrapMaker.h"
#include "game/puzzles/interface/PlayerSwapper.h"
#include "game/puzzles/swap/PlayerSwapperComponents.h"
#include "tests/game/input/FakeGameInputControllerManager.h"
#include "tests/game/interaction/FakeGrabbable.h"
#include "tests/game/player/FakeItemsGrabber.h"
#include "tests/game/player/FakePlayer.h"
#include "tests/game/puzzles/PuzzleFixture.h"
#include "ui/framework/interface/View.h"
#include "ui/hud/interface/ICurrentCharacterView.h"

namespace Zundrel::Game::Puzzles {
namespace {

class FakeTrapMaker final : public Engine::Component, public Player::IPlayerTrapMaker {
public:
    std::vector<int> swaps;
    void SwapTrapSpawner(int playerID) override { swaps.push_back(playerID); }
};

class FakeCharacterView final : public Views::View, public Views::ICurrentCharacterView {
public:
    Engine::AssetRef<Engine::Sprite> shown;
    void SwapImageSprite(Engine::AssetRef<Engine::Sprite> sprite) override { shown = std::move(sprite); }
};

class SwapTest : public ::testing::Test, protected Testing::PuzzleWorld {
protected:
    SwapTest() {
        // The references are filled in before the first frame, so the components have them when it
        // runs.
        player.bodyTransform = &playerObject.transform();
        player.itemsGrabber = &hand;
        swapper = &Object("Swapper").AddComponent<PlayerSwapper>();
        manager = &Object("Items").AddComponent<PlayerSwapperItemsManager>();
        manager->playerSwapper = swapper;
        manager->player = &player;
        manager->ctProvider = &tokens;
        axe.itemTransform = &Object("Axe").transform();
        Frames(1);
    }

    Engine::SceneObject& playerObject = Object("Player");
    Player::Testing::FakePlayer player;
    Player::Testing::FakeItemsGrabber hand;
    Interaction::Testing::FakeGrabbable axe;
    PlayerSwapper* swapper = nullptr;
    PlayerSwapperItemsManager* manager = nullptr;
};

TEST_F(SwapTest, OnlyTheTwoCharactersAreTakenAndEveryTakeIsAnnounced) {
    std::vector<int> raised;
    swapper->OnSwapPlayer.Add([&](int id) { raised.push_back(id); });
    // Ids 2 and -1 are refused and raise nothing, which leaves the starting id 1 in place. The
    // repeated 0 does raise again, and the two swaps then go to 1 and back to 0, giving 0, 0, 1,
    // 0.
    swapper->SetCurrentPlayerID(2);
    swapper->SetCurrentPlayerID(-1);
    EXPECT_EQ(swapper->CurrentPlayerID(), 1);
    swapper->SetCurrentPlayerID(0);
    swapper->SetCurrentPlayerID(0);
    swapper->Swap();
    swapper->Swap();
    EXPECT_EQ(raised, (std::vector<int>{0, 0, 1, 0}));
}

TEST_F(SwapTest, TheCharacterLeftPutsItsItemAwayAndGetsItBackWhenTakenOverAgain) {
    hand.currentItem = &axe;
    // Announcing 0 files the held item under 1, the character being left, and deactivates its
    // object.
    swapper->SetCurrentPlayerID(0);
    Frames(1);
    EXPECT_EQ(hand.currentItem, nullptr);
    EXPECT_FALSE(axe.itemTransform->Owner().activeSelf());
    EXPECT_EQ(manager->StoredItem(1), &axe);

    swapper->SetCurrentPlayerID(1);
    Frames(1);
    EXPECT_EQ(hand.currentItem, &axe);
    EXPECT_TRUE(axe.itemTransform->Owner().activeSelf());
    EXPECT_EQ(manager->StoredItem(1), nullptr);

    // Taking the same character again still puts the item away, for the other one.
    swapper->SetCurrentPlayerID(1);
    Frames(1);
    EXPECT_EQ(hand.currentItem, nullptr);
    EXPECT_EQ(manager->StoredItem(0), &axe);
}

TEST_F(SwapTest, ThePortraitAndTheTrapGadgetFollowTheCharacter) {
    // The gadget is a child of the player object and is not assigned to the trap spawner, which is
    // given only the player.
    auto& traps = Object("TrapGadget", &playerObject).AddComponent<FakeTrapMaker>();
    auto& trapSpawner = Object("Traps").AddComponent<PlayerSwapperTrapSpawner>();
    trapSpawner.playerSwapper = swapper;
    trapSpawner.player = &player;
    auto& view = Object("Portrait").AddComponent<FakeCharacterView>();
    Input::Testing::FakeGameInputControllerManager input;
    input.views = {&view};
    auto first = std::make_shared<Engine::Sprite>();
    auto second = std::make_shared<Engine::Sprite>();
    auto& icon = Object("Icon").AddComponent<ChangeCharacterIconOnSwapPlayer>();
    icon.playerSwapper = swapper;
    icon.gameInputControllerManager = &input;
    icon.characterIconsSprites = {first, second};
    Frames(1);
    // No swap has happened yet: the icon takes its first sprite from the current id, and 1 picks
    // the second entry.
    EXPECT_EQ(view.shown, second);

    swapper->SetCurrentPlayerID(0);
    EXPECT_EQ(view.shown, first);
    EXPECT_EQ(traps.swaps, (std::vector<int>{0}));
    icon.characterIconsSprites = {first};
    // Id 1 now lies past the end of the one-sprite list, so the portrait keeps its last sprite;
    // the gadget is still told of the swap.
    swapper->SetCurrentPlayerID(1);
    EXPECT_EQ(view.shown, first);
    EXPECT_EQ(traps.swaps, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace Zundrel::Game::Puzzles
