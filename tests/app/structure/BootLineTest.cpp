#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/composition/standins/StandIns.h"
#include "tests/app/structure/DemoRun.h"

namespace Zundrel::App::Testing {
namespace {

// Cuts at commas and drops the spaces before each name, so "A, B" gives "A" and "B". Each entry
// needs a character other than a space, or substr throws.
std::vector<std::string> Split(const std::string& list) {
    std::vector<std::string> names;
    std::istringstream in(list);
    for (std::string name; std::getline(in, name, ',');) {
        names.push_back(name.substr(name.find_first_not_of(' ')));
    }
    return names;
}

// The boot says, once and before anything loads, which stand-ins the shipped data still uses: each one
// named is a stand-in and is named in the data, and a stand-in the data does not use is left out.
TEST(BootLineTest, TheRunnerListsTheStandInsTheLoadedDataUses) {
    const DemoRun run = RunDemo(5);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string prefix = "Stand-ins in use: ";
    std::vector<std::string> found;
    // The line count stands for "no scene seen yet", so a message at any index passes until a
    // scene line sets the real position.
    size_t firstScene = run.lines.size();
    for (size_t i = 0; i < run.lines.size(); ++i) {
        const std::string message = MessageOf(run.lines[i]);
        // Searching backwards from position 0 can only match at the very start, so this asks
        // whether the message begins with the prefix.
        if (message.rfind(prefix, 0) == 0) {
            found.push_back(message.substr(prefix.size()));
            EXPECT_LT(i, firstScene) << "logged after a scene loaded";
        } else if (firstScene == run.lines.size() &&
                   run.lines[i].find(R"("kind":"scene")") != std::string::npos) {
            firstScene = i;
        }
    }
    ASSERT_EQ(found.size(), 1u);
    ASSERT_NE(found[0], "none");

    std::set<std::string> standIns;
    for (const auto& type : Composition::StandInTypes()) {
        standIns.insert(type.name);
    }
    const std::set<std::string> named = Composition::ComponentTypesIn(Zundrel::Testing::SourceDir() / "data");
    const std::vector<std::string> listed = Split(found[0]);
    for (const std::string& name : listed) {
        EXPECT_EQ(standIns.count(name), 1u) << name << " is not a stand-in";
        EXPECT_EQ(named.count(name), 1u) << name << " is not named in the data";
    }
    for (const std::string& name : standIns) {
        if (named.count(name) == 0) {
            EXPECT_EQ(std::count(listed.begin(), listed.end(), name), 0) << name;
        }
    }
    // The listed names must also come in ascending order.
    EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
}

}  // namespace
}  // namespace Zundrel::App::Testing
