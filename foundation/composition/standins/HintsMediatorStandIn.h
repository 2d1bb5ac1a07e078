#pragma once

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "game/hints/catalogue/HintsDataAsset.h"
#include "game/hints/interface/IHintsMediator.h"
#include "game/hints/records/HintDataSaveLoadService.h"

namespace Zundrel::Composition {

// Takes the hints mediator's place until it is built: when it starts, with a catalogue linked, it
// initialises the catalogue, then the record (a fresh one stored when none is), then loads the record, as
// the mediator does. It has no hints screen to set up.
class HintsMediatorStandIn final : public Engine::Component, public Vorn::Game::Hints::IHintsMediator {
public:
    Engine::Ref<Vorn::Game::Hints::HintDataSaveLoadService> saveLoadService;
    Engine::AssetRef<Vorn::Game::Hints::HintsDataAsset> source;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("saveLoadService", &HintsMediatorStandIn::saveLoadService);
        f.Field("source", &HintsMediatorStandIn::source);
    }

    Vorn::Game::Hints::IHintDataSaveLoad* SaveLoad() const override { return saveLoadService.Get(); }
    Vorn::Game::Hints::IHintsData* Source() const override;

    void Start() override;
};

}  // namespace Zundrel::Composition
