#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/flow/loop/standins/StandInType.h"

namespace Zundrel::Composition {

// Every stand-in of a service or a level piece not built yet, by the name data gives it. As each real one
// lands, its stand-in leaves this list.
std::vector<Game::StandIns::StandInType> StandInTypes();

// The component type names the scene and template files under dataFolder use. A file that does not parse
// is skipped here: loading it reports it.
std::set<std::string> ComponentTypesIn(const std::filesystem::path& dataFolder);

// Registers the stand-ins that the data under dataFolder names, and gives their names in order.
std::vector<std::string> RegisterStandInsNamedIn(Engine::TypeRegistry& registry,
                                                 const std::filesystem::path& dataFolder);

// "Stand-ins in use: A, B" (or "none"), the runner's line at boot.
std::string StandInsInUseLine(const std::vector<std::string>& names);

}  // namespace Zundrel::Composition
