/*
 * Loads two gadget templates from the test data: a good one, whose components must come out with
 * their values, object references and container services in place, and a bad one, whose load must
 * stop with an error that says where the fault lies.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Fields.h"
#include "game/player/gadgets/PlayerTrapMaker.h"
#include "game/player/gadgets/TaserManager.h"
#include "tests/game/player/gadgets/GadgetWorld.h"

namespace Zundrel::Testing {
namespace {

using GadgetsSceneFileTest = GadgetWorld;

TEST_F(GadgetsSceneFileTest, ThePlayerTemplateWiresTheGadgetsFromItsFields) {
    Engine::SceneObject& root = Spawn("PlayerGadgets.template.json");
    auto* taser = root.GetComponentInChildren<Game::Player::TaserManager>(true);
    auto* traps = root.GetComponentInChildren<Game::Player::PlayerTrapMaker>(true);
    // Fatal checks, since the lines below dereference both pointers.
    ASSERT_NE(taser, nullptr);
    ASSERT_NE(traps, nullptr);
    // Layer 8 becomes bit 8, so the mask read from the template must be 256.
    EXPECT_EQ(taser->layerMask, 1u << kEnemyLayer);
    EXPECT_EQ(taser->attackPosition->name, "Tip");
    EXPECT_EQ(taser->videoRechargeTaserSprite->name, "RechargeTaser");
    EXPECT_EQ(taser->adsService, &ads) << "injected from the container";
    ASSERT_EQ(traps->trapSpawners.size(), 2u);
    EXPECT_EQ(traps->trapSpawners[1]->UseTrapSprite()->name, "Trap1");
    EXPECT_EQ(traps->trapSpawners[0]->factory, &factory);
    EXPECT_EQ(traps->cantPutTrapText, "CantPutTrap");
}

TEST_F(GadgetsSceneFileTest, AFieldOfTheWrongKindIsAnErrorNamingFileObjectAndField) {
    try {
        Spawn("BadTrapMaker.template.json");
        FAIL() << "the template loaded";
    } catch (const Engine::LoadError& e) {
        // The name only has to occur in e.file, so a directory in front of it does no harm.
        EXPECT_NE(e.file.find("BadTrapMaker.template.json"), std::string::npos) << e.what();
        EXPECT_EQ(e.object, "Traps");
        EXPECT_EQ(e.field, "PlayerTrapMaker.layerMask");
    }
}

}  // namespace
}  // namespace Zundrel::Testing
