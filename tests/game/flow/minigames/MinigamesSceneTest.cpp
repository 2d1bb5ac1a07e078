/*
 * Loads scenes from the test data folder and drives a minigame built from them, with no object
 * wired by hand. Load turns a JSON scene into live objects and injects them through the fixture's
 * container, before the caller runs their starts and frames. One test plays a challenge to its
 * win, the other expects a bad reference to be rejected while loading.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiTypes.h"
#include "game/flow/minigames/MinigamesTypes.h"
#include "game/flow/minigames/TimerReactions.h"
#include "tests/game/flow/minigames/MinigamesFixture.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Game {
namespace {

std::filesystem::path TestData() {
    return Zundrel::Testing::SourceDir() / "tests" / "data" / "game" / "flow" / "minigames";
}

class MinigamesSceneTest : public Testing::MinigamesFixture {
public:
    MinigamesSceneTest() {
        // The database and loader are members, so they are built before this body runs; the types
        // must still be registered before the first Load.
        Engine::RegisterUiTypes(types);
        RegisterGameFlowMinigamesTypes(types);
    }
    Engine::Scene& Load(const std::string& path) {
        return loader.Load(world, path, -1,
                           [this](Engine::Scene&, const std::vector<Engine::SceneObject*>& objects) {
                               container.InjectObjects(objects);
                           });
    }

    Engine::TypeRegistry types;
    Engine::AssetDatabase assets{TestData(), types};
    Engine::SceneLoader loader{assets};
};

TEST_F(MinigamesSceneTest, ChallengeFromAFileCountsScoresAndStopsItsTimerOnTheWin) {
    Load("Challenge.scene.json");
    world.RunStarts();
    Frames(1);
    auto* timer = world.FindObjectOfType<Timer::GameTimer>();
    auto* digits = world.FindObjectOfType<Timer::DoShowTextNumbersAlongTimer>();
    auto* score = world.FindObjectOfType<Score::GameScore>();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(digits, nullptr);
    ASSERT_NE(score, nullptr);

    Engine::Task<> run = timer->InitTimer(20.0f, tokens.GetToken());
    Frames(2);
    EXPECT_EQ(digits->codeLabels[0]->text + digits->codeLabels[1]->text, "20");
    // Two points are enough to win under the target set in the scene file, and the win also stops
    // the 20 second run.
    score->AddScore(1);
    score->AddScore(1);
    EXPECT_TRUE(checkables.GetCheckableEvent("Solved")->Achieved());
    Frames(3);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_EQ(score->Score(), 0);  // reset when the run ended
    EXPECT_EQ(digits->codeLabels[1]->text, "");
}

TEST_F(MinigamesSceneTest, LabelReferenceToAnObjectWithoutTextIsRefusedNamingTheField) {
    try {
        Load("BadReference.scene.json");
        // Reached only if nothing was thrown; FAIL then records the failure and leaves the test.
        FAIL() << "the scene loaded";
    } catch (const Engine::LoadError& error) {
        EXPECT_NE(error.file.find("BadReference.scene.json"), std::string::npos) << error.file;
        EXPECT_EQ(error.object, "Digits");
        EXPECT_NE(error.field.find("codeLabels"), std::string::npos) << error.field;
    }
}

}  // namespace
}  // namespace Zundrel::Game
