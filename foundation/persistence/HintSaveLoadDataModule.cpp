/*
 * Adds hint and puzzle entries to the record in auxClass and calls Save() after each addition. The
 * adding methods create the record on demand, while ContainsHint treats a missing one as holding
 * nothing.
 */
#include "foundation/persistence/HintSaveLoadDataModule.h"

#include "engine/log/Log.h"

namespace Zundrel::Data::Persistence {

using Vorn::Game::Hints::HintSaveItemData;
using Vorn::Game::Hints::HintSavePuzleData;

void HintSaveLoadDataModule::AddHint(const HintSaveItemData& hint) {
    if (!auxClass.has_value()) {
        CreateAuxClassNewInstance();
    }
    auxClass->Items.push_back(hint);
    Save();
}

bool HintSaveLoadDataModule::ContainsHint(const HintSaveItemData& hint) const {
    if (!auxClass.has_value()) {
        return false;
    }
    for (const HintSaveItemData& item : auxClass->Items) {
        // Compares addresses. AddHint stores a copy, so the object passed to it does not match
        // afterwards; an element reached through Record() does.
        if (&item == &hint) {
            return true;
        }
    }
    return false;
}

void HintSaveLoadDataModule::AddPuzle(const HintSavePuzleData& puzleData) {
    if (!auxClass.has_value()) {
        CreateAuxClassNewInstance();
    }
    auxClass->Puzles.push_back(puzleData);
    Save();
}

void HintsExample::Awake() {
    auto* module = GetComponent<HintSaveLoadDataModule>();
    if (module == nullptr) {
        Engine::Log::Error("HintsExample on '" + gameObject().name +
                           "': no HintSaveLoadDataModule on the object");
        return;
    }
    module->Load();
    // Load can leave the module without a record, so an empty one is put in place before Save
    // runs.
    if (!module->IsAuxClassInit()) {
        module->SetAuxClass({});
    }
    module->Save();
    HintSaveItemData hint;
    hint.itemName = "Zundrel";
    if (!module->ContainsHint(hint)) {
        module->AddHint(hint);
    }
}

}  // namespace Zundrel::Data::Persistence
