#include "foundation/composition/standins/StandIns.h"

#include <fstream>
#include <system_error>

#include "engine/core/Fields.h"
#include "foundation/composition/standins/CollectableStandIns.h"
#include "foundation/composition/standins/CurrencyStandIn.h"
#include "foundation/composition/standins/ExplodeOnInteractStandIn.h"
#include "foundation/composition/standins/ExtraLifePopupStandIn.h"
#include "foundation/composition/standins/GameStandIn.h"
#include "foundation/composition/standins/ResetOnNewDay.h"
#include "game/flow/loop/standins/LoopStandIns.h"

namespace Zundrel::Composition {

using Game::StandIns::RegisterInjectableStandIn;
using Game::StandIns::RegisterStandIn;
using Game::StandIns::StandInType;

std::vector<StandInType> StandInTypes() {
    std::vector<StandInType> types = {
        {"GameStandIn", &RegisterStandIn<GameStandIn>},
        {"ResetOnNewDay", &RegisterInjectableStandIn<ResetOnNewDay>},
        {"PopulateCollectablesStandIn", &RegisterInjectableStandIn<PopulateCollectablesStandIn>},
        {"ExplodeOnInteractStandIn", &RegisterStandIn<ExplodeOnInteractStandIn>},
        {"ExtraLifePopupStandIn", &RegisterStandIn<ExtraLifePopupStandIn>},
        {"CurrencyStandIn", &RegisterStandIn<CurrencyStandIn>},
    };
    // Kept in a local so that begin and end come from the same list.
    const auto loop = Game::StandIns::GameFlowLoopStandInTypes();
    types.insert(types.end(), loop.begin(), loop.end());
    return types;
}

namespace {

// Every "type" of an entry of a "components" list, at any depth.
void CollectComponentTypes(const Engine::Json& json, std::set<std::string>& types) {
    if (json.is_object()) {
        if (auto components = json.find("components"); components != json.end() && components->is_array()) {
            for (const Engine::Json& component : *components) {
                if (component.is_object()) {
                    if (auto type = component.find("type"); type != component.end() && type->is_string()) {
                        types.insert(type->get<std::string>());
                    }
                }
            }
        }
    }
    // Goes into the values of every key, the components list included, so a "children" array
    // holding an object with its own "components" is reached too. Plain values end the recursion.
    if (json.is_structured()) {
        for (const Engine::Json& child : json) {
            CollectComponentTypes(child, types);
        }
    }
}

}  // namespace

std::set<std::string> ComponentTypesIn(const std::filesystem::path& dataFolder) {
    std::set<std::string> types;
    std::error_code error;
    // The error code replaces exceptions: a folder that cannot be opened gives an empty set, and a
    // failed step ends the walk with the names found so far.
    for (std::filesystem::recursive_directory_iterator it(dataFolder, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") {
            continue;
        }
        std::ifstream in(it->path());
        // With exceptions turned off, text that does not parse gives a discarded value, which is
        // tested below.
        const Engine::Json json = Engine::Json::parse(in, nullptr, false);
        if (!json.is_discarded()) {
            CollectComponentTypes(json, types);
        }
    }
    return types;
}

std::vector<std::string> RegisterStandInsNamedIn(Engine::TypeRegistry& registry,
                                                 const std::filesystem::path& dataFolder) {
    const std::set<std::string> named = ComponentTypesIn(dataFolder);
    // Registration follows the table, but the set sorts the names returned: with GameStandIn and
    // CurrencyStandIn in the data, GameStandIn is registered first and CurrencyStandIn is listed
    // first.
    std::set<std::string> registered;
    for (const StandInType& type : StandInTypes()) {
        if (named.count(type.name) != 0) {
            type.registerType(registry, type.name);
            registered.insert(type.name);
        }
    }
    return {registered.begin(), registered.end()};
}

std::string StandInsInUseLine(const std::vector<std::string>& names) {
    std::string line = "Stand-ins in use: ";
    if (names.empty()) {
        return line + "none";
    }
    for (size_t i = 0; i < names.size(); ++i) {
        line += (i > 0 ? ", " : "") + names[i];
    }
    return line;
}

}  // namespace Zundrel::Composition
