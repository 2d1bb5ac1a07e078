#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/localization/LocalizedText.h"
#include "foundation/interface/ILocalizeObject.h"

namespace Zundrel::Game::Localization {

// Marks an object localised by the engine's LocalizedText on it; it does nothing by itself.
class LocalizeObject final : public Engine::Component, public ILocalizeObject {
public:
    template <class F>
    static void DeclareFields(F& f) {
        f.Field("localizedText", &LocalizeObject::localizedText);
    }

    Engine::Ref<Engine::LocalizedText> localizedText;  // editor-set, on the same object
};

}  // namespace Zundrel::Game::Localization
