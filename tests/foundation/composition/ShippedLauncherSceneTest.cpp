/*
 * Checks that the launcher scene under data/scenes can supply the installers with the templates
 * they need. The required names are not written down here: each installer declares its fields into
 * a recorder, and those names are then looked up in the matching component of the parsed scene.
 * Values that are present must name a file below the data folder, and absent ones pass only if
 * listed as optional.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/composition/GameModule.h"
#include "foundation/composition/UIModule.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Composition {
namespace {

namespace fs = std::filesystem;
using Engine::Json;

fs::path ProjectData() {
    return Zundrel::Testing::SourceDir() / "data";
}

// The names an installer declares, in order.
struct FieldNames {
    std::vector<std::string> names;
    template <class T, class M>
    void Field(const char* name, M T::*) {
        // The member pointer serves only to let the compiler deduce M, so fields of differing
        // types are recorded alike, by name.
        names.emplace_back(name);
    }
};

template <class Installer>
std::vector<std::string> TemplateFieldsOf() {
    FieldNames f;
    Installer::DeclareFields(f);
    return f.names;
}

// Looks through the top-level objects only, not their children, and returns the first match. The
// pointer points into the scene passed in, so that scene must outlive it.
const Json* InstallerIn(const Json& scene, const std::string& type) {
    for (const Json& object : scene["objects"]) {
        if (!object.contains("components")) {
            continue;
        }
        for (const Json& component : object["components"]) {
            if (component.value("type", "") == type) {
                return &component;
            }
        }
    }
    return nullptr;
}

// The game's own launcher scene must fill every required template of its installers with a file that
// exists: an empty one leaves a service unbound, and whoever asks for it fails at run time.
TEST(ShippedLauncherSceneTest, EveryRequiredTemplateOfTheInstallersIsSetToAnExistingFile) {
    std::ifstream in(ProjectData() / "scenes" / "Launcher.scene.json");
    ASSERT_TRUE(in) << "no launcher scene under " << ProjectData();
    const Json scene = Json::parse(in);
    const std::set<std::string> optional = {"hintsService", "hintsMediator"};

    struct Installer {
        std::string type;
        std::vector<std::string> fields;
    };
    const std::vector<Installer> installers = {
        {"GameModule", TemplateFieldsOf<Vorn::Code::Modules::GameModule>()},
        {"VornUIModule", TemplateFieldsOf<Vorn::Code::Modules::VornUIModule>()},
    };
    for (const Installer& installer : installers) {
        const Json* component = InstallerIn(scene, installer.type);
        ASSERT_NE(component, nullptr) << installer.type;
        // A component without "fields" counts as an empty object, so its required names are
        // reported one by one below instead of the lookup throwing.
        const Json fields = component->value("fields", Json::object());
        for (const std::string& field : installer.fields) {
            if (!fields.contains(field)) {
                EXPECT_TRUE(optional.contains(field)) << installer.type << "." << field << " is not set";
                continue;
            }
            const std::string file = fields[field].get<std::string>();
            EXPECT_TRUE(fs::exists(ProjectData() / file)) << installer.type << "." << field << ": " << file;
        }
    }
}

}  // namespace
}  // namespace Zundrel::Composition
