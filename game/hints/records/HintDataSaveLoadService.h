#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/InterfaceRef.h"
#include "foundation/interface/ISaveLoadService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/hints/interface/IHintDataSaveLoad.h"

namespace Vorn::Game::Hints {

// The hint unlock record: which panels of which hint pages the player has unlocked, kept as JSON in the
// preference store under "HintsData". The cheat and radar flags last one game (cleared and stored at each
// game start); the others last across games and runs.
class HintDataSaveLoadService final : public Zundrel::Engine::Component, public IHintDataSaveLoad {
public:
    static constexpr const char* kKey = "HintsData";

    void Inject(Zundrel::Data::ISaveLoadService* saveLoad, Zundrel::Game::IGameRestarter* restarter) {
        saveLoadService_ = saveLoad;
        gameRestarter_ = restarter;
    }

    void Save() override;
    void Load() override;
    void Init(IHintsData* asset) override;
    IHintSaveBaseData* GetPuzle(const Zundrel::Scriptables::Puzles::IPuzleData* puzleData) override;
    IHintSaveBaseData* GetItem(const Zundrel::Scriptables::Items::IItemData* itemData) override;
    const HintSaveData& CurrentData() const override { return currentData_; }
    bool IsCompleted(const ISelectableHintView* view) override;
    void UnlockItemDescription(const Zundrel::Scriptables::Items::IItemData* itemData) override;
    void UnlockPuzleDescription(const Zundrel::Scriptables::Puzles::IPuzleData* puzleData) override;

    void Start() override;
    void OnDestroy() override;

    // The record as it is stored: {"Items": [...], "Puzles": [...]}.
    static std::string ToJsonText(const HintSaveData& data);

private:
    void OnStartGame();
    HintSaveItemData& ItemEntry(const std::string& name);
    HintSavePuzleData& PuzleEntry(const std::string& name);

    Zundrel::Data::ISaveLoadService* saveLoadService_ = nullptr;
    Zundrel::Game::IGameRestarter* gameRestarter_ = nullptr;
    IHintsData* hintsData_ = nullptr;  // the catalogue given to Init
    HintSaveData currentData_;         // the live record
    Zundrel::Engine::InterfaceRef<Zundrel::Game::IGameRestarter> listenedRestarter_;  // while subscribed
};

}  // namespace Vorn::Game::Hints
