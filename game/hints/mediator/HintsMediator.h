#pragma once

#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/hints/catalogue/HintsDataAsset.h"
#include "game/hints/interface/IHintsMediator.h"
#include "game/hints/interface/IHintsService.h"
#include "game/hints/interface/IHintsUIView.h"
#include "game/hints/records/HintDataSaveLoadService.h"
#include "ui/framework/interface/ICanvasRoot.h"

namespace Vorn::Game::Hints {

class IHintModule;

// Ties the catalogue, the unlock record and the hints screen together: starts them in a fixed order and
// stores the record whenever a page of the open screen reports an unlock (never on closing).
class HintsMediator final : public Zundrel::Engine::Component, public IHintsMediator {
public:
    static constexpr double kScreenSetUpSeconds = 0.1;

    Zundrel::Engine::Ref<HintDataSaveLoadService> saveLoadService;
    Zundrel::Engine::AssetRef<HintsDataAsset> source;
    Zundrel::Views::ICanvasRoot* canvasRoot = nullptr;  // injected

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("saveLoadService", &HintsMediator::saveLoadService);
        f.Field("source", &HintsMediator::source);
    }
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&HintsMediator::canvasRoot);
    }

    void Start() override;
    void OnDestroy() override;

    IHintDataSaveLoad* SaveLoad() const override { return saveLoadService.Get(); }
    IHintsData* Source() const override;

    IHintsUIView* HintsView() const { return hintsView_.Get(); }

private:
    Zundrel::Engine::Task<> SetUpScreen();
    void OnScreenShown();
    void OnScreenHidden();
    void SaveRecord();

    Zundrel::Engine::InterfaceRef<IHintsUIView> hintsView_;
    Zundrel::Engine::EventHandle showHandle_, hideHandle_;
    std::vector<std::pair<Zundrel::Engine::InterfaceRef<IHintModule>, Zundrel::Engine::EventHandle>> dirty_;
};

// Opens the hints screen for the player input and the main menu; the task ends when the screen starts
// closing.
class HintsService final : public Zundrel::Engine::Component, public IHintsService {
public:
    Zundrel::Views::ICanvasRoot* canvasRoot = nullptr;       // injected
    Zundrel::Game::IGameRestarter* gameRestarter = nullptr;  // injected

    template <class F>
    static void DeclareFields(F&) {}
    template <class F>
    static void DeclareInjections(F& f) {
        f.Inject(&HintsService::canvasRoot);
        f.Inject(&HintsService::gameRestarter);
    }

    // Without a hints screen it logs and ends at once.
    Zundrel::Engine::Task<> OpenHintsView(Zundrel::Engine::CancellationToken token) override;

private:
    IHintsUIView* FindScreen() const;
};

}  // namespace Vorn::Game::Hints
