#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "game/hints/interface/IHintsData.h"

namespace Zundrel::Engine {
class AssetDatabase;
}

namespace Vorn::Game::Hints {

class HintsDataAsset;

// Loads the hint catalogue from the data folder by path.
class HintsSource final : public IHintsSource {
public:
    static constexpr const char* kDefaultPath = "Assets/Hints/HintsDataAsset";

    explicit HintsSource(Zundrel::Engine::AssetDatabase& assets) : assets_(assets) {}

    IHintsData* Data() const override;
    void Initialize() override { Initialize(kDefaultPath); }
    // Stores and initialises the catalogue at `path`; logs "No se ha encontrado el asset de Hints" when
    // there is none.
    void Initialize(const std::string& path) override;

private:
    Zundrel::Engine::AssetDatabase& assets_;
    Zundrel::Engine::AssetRef<HintsDataAsset> data_;
};

}  // namespace Vorn::Game::Hints
