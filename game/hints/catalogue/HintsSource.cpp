/*
 * Finds the catalogue file under the data folder, loads it and initialises it, keeping the
 * reference that Data hands out. A missing file or a LoadError is logged and leaves that reference
 * as it was.
 */
#include "game/hints/catalogue/HintsSource.h"

#include <filesystem>

#include "engine/log/Log.h"
#include "engine/scene/AssetDatabase.h"
#include "game/hints/catalogue/HintsDataAsset.h"

namespace Vorn::Game::Hints {

namespace Engine = Zundrel::Engine;

IHintsData* HintsSource::Data() const {
    return Zundrel::Scriptables::Items::Modifiable(data_);
}

void HintsSource::Initialize(const std::string& path) {
    // A resource path may leave out the asset file's extension.
    std::string file;
    // The exact path wins. For kDefaultPath the second candidate is
    // "Assets/Hints/HintsDataAsset.asset.json".
    for (const std::string& candidate : {path, path + ".asset.json"}) {
        std::error_code error;
        // The error_code overload reports a failed lookup as false instead of throwing.
        if (std::filesystem::is_regular_file(assets_.dataFolder() / candidate, error)) {
            file = candidate;
            break;
        }
    }
    if (file.empty()) {
        Engine::Log::Warning("No se ha encontrado el asset de Hints");
        return;
    }
    try {
        data_ = assets_.Load<HintsDataAsset>(file);
    } catch (const Engine::LoadError& e) {
        Engine::Log::Error(std::string("Hint catalogue: ") + e.what());
        return;
    }
    Data()->Initialize();
}

}  // namespace Vorn::Game::Hints
