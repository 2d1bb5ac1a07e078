#pragma once

#include "foundation/persistence/SaveLoadModuleAbstract.h"
#include "game/hints/interface/HintSaveData.h"

namespace Vorn::Game::Hints {

// The binary back end's form of the hint unlock record.
template <class Archive>
void serialize(Archive& archive, HintSaveItemInfo& info) {
    archive(info.dscUnlocked, info.locUnlocked, info.pzlsUnlocked, info.cheaterUnlocked, info.radar1Unlocked,
            info.radar2Unlocked);
}
template <class Archive>
void serialize(Archive& archive, HintSavePuzleInfo& info) {
    archive(info.dscUnlocked, info.locUnlocked, info.itemsUnlocked, info.cheaterUnlocked, info.radar1Unlocked,
            info.radar2Unlocked);
}
template <class Archive>
void serialize(Archive& archive, HintSaveItemData& data) {
    archive(data.itemName, data.info);
}
template <class Archive>
void serialize(Archive& archive, HintSavePuzleData& data) {
    archive(data.puzleName, data.info);
}
template <class Archive>
void serialize(Archive& archive, HintSaveData& data) {
    archive(data.Items, data.Puzles);
}

}  // namespace Vorn::Game::Hints

namespace Zundrel::Data::Persistence {

// A module holding the hint unlock record through a save back end.
class HintSaveLoadDataModule final : public SaveLoadModuleAbstract<Vorn::Game::Hints::HintSaveData> {
public:
    // Appends to Items (a new record first when none is loaded) and saves.
    void AddHint(const Vorn::Game::Hints::HintSaveItemData& hint);
    // Whether Items holds that very record object (a copy is not it).
    bool ContainsHint(const Vorn::Game::Hints::HintSaveItemData& hint) const;
    // Appends to Puzles and saves.
    void AddPuzle(const Vorn::Game::Hints::HintSavePuzleData& puzleData);

    const std::optional<Vorn::Game::Hints::HintSaveData>& Record() const { return auxClass; }
};

// Demonstrates the hint module on the same object: loads it, makes an empty record when none came back,
// saves, and adds an item named "Zundrel" unless the module holds that very object.
class HintsExample final : public Engine::Component {
public:
    void Awake() override;
};

}  // namespace Zundrel::Data::Persistence
