#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/structure/DemoRun.h"

namespace Zundrel::App::Testing {
namespace {

// A whole demo game: menu, three days, game over and back to the menu.
constexpr int kDemoFrames = 4400;

DemoRun PlayTheDemo(const std::string& seed) {
    return RunDemo(kDemoFrames,
                   {"--input", (Zundrel::Testing::SourceDir() / "data" / "input" / "Demo.input").string(),
                    "--seed", seed});
}

// The first line at which two traces part, for the failure message.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return "line " + std::to_string(i + 1) + ":\n  " + a[i] + "\n  " + b[i];
        }
    }
    return "one trace is a prefix of the other (" + std::to_string(a.size()) + " and " +
           std::to_string(b.size()) + " lines)";
}

TEST(ReplayTest, TheSameSeedAndInputReplayTheSameGameAndAnotherSeedPlaysADifferentOne) {
    const DemoRun first = PlayTheDemo("7");
    const DemoRun again = PlayTheDemo("7");
    const DemoRun other = PlayTheDemo("8");
    for (const DemoRun* run : {&first, &again, &other}) {
        ASSERT_EQ(run->exitCode, 0) << run->err;
    }
    ASSERT_GT(first.lines.size(), 50u);
    EXPECT_EQ(first.lines, again.lines) << FirstDifference(first.lines, again.lines);

    // Beyond the run's start line, which records the seed itself, the game must differ.
    auto playedPart = [](const DemoRun& run) {
        std::vector<std::string> lines;
        for (const std::string& line : run.lines) {
            if (line.find(R"("kind":"run","name":"start")") == std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    };
    EXPECT_NE(playedPart(first), playedPart(other)) << "the seed changed nothing the trace shows";
}

}  // namespace
}  // namespace Zundrel::App::Testing
