#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "foundation/interface/ISaveLoadService.h"

namespace Zundrel::Game::Items {

// Shows an object's premium skins when the saved unlock flag is set, its normal skins otherwise; read once,
// at start.
class SetPremiumSkin final : public Engine::Component {
public:
    void Inject(::Zundrel::Data::ISaveLoadService* service) { saveLoadService = service; }

    void Start() override;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("normalSkins", &SetPremiumSkin::normalSkins);
        f.Field("premiumSkins", &SetPremiumSkin::premiumSkins);
        f.Field("skinUnlockedProperty", &SetPremiumSkin::skinUnlockedProperty);
    }

    std::vector<Engine::Ref<Engine::SceneObject>> normalSkins;   // editor-set
    std::vector<Engine::Ref<Engine::SceneObject>> premiumSkins;  // editor-set
    std::string skinUnlockedProperty;                            // editor-set: preference key of a bool

private:
    ::Zundrel::Data::ISaveLoadService* saveLoadService = nullptr;  // injected
};

}  // namespace Zundrel::Game::Items
