/*
 * Test-loads a data folder and turns whatever fails into a list of messages and an exit code.
 * CheckData reads the build list, sends the files that are not listed scenes through
 * DataChecker::CheckAsset, then the listed scenes through CheckScene. Both run inside Attempt,
 * which turns an exception into a call of Report, so one broken file does not stop the rest.
 * Localization tables met on the way are kept and compared with each other once all files have
 * been loaded. Errors gather in a single list without duplicates, which is printed at the end and
 * decides the return value.
 */
#include "app/DataCheck.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/localization/Localization.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"

namespace Zundrel::App {

using namespace Engine;

namespace {

class DataChecker {
public:
    DataChecker(const std::filesystem::path& folder, const TypeRegistry& types)
        : assets_(folder, types), scene_(world_.CreateScene("DataCheck")) {
        world_.Set<AssetDatabase>(&assets_);
    }

    // Reads the file and builds its objects (for a scene or template); failures are kept.
    void CheckScene(const std::string& path) {
        // The shared pointer returned by LoadSceneData is a temporary that lives until the end of
        // this statement, so the data stays valid while Build uses it.
        Attempt([&] { Build(*assets_.LoadSceneData(path)); });
    }
    void CheckAsset(const std::string& path) {
        Attempt([&] {
            const std::shared_ptr<const Asset> asset = assets_.Load(path);
            // Only templates hold objects to build and only tables need a later comparison; for
            // other asset types a load without an exception is the whole check.
            if (const auto* source = dynamic_cast<const Template*>(asset.get())) {
                Build(source->data());
            } else if (auto table = std::dynamic_pointer_cast<const LocalizationTable>(asset)) {
                tables_.push_back(std::move(table));
            }
        });
    }
    void Fail(const std::string& error) { Report(error); }
    // Every text needs a translation in every language: a key one table has and another lacks is an error.
    void CheckTablesShareKeys() {
        // Each pair is visited in both orders, since one pass only finds keys missing from
        // `table`. With A holding {a, b} and B holding {a, c}, A is reported for c and B for b. A
        // table compared with itself finds nothing.
        for (const auto& table : tables_) {
            for (const auto& other : tables_) {
                for (const auto& [key, text] : other->entries) {
                    if (table->entries.count(key) == 0) {
                        Report(LoadError(table->path, "", "entries." + key,
                                         "no text for this key, which " + other->path + " has")
                                   .what());
                    }
                }
            }
        }
    }

    const std::vector<std::string>& errors() const { return errors_; }
    AssetDatabase& assets() { return assets_; }

private:
    template <class F>
    void Attempt(F&& check) {
        try {
            check();
        } catch (const std::exception& e) {
            Report(e.what());
        }
    }
    void Build(const SceneData& data) {
        BuildOptions options;
        options.assets = &assets_;
        SceneBuild build = SceneBuild::Create(world_, scene_, data, options);
        // Creating the objects is the whole test, so the build is dropped at once and scene_
        // serves the next file.
        build.Discard();
    }
    // A file failing through a broken asset it names reports that asset's own error, once.
    void Report(const std::string& error) {
        static constexpr std::string_view kThrough = "' could not be loaded: ";
        // The last match is taken so that a chain of failures shrinks to its root: "x: 'b' could
        // not be loaded: b: 'c' could not be loaded: c: bad field" becomes "c: bad field". This
        // depends on the loader's exact wording; a message without it is kept whole.
        const size_t at = error.rfind(kThrough);
        const std::string cause = at == std::string::npos ? error : error.substr(at + kThrough.size());
        if (std::find(errors_.begin(), errors_.end(), cause) == errors_.end()) {
            errors_.push_back(cause);
        }
    }

    // Order matters: world_ is given a pointer to assets_ and scene_ refers to a scene made by
    // world_, so assets_ must be built first and destroyed last.
    AssetDatabase assets_;
    World world_;
    Scene& scene_;
    std::vector<std::string> errors_;
    std::vector<std::shared_ptr<const LocalizationTable>> tables_;
};

// Every JSON file of the folder but the build list, relative to it, in a stable order.
std::vector<std::string> DataFiles(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error) && it->path().extension() == ".json") {
            // Forward slashes on every platform, because CheckData compares these names with
            // normalised scene paths.
            const std::string relative = std::filesystem::relative(it->path(), folder).generic_string();
            // Only the build list at the top of the folder is left out; a build.json in a
            // subfolder counts as data.
            if (relative != "build.json") {
                files.push_back(relative);
            }
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int CheckData(const std::filesystem::path& dataFolder, const TypeRegistry& types, std::ostream& out,
              std::ostream& err) {
    DataChecker checker(dataFolder, types);
    std::vector<std::string> scenes;
    try {
        scenes = SceneManager::ReadBuildList(checker.assets());
    } catch (const LoadError& e) {
        // `scenes` stays empty here, so the run goes on and every file is then checked as an
        // asset.
        checker.Fail(e.what());
    }
    std::vector<std::string> normalScenes;
    for (const std::string& scene : scenes) {
        try {
            normalScenes.push_back(checker.assets().NormalizePath(scene));
        } catch (const LoadError& e) {
            checker.Fail(e.what());
        }
    }
    // The files scenes refer to first, so a broken asset is reported as itself rather than through a scene.
    const std::vector<std::string> files = DataFiles(dataFolder);
    for (const std::string& file : files) {
        if (std::find(normalScenes.begin(), normalScenes.end(), file) == normalScenes.end()) {
            checker.CheckAsset(file);
        }
    }
    for (const std::string& scene : normalScenes) {
        checker.CheckScene(scene);
    }
    checker.CheckTablesShareKeys();
    for (const std::string& error : checker.errors()) {
        err << "zundrel: " << error << "\n";
    }
    // Listed scenes with no file in the folder are counted too, as they were also tried: 10 files
    // and 3 scenes, one of them absent from the folder, give 11.
    const size_t checked =
        files.size() + static_cast<size_t>(std::count_if(
                           normalScenes.begin(), normalScenes.end(), [&](const std::string& scene) {
                               return std::find(files.begin(), files.end(), scene) == files.end();
                           }));
    out << "zundrel: checked " << checked << " data files of " << dataFolder.string() << ": "
        << checker.errors().size() << (checker.errors().size() == 1 ? " error" : " errors") << "\n";
    return checker.errors().empty() ? 0 : 1;
}

}  // namespace Zundrel::App
