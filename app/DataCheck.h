#pragma once

#include <filesystem>
#include <ostream>

#include "engine/core/TypeRegistry.h"

namespace Zundrel::App {

// Loads every scene build.json lists and every other data file of the folder (assets and templates),
// building each scene and template's objects without waking them, so a broken file is found even where a
// run would not reach it. Prints each error once to `err` (a file that only fails through a broken asset
// it names is not reported again) and a closing line to `out`. Returns 0 when nothing failed, else 1.
int CheckData(const std::filesystem::path& dataFolder, const Engine::TypeRegistry& types, std::ostream& out,
              std::ostream& err);

}  // namespace Zundrel::App
