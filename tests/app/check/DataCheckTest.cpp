/*
 * Breaks a private copy of the data folder in one way per case, runs the data check on it and
 * compares the error output line by line. Each case pairs an edit with the text its error lines
 * must hold, and the one test body handles them all, including the untouched data that must give
 * no error. The edits go through the copy's read, write and replace helpers, so the source folder
 * is never changed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/Runner.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::App {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A copy of the shipped data/, removed afterwards.
class DataCopy {
public:
    // The random suffix keeps copies made by tests running at the same time apart.
    DataCopy() {
        std::random_device random;
        path_ = fs::temp_directory_path() / ("zundrel-check-" + std::to_string(random()));
        fs::copy(Zundrel::Testing::SourceDir() / "data", path_, fs::copy_options::recursive);
    }
    ~DataCopy() {
        // The overload taking an error code does not report a failed removal by throwing, which
        // matters because an exception leaving a destructor ends the program.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(path_ / name) << text;
    }
    // Replaces the first occurrence of `from` in the file; the case fails when the text is not there.
    void Replace(const std::string& name, const std::string& from, const std::string& to) const {
        std::string text = Read(name);
        const size_t at = text.find(from);
        // A fatal assertion returns only from this helper. The file then stays as it was and the
        // calling test carries on with unbroken data, but is already marked as failed.
        ASSERT_NE(at, std::string::npos) << name << " holds no " << from;
        Write(name, text.replace(at, from.size(), to));
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A final newline adds no extra entry: "a\nb\n" gives two lines and an empty text gives none,
// which is what lets the faultless case expect zero lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Errors are matched by position, so a case must list them in the order the check prints them. One
// edit may need several entries: renaming DOOR in the Spanish file leaves English without
// DOOR_TYPO and Spanish without DOOR, hence two lines.
struct BrokenData {
    const char* name;
    std::function<void(const DataCopy&)> breakIt;
    std::vector<std::string> errors;  // what each error line holds, one entry per line
};

class DataCheckTest : public ::testing::TestWithParam<BrokenData> {};

TEST_P(DataCheckTest, ReportsEachFaultOnceAndExitsWithOne) {
    const DataCopy data;
    GetParam().breakIt(data);
    std::ostringstream out;
    std::ostringstream err;
    const int code = Main({"--check-data", "--data", data.path().string()}, out, err);
    const std::vector<std::string> lines = Lines(err.str());
    // The counts must agree before the loop, which indexes both lists with the same number.
    // Printing the whole error text shows which line was missing or extra.
    ASSERT_EQ(lines.size(), GetParam().errors.size()) << err.str();
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_THAT(lines[i], HasSubstr(GetParam().errors[i]));
    }
    // The exit code tells only whether there were errors, not how many: three faults still give 1.
    // The summary on the other stream carries the count, as "0 errors", "1 error" or "3 errors".
    EXPECT_EQ(code, lines.empty() ? 0 : 1);
    EXPECT_THAT(out.str(),
                HasSubstr(std::to_string(lines.size()) + (lines.size() == 1 ? " error" : " errors")));
}

INSTANTIATE_TEST_SUITE_P(
    Data, DataCheckTest,
    ::testing::Values(
        BrokenData{"TheShippedData", [](const DataCopy&) {}, {}},
        // The key is laid out by the game scene and named by the item templates: one fault, one line.
        BrokenData{"AnAssetTheScenesUse",
                   [](const DataCopy& d) {
                       // The new field goes in front of the existing ones with a comma after it,
                       // so the file stays well-formed JSON and the fault lies in the field alone.
                       d.Replace("items/Key.asset.json", "\"fields\": {", "\"fields\": { \"weight\": 1,");
                   },
                   {"items/Key.asset.json: field 'weight'"}},
        BrokenData{
            "ANegativeDelay",
            [](const DataCopy& d) {
                d.Replace("scenes/Game.scene.json", "{ \"type\": \"EnemyPoseTracer\" }",
                          "{ \"type\": \"EnemyPoseTracer\", \"fields\": { \"everySeconds\": -1 } }");
            },
            {"scenes/Game.scene.json: object 'Guard': field 'EnemyPoseTracer.everySeconds': expected at "
             "least 0, not -1"}},
        BrokenData{
            "AKeyOneLanguageLacks",
            [](const DataCopy& d) { d.Replace("localization/Spanish.json", "\"DOOR\"", "\"DOOR_TYPO\""); },
            {"localization/English.json: field 'entries.DOOR_TYPO'",
             "localization/Spanish.json: field 'entries.DOOR'"}},
        // No run reaches a scene only the build list names; the check still reads it.
        BrokenData{
            "ASceneNoRunReaches",
            [](const DataCopy& d) {
                // The replacement repeats the entry it matched, so the game scene stays in the
                // build list and the new one follows it.
                d.Replace("build.json", "\"scenes/Game.scene.json\"",
                          "\"scenes/Game.scene.json\", \"scenes/Attic.scene.json\"");
                // The listed scene has to exist, or the check would report a file it cannot open
                // instead of the component type inside it.
                d.Write(
                    "scenes/Attic.scene.json",
                    R"({"objects": [{"id": 1, "name": "Trap", "components": [{"type": "NoSuchTrap"}]}]})");
            },
            {"scenes/Attic.scene.json: object 'Trap'"}},
        BrokenData{"TwoFilesAndAMissingScene",
                   [](const DataCopy& d) {
                       // Neither the array nor the object is closed, so this file fails at
                       // parsing, while the next edit leaves valid JSON with a misnamed key. Both
                       // must be reported in one run: the first fault may not stop the check.
                       d.Write("templates/Coin.template.json", "{ \"objects\": [ ");
                       d.Replace("scenes/Menu.scene.json", "\"objects\"", "\"objectz\"");
                       // This scene is listed but never written, which is the difference from the
                       // Attic case above.
                       d.Replace("build.json", "\"scenes/Game.scene.json\"",
                                 "\"scenes/Game.scene.json\", \"scenes/Nowhere.scene.json\"");
                   },
                   {"templates/Coin.template.json: malformed JSON", "scenes/Menu.scene.json",
                    "scenes/Nowhere.scene.json: cannot open the file"}}),
    [](const ::testing::TestParamInfo<BrokenData>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Zundrel::App
