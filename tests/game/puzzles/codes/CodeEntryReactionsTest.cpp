/*
 * Checks the components that react to code entry: speed changes, extra copies, a temporary block
 * on an interactable, score, a replacement code and a message. Digit events come from a fake
 * enterer placed on the same object as the reactions, while the score test uses a real check over
 * digit storers as its enterer. The tests wire their components, step 0.1 s so that these can
 * start, and then raise events or interact by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/Settings.h"
#include "game/flow/interface/ICopyMaker.h"
#include "game/interaction/interactables/Interactable.h"
#include "game/puzzles/codes/CodeEntryReactions.h"
#include "game/puzzles/codes/DigitStorers.h"
#include "tests/foundation/FakeLocalizationService.h"
#include "tests/foundation/FakeTimeAdapter.h"
#include "tests/game/interaction/InteractionFixture.h"
#include "tests/game/puzzles/codes/CodesFixture.h"
#include "tests/ui/hud/FakeGameMessageView.h"

namespace Zundrel::Game::Interaction::Testing {
namespace {

class FakeEnterer final : public Engine::Component, public IPasswordEnterer {
public:
    Engine::Event<>& OnPasswordEntered() override { return code; }
    Engine::Event<>& OnDigitEnteredRight() override { return right; }
    Engine::Event<>& OnDigitEnteredWrong() override { return wrong; }
    Engine::Event<>& OnDigitEntered() override { return digit; }
    // The verdict is raised before the general digit event, so a listener to both hears right or
    // wrong first.
    void Right() {
        right.Invoke();
        digit.Invoke();
    }
    void Wrong() {
        wrong.Invoke();
        digit.Invoke();
    }
    Engine::Event<> code, right, wrong, digit;
};

class FakeMovement final : public Environment::MovementController {
public:
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    float InitialSpeed() const override { return 1.0f; }
    void SetInitialSpeed(float) override {}
    void AddSpeed(float value) override { speed += value; }
    void PauseMovementForSeconds(float) override {}
    float speed = 1.0f;
};

class FakeCopyMaker final : public Engine::Component, public Utils::ICopyMaker {
public:
    Engine::Event<>& OnCopied() override { return copied_; }
    // Only the call is counted: no object is made, the result is null and OnCopied is not raised.
    Engine::SceneObject* MakeCopy() override {
        ++copies;
        return nullptr;
    }
    int copies = 0;

private:
    Engine::Event<> copied_;
};

class CodeEntryReactionsTest : public ::testing::Test, protected CodesWorld {
protected:
    Engine::SceneObject& entry = Object("Entry");
    FakeEnterer& enterer = entry.AddComponent<FakeEnterer>();
    Data::VornSettings settings;
    Utils::Testing::FakeTimeAdapter time;
    FakeTokens tokens;
};

TEST_F(CodeEntryReactionsTest, DigitReactionsChangeTheSpeedAndMakeCopiesByDifficulty) {
    settings.SetDifficultyMode(Data::DifficultyMode::Hard);
    FakeMovement& movement = Object("Blade").AddComponent<FakeMovement>();
    auto& speeds = Object("Speeds").AddComponent<Utils::ByDifficultyFloatProvider>();
    speeds.settings = &settings;
    speeds.valuesByDifficulty = {{Data::DifficultyMode::Hard, 0.5f}};
    auto& faster = entry.AddComponent<AddSpeedOnDigitEnteredRight>();
    faster.movementController = &movement;
    faster.addSpeedValues = &speeds;
    auto& reset = entry.AddComponent<SetSpeedOnDigitEnteredWrong>();
    reset.movementController = &movement;
    reset.speedValue = 0.25f;

    auto& counts = Object("Counts").AddComponent<Utils::ByDifficultyIntProvider>();
    counts.settings = &settings;
    auto& copies = entry.AddComponent<CopyNObjectsByDifficultOnDigitEnterWrong>();
    copies.nCopies = &counts;
    std::vector<FakeCopyMaker*> makers;
    for (int i = 0; i < 3; ++i) {
        Engine::SceneObject& maker = Object("Maker");
        makers.push_back(&maker.AddComponent<FakeCopyMaker>());
        copies.copyMakers.emplace_back(&maker);
    }
    Seconds(0.1);

    // Two right digits at 0.5 each take the speed from 1.0 to 2.0; the wrong digit later replaces
    // that sum with 0.25 instead of subtracting from it.
    enterer.Right();
    enterer.Right();
    EXPECT_FLOAT_EQ(movement.speed, 2.0f);
    // Five copies are asked for but there are three makers, and each is used once. The next wrong
    // digit asks for zero and adds none, so the makers all end on 1. Changing the table between
    // digits also shows that the count is read at each wrong digit.
    counts.values = {{Data::DifficultyMode::Hard, 5}};
    enterer.Wrong();
    EXPECT_FLOAT_EQ(movement.speed, 0.25f);
    counts.values = {{Data::DifficultyMode::Hard, 0}};
    enterer.Wrong();
    for (FakeCopyMaker* maker : makers) {
        EXPECT_EQ(maker->copies, 1);
    }
}

TEST_F(CodeEntryReactionsTest, OverlappingDigitWaitsReEnableTheInteractableWhenTheFirstEnds) {
    auto& door = Object("Door").AddComponent<Interactable>();
    auto& block = entry.AddComponent<DisableInteractableForSecondsOnDigitEntered>();
    block.interactableToDisable = &door.gameObject();
    block.secondsToDisable = 3.0f;
    block.timeAdapter = &time;
    block.ctProvider = &tokens;
    Seconds(0.1);
    enterer.Right();
    Seconds(1.0);
    // The wrong digit starts a second 3 s wait at 1.0 s, which alone would hold the door until 4.0
    // s. The check at 3.1 s finds it enabled, because the end of the first wait enables it without
    // regard to the second.
    enterer.Wrong();
    EXPECT_FALSE(door.Enabled());
    Seconds(2.1);
    EXPECT_TRUE(door.Enabled());
}

TEST_F(CodeEntryReactionsTest, AnEnteredCodeAddsScoreAndIsReplacedByAFreshOne) {
    passwords.RegisterPassword("Safe", "12");
    auto& storerEntry = Object("Storers");
    // This check is the enterer for the reactions below, which is why they are added to its
    // object.
    auto& check = storerEntry.AddComponent<CheckPasswordFromDigitStorersOnInteract>();
    check.passwordID = "Safe";
    check.passwordsProvider = &passwords;
    for (const char* digit : {"1", "2"}) {
        auto& storer = Object("Storer").AddComponent<PasswordCharacterDigitStorer>();
        storer.currentDigitValue = digit;
        check.digitStorers.emplace_back(&storer);
    }
    auto& generator = Object("Generator").AddComponent<CodePasswordGenerator>();
    generator.passwordsProvider = &passwords;
    generator.passwordID = "Safe";
    // Digits are drawn from 3 up, so the new code cannot match the 1 and 2 still held by the
    // storers.
    generator.minValue = 3;
    generator.maxValue = 10;
    generator.passwordLenghtValue = 2;
    auto& renew = storerEntry.AddComponent<GenerateCodePasswordOnPasswordEntered>();
    renew.codePasswordGenerator = &generator;
    auto& score = Object("Score").AddComponent<Score::GameScore>();
    auto& points = storerEntry.AddComponent<AddScoreOnPasswordEntered>();
    points.gameScore = &score;
    points.scoreToAdd = 10;
    // Without an enterer on its object a reaction stays inert.
    auto& stray = Object("Stray").AddComponent<AddScoreOnPasswordEntered>();
    stray.gameScore = &score;
    // Were this reaction to run, the score would be 1010 after the first code, so the exact checks
    // for 10 cover it.
    stray.scoreToAdd = 1000;
    Seconds(0.1);

    check.DoOnInteract({}).Forget();
    EXPECT_EQ(score.Score(), 10);
    EXPECT_NE(passwords.GetPassword("Safe"), "12");
    // The storers still spell 12, which is no longer the code, so nothing is added the second
    // time.
    check.DoOnInteract({}).Forget();
    EXPECT_EQ(score.Score(), 10);
}

TEST_F(CodeEntryReactionsTest, AConditionBecomingMetShowsItsLocalisedMessage) {
    Localization::Testing::FakeLocalizationService localization;
    localization.table = {{"open", "It opens now"}};
    FakeCanvasRoot canvas;
    auto& view = Object("Hud").AddComponent<Views::Testing::FakeGameMessageView>();
    canvas.views = {&view};
    Lines lines;
    auto& condition = entry.AddComponent<FakeCondition>();
    condition.lines = &lines;
    auto& message = entry.AddComponent<ShowMessageOnConditionMet>();
    // This is the lookup key, not the text: the table turns it into the sentence the view
    // receives.
    message.message = "open";
    message.canvasRoot = &canvas;
    message.localizationService = &localization;
    message.ctProvider = &tokens;
    Seconds(0.1);
    condition.OnConditionMet().Invoke();
    EXPECT_EQ(view.messages, (std::vector<std::string>{"It opens now"}));
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Testing
