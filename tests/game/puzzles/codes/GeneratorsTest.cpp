/*
 * Checks the store that keeps level codes by id and the generators that fill it. A generator test
 * sets the public fields by hand, calls GeneratePassword and reads the result back from the shared
 * store. The table-driven suite also listens to the generated event, so that the code raised, the
 * code stored and the code logged can be compared. Exact warning counts show how often a generator
 * gave up on its rules and used a fallback.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "foundation/settings/Settings.h"
#include "game/puzzles/codes/CodePasswordGenerators.h"
#include "tests/game/puzzles/codes/CodesFixture.h"

namespace Zundrel::Game::Interaction::Testing {
namespace {

TEST(PasswordsProviderTest, TheLastRegistrationWinsAndUnknownIdsReadAsNoCode) {
    PasswordsProvider store;
    store.RegisterPassword("Safe", "1234");
    store.RegisterPassword("Safe", "5678");
    EXPECT_EQ(store.GetPassword("Safe"), "5678");
    EXPECT_TRUE(store.CheckPassword("Safe", "5678"));
    EXPECT_FALSE(store.CheckPassword("Safe", "1234"));
    EXPECT_FALSE(store.CheckPassword("safe", "5678"));
    EXPECT_EQ(store.GetPassword("Never"), std::nullopt);
    // A missing id matches no offered code, and GetPassword reports it as nullopt, which differs
    // from a registered empty code.
    EXPECT_FALSE(store.CheckPassword("Never", ""));
    EXPECT_FALSE(store.CheckPassword("Never", "1234"));
}

// One row of the table below. min is included in the draw and max is not, so 0 and 10 give the
// digits 0 to 9.
struct GeneratorCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* label;
    int min, max, length;
    bool repeats;
    // Checks one code, given the one before it ("" for the first).
    std::function<void(const std::string& code, const std::string& previous)> check;
    int fallbacks;  // generations (of 60) that found no acceptable code and logged their fallback
};

class GeneratorTest : public ::testing::TestWithParam<GeneratorCase>, protected CodesWorld {};

TEST_P(GeneratorTest, CodesKeepToTheirSettingsAndAnnounceThemselves) {
    const GeneratorCase& c = GetParam();
    Engine::Random::InitState(7);
    auto& generator = Object("Generators").AddComponent<CodePasswordGenerator>();
    generator.passwordsProvider = &passwords;
    generator.passwordID = "Safe";
    generator.minValue = c.min;
    generator.maxValue = c.max;
    generator.passwordLenghtValue = c.length;
    generator.canRepeatNumbers = c.repeats;
    std::vector<std::string> raised;
    // raised.back() below needs this handler to have run before GeneratePassword returns, since
    // back() on an empty vector is undefined.
    generator.OnPasswordGenerated().Add([&](const std::string& id, const std::string& code) {
        EXPECT_EQ(id, "Safe");
        raised.push_back(code);
    });

    std::string previous;
    constexpr int kGames = 60;
    for (int game = 0; game < kGames; ++game) {
        generator.GeneratePassword();
        const std::string code = raised.back();
        c.check(code, previous);
        EXPECT_EQ(passwords.GetPassword("Safe"), code);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Código de Safe: " + code));
        previous = code;
    }
    EXPECT_EQ(raised.size(), static_cast<size_t>(kGames));
    EXPECT_EQ(Warnings("no acceptable code"), c.fallbacks);
}

void Length(const std::string& code, size_t length) {
    EXPECT_EQ(code.size(), length) << code;
}

// The last number of a row is its count of fallbacks in 60 generations. With 0 to 3 exclusive
// there are three digits, so four places without repeats cannot be filled and all 60 fall back.
// With 7 to 8 exclusive only "777" can come out: the first has no previous code to repeat, the
// other 59 do. Length zero also counts 59, because one result is possible there too.
INSTANTIATE_TEST_SUITE_P(
    Settings, GeneratorTest,
    ::testing::Values(
        GeneratorCase{"no_repeats_gives_four_different_digits", 0, 10, 4, false,
                      [](const std::string& code, const std::string&) {
                          Length(code, 4);
                          EXPECT_EQ(std::set<char>(code.begin(), code.end()).size(), 4u) << code;
                      },
                      0},
        GeneratorCase{"the_upper_bound_is_never_drawn", 0, 9, 4, true,
                      [](const std::string& code, const std::string&) {
                          Length(code, 4);
                          EXPECT_EQ(code.find('9'), std::string::npos) << code;
                      },
                      0},
        GeneratorCase{"two_digit_draws_keep_the_first_two_numbers", 10, 100, 4, true,
                      [](const std::string& code, const std::string&) {
                          Length(code, 4);
                          // Draws run from 10 to 99 and their texts are joined, so 42 and 17 give
                          // "4217". The tens digits land at 0 and 2 and cannot be zero, while
                          // positions 1 and 3 may be.
                          EXPECT_NE(code[0], '0') << code;
                          EXPECT_NE(code[2], '0') << code;
                      },
                      0},
        GeneratorCase{"never_the_previous_code", 0, 3, 1, true,
                      [](const std::string& code, const std::string& previous) {
                          Length(code, 1);
                          EXPECT_NE(code, previous);
                      },
                      0},
        GeneratorCase{"too_few_digits_without_repeats_stops_and_keeps_the_last_draw", 0, 3, 4, false,
                      [](const std::string& code, const std::string&) { Length(code, 4); }, 60},
        GeneratorCase{"a_single_value_can_only_repeat_the_previous_code", 7, 8, 3, true,
                      [](const std::string& code, const std::string&) { EXPECT_EQ(code, "777"); }, 59},
        GeneratorCase{"length_zero_gives_the_empty_code", 0, 10, 0, true,
                      [](const std::string& code, const std::string&) { EXPECT_EQ(code, ""); }, 59}),
    [](const ::testing::TestParamInfo<GeneratorCase>& param) { return std::string(param.param.label); });

class GeneratorKindsTest : public ::testing::Test, protected CodesWorld {};

TEST_F(GeneratorKindsTest, TheLengthFollowsTheDifficultyOfEachNewGame) {
    Data::VornSettings settings;
    auto& lengths = Object("Lengths").AddComponent<Utils::ByDifficultyIntProvider>();
    lengths.settings = &settings;
    // Medium has no entry here, and the last game below expects length 0 for it.
    lengths.values = {{Data::DifficultyMode::Easy, 3}, {Data::DifficultyMode::Hard, 5}};
    auto& generator = Object("Generators").AddComponent<CodePasswordGeneratorDifficultyAdaptable>();
    generator.passwordsProvider = &passwords;
    generator.passwordID = "Door";
    generator.minValue = 0;
    generator.maxValue = 10;
    generator.canRepeatNumbers = true;
    generator.passwordLenghtValue = &lengths;

    const std::vector<std::pair<Data::DifficultyMode, size_t>> games = {
        {Data::DifficultyMode::Easy, 3}, {Data::DifficultyMode::Hard, 5}, {Data::DifficultyMode::Medium, 0}};
    for (const auto& [mode, length] : games) {
        settings.SetDifficultyMode(mode);
        generator.GeneratePassword();
        // The optional is dereferenced, so a code must be registered in each game, even the empty
        // one of Medium.
        EXPECT_EQ(passwords.GetPassword("Door")->size(), length);
    }
}

TEST_F(GeneratorKindsTest, CharacterCodesDrawFromTheAlphabetAndAnEmptyAlphabetGivesTheEmptyCode) {
    Engine::Random::InitState(3);
    auto& generator = Object("Letters").AddComponent<CharactersPasswordGenerator>();
    generator.passwordsProvider = &passwords;
    generator.passwordID = "Letters";
    generator.characters = "ABC";
    generator.passwordLenghtValue = 3;
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        generator.GeneratePassword();
        const std::string code = *passwords.GetPassword("Letters");
        ASSERT_EQ(code.size(), 3u);
        EXPECT_EQ(code.find_first_not_of("ABC"), std::string::npos) << code;
        seen.insert(code);
    }
    // Three letters in three places allow 27 codes, so more than 10 different ones in 40 games
    // rule out a constant or nearly constant draw.
    EXPECT_GT(seen.size(), 10u);

    generator.characters.clear();
    generator.GeneratePassword();
    EXPECT_EQ(passwords.GetPassword("Letters"), "");
    // One warning in total, so the 40 games with an alphabet logged none.
    EXPECT_EQ(Warnings("no characters"), 1);
}

}  // namespace
}  // namespace Zundrel::Game::Interaction::Testing
