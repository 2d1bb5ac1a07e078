/*
 * Hands out the linked catalogue and prepares it together with its record on start.
 */
#include "foundation/composition/standins/HintsMediatorStandIn.h"

#include "engine/log/Log.h"

namespace Zundrel::Composition {

Vorn::Game::Hints::IHintsData* HintsMediatorStandIn::Source() const {
    return Scriptables::Items::Modifiable(source);
}

void HintsMediatorStandIn::Start() {
    if (source == nullptr) {
        return;
    }
    // Checked before the catalogue is touched, so a missing record leaves it uninitialised. With
    // no catalogue the method has already returned, without a log line.
    Vorn::Game::Hints::HintDataSaveLoadService* record = saveLoadService.Get();
    if (record == nullptr) {
        Engine::Log::Error("HintsMediatorStandIn on '" + gameObject().name +
                           "': field 'saveLoadService' is not set");
        return;
    }
    Source()->Initialize();
    record->Init(Source());
    record->Load();
}

}  // namespace Zundrel::Composition
