#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/di/Contexts.h"
#include "game/flow/economy/Economy.h"

namespace Zundrel::Data::Economy {

// Binds the scene's economy as IEconomy in its context; the game installer binds none.
class EconomyInstaller final : public Engine::Installer {
public:
    void InstallBindings(Engine::Container& container) override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("economy", &EconomyInstaller::economy);
    }

    Engine::Ref<Economy> economy;  // editor-set
};

}  // namespace Zundrel::Data::Economy
