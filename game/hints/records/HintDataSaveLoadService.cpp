/*
 * Keeps a record of the hints unlocked for each item and puzzle and stores it as JSON text under
 * one preference key. Init builds a fresh record from the catalogue only when that key is absent;
 * Load replaces the record in memory with the stored one. When the stored text is unusable, Load
 * falls back on Init, which needs the catalogue from an earlier Init call to fill the new record.
 * Lookups add missing entries in memory, and these, like changes made through the returned
 * pointers, reach the store only with the next Save.
 */
#include "game/hints/records/HintDataSaveLoadService.h"

#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "foundation/interface/ISaveLoadService.h"
#include "game/flow/interface/IGameRestarter.h"
#include "game/flow/interface/IItemData.h"
#include "game/hints/interface/IHintsData.h"
#include "game/hints/interface/ISelectableHintView.h"

namespace Vorn::Game::Hints {

namespace Engine = Zundrel::Engine;
using Zundrel::Engine::Log;

namespace {

// A flag of an entry: true or false; anything else reads false and is logged, and the rest is kept.
bool ReadFlag(const Engine::Json& info, const char* flag, const std::string& where) {
    const auto it = info.find(flag);
    // An absent flag is false without a log line; only a present value of another type, such as 1,
    // is logged.
    if (it == info.end()) {
        return false;
    }
    if (!it->is_boolean()) {
        Log::Warning("Hint record: " + where + ".info." + flag + " is not true or false; it reads false");
        return false;
    }
    return it->get<bool>();
}

// Has no general body, only the two specialisations below, because the flags differ: items have
// pzlsUnlocked where puzzles have itemsUnlocked. A new entry type needs its own specialisation or
// the program will not link.
template <class Entry>
void ReadInfo(const Engine::Json& entry, Entry& out, const std::string& where);

template <>
void ReadInfo(const Engine::Json& entry, HintSaveItemData& out, const std::string& where) {
    // The entry must be an object, as ReadList has checked, because value() throws on other types.
    // An entry without info gets an empty object here, so its flags all read false.
    const Engine::Json info = entry.value("info", Engine::Json::object());
    out.info.dscUnlocked = ReadFlag(info, "dscUnlocked", where);
    out.info.locUnlocked = ReadFlag(info, "locUnlocked", where);
    out.info.pzlsUnlocked = ReadFlag(info, "pzlsUnlocked", where);
    out.info.cheaterUnlocked = ReadFlag(info, "cheaterUnlocked", where);
    out.info.radar1Unlocked = ReadFlag(info, "radar1Unlocked", where);
    out.info.radar2Unlocked = ReadFlag(info, "radar2Unlocked", where);
}

template <>
void ReadInfo(const Engine::Json& entry, HintSavePuzleData& out, const std::string& where) {
    const Engine::Json info = entry.value("info", Engine::Json::object());
    out.info.dscUnlocked = ReadFlag(info, "dscUnlocked", where);
    out.info.locUnlocked = ReadFlag(info, "locUnlocked", where);
    out.info.itemsUnlocked = ReadFlag(info, "itemsUnlocked", where);
    out.info.cheaterUnlocked = ReadFlag(info, "cheaterUnlocked", where);
    out.info.radar1Unlocked = ReadFlag(info, "radar1Unlocked", where);
    out.info.radar2Unlocked = ReadFlag(info, "radar2Unlocked", where);
}

// Reads one list of entries; false when it is missing or not a list. An entry that is not an object, or
// has no name, is dropped and logged; fields the record does not know are ignored.
template <class Entry>
bool ReadList(const Engine::Json& json, const char* list, const char* nameKey, std::string Entry::*name,
              std::vector<Entry>& out) {
    const auto it = json.find(list);
    if (it == json.end() || !it->is_array()) {
        return false;
    }
    for (size_t i = 0; i < it->size(); ++i) {
        const Engine::Json& entry = (*it)[i];
        // Names the place for the log, such as Items[2], which ReadFlag extends to
        // Items[2].info.locUnlocked. Dropped entries still count, so the index is the position in
        // the stored list.
        const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
        const auto entryName = entry.is_object() ? entry.find(nameKey) : entry.end();
        if (!entry.is_object() || entryName == entry.end() || !entryName->is_string()) {
            Log::Warning("Hint record: " + where + " has no " + nameKey + "; it is dropped");
            continue;
        }
        Entry read;
        read.*name = entryName->get<std::string>();
        ReadInfo(entry, read, where);
        out.push_back(std::move(read));
    }
    // An empty list is also a success; only a missing list or a value of another type makes the
    // record unusable.
    return true;
}

// Why a stored text gives no usable record, or empty when it does; `record` gets what it holds.
std::string ParseRecord(const std::string& text, HintSaveData& record) {
    // With exceptions turned off, malformed or empty text comes back as a discarded value instead
    // of throwing.
    const Engine::Json json = Engine::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return "it is not a JSON object";
    }
    if (!ReadList(json, "Items", "itemName", &HintSaveItemData::itemName, record.Items)) {
        return "its list 'Items' is missing";
    }
    if (!ReadList(json, "Puzles", "puzleName", &HintSavePuzleData::puzleName, record.Puzles)) {
        return "its list 'Puzles' is missing";
    }
    return {};
}

}  // namespace

std::string HintDataSaveLoadService::ToJsonText(const HintSaveData& data) {
    return Engine::WriteRecord(data, Engine::WriteContext{}).dump();
}

void HintDataSaveLoadService::Start() {
    if (gameRestarter_ == nullptr) {
        Log::Warning("Game restarter is NULL");
        return;
    }
    gameRestarter_->OnStartGame().Add(this, &HintDataSaveLoadService::OnStartGame);
    // Remembers the restarter actually subscribed to, so that OnDestroy unsubscribes from that one
    // and does nothing when Start returned early.
    listenedRestarter_.Reset(gameRestarter_);
}

void HintDataSaveLoadService::OnDestroy() {
    if (Zundrel::Game::IGameRestarter* restarter = listenedRestarter_.Get()) {
        restarter->OnStartGame().Remove(this, &HintDataSaveLoadService::OnStartGame);
    }
}

// Writes the whole record each time, so one call after several changes is enough.
void HintDataSaveLoadService::Save() {
    if (saveLoadService_ == nullptr) {
        Log::Error("HintDataSaveLoadService on '" + gameObject().name +
                   "': no preference store; the record is not saved");
        return;
    }
    saveLoadService_->SaveService().SaveStringProperty(kKey, ToJsonText(currentData_));
    Engine::Trace::Record(
        "hints", kKey,
        {{"action", "stored"}, {"items", currentData_.Items.size()}, {"puzles", currentData_.Puzles.size()}});
}

void HintDataSaveLoadService::Init(IHintsData* asset) {
    // Stored before the early return, because Load may need the catalogue later even when a record
    // exists now.
    hintsData_ = asset;
    // An existing key leaves currentData_ untouched; reading the stored record is left to Load.
    if (asset == nullptr || saveLoadService_ == nullptr || saveLoadService_->LoadService().HasKey(kKey)) {
        return;
    }
    HintSaveData fresh;
    for (const IHintData* row : asset->Items()) {
        const auto* item = dynamic_cast<const IHintItemData*>(row);
        if (item == nullptr || item->ItemData() == nullptr) {
            Log::Warning("Hint catalogue: an item row has no item; it gets no record entry");
            continue;
        }
        fresh.Items.emplace_back();
        fresh.Items.back().itemName = item->ItemData()->Name();
    }
    for (const IHintData* row : asset->Puzles()) {
        const auto* puzle = dynamic_cast<const IHintPuzleData*>(row);
        if (puzle == nullptr || puzle->PuzleData() == nullptr) {
            Log::Warning("Hint catalogue: a puzzle row has no puzzle; it gets no record entry");
            continue;
        }
        fresh.Puzles.emplace_back();
        fresh.Puzles.back().puzleName = puzle->PuzleData()->Name();
    }
    currentData_ = std::move(fresh);
    Save();
}

void HintDataSaveLoadService::Load() {
    if (saveLoadService_ == nullptr) {
        return;
    }
    // Read into a local first: when 'Puzles' is missing, the items are already filled in, and such
    // a half-read record must not reach currentData_.
    HintSaveData read;
    const std::string problem = ParseRecord(saveLoadService_->LoadService().LoadStringProperty(kKey), read);
    if (problem.empty()) {
        currentData_ = std::move(read);
        return;
    }
    // Unusable: every unlock in it is lost, as a record without its lists always was.
    Log::Warning("Hint record '" + std::string(kKey) + "' is not usable (" + problem +
                 "); a fresh record replaces it");
    // Cleared here because Init does nothing without a catalogue; the record is then empty instead
    // of keeping its earlier entries.
    currentData_ = HintSaveData{};
    // The key must go before Init is called, since Init returns at once while the key exists and
    // no fresh record would be written.
    saveLoadService_->LoadService().DeleteKey(kKey);
    Init(hintsData_);
}

// Finds the entry by name or appends a new one, without saving. The reference points into a
// vector, so it holds only until another item entry is appended or the record is replaced by Init
// or Load; do not keep it across such calls.
HintSaveItemData& HintDataSaveLoadService::ItemEntry(const std::string& name) {
    for (HintSaveItemData& entry : currentData_.Items) {
        if (entry.itemName == name) {
            return entry;
        }
    }
    currentData_.Items.emplace_back();
    currentData_.Items.back().itemName = name;
    return currentData_.Items.back();
}

HintSavePuzleData& HintDataSaveLoadService::PuzleEntry(const std::string& name) {
    for (HintSavePuzleData& entry : currentData_.Puzles) {
        if (entry.puzleName == name) {
            return entry;
        }
    }
    currentData_.Puzles.emplace_back();
    currentData_.Puzles.back().puzleName = name;
    return currentData_.Puzles.back();
}

// A non-null item always yields an entry, made on the spot if needed. The pointer has the same
// short life as the reference from ItemEntry, and the caller must call Save to store what it
// changes through it.
IHintSaveBaseData* HintDataSaveLoadService::GetItem(const Zundrel::Scriptables::Items::IItemData* itemData) {
    return itemData != nullptr ? &ItemEntry(itemData->Name()) : nullptr;
}

IHintSaveBaseData* HintDataSaveLoadService::GetPuzle(
    const Zundrel::Scriptables::Puzles::IPuzleData* puzleData) {
    return puzleData != nullptr ? &PuzleEntry(puzleData->Name()) : nullptr;
}

// Complete means that description and location are unlocked, and the related puzzles or items too
// if there are requirements. An item with dscUnlocked and locUnlocked set but not pzlsUnlocked is
// complete only when HasRequirements is false. Cheater and radar unlocks do not count, and a view
// of neither kind is never complete. Asking about an unknown name adds an entry for it in memory.
bool HintDataSaveLoadService::IsCompleted(const ISelectableHintView* view) {
    if (const auto* item = dynamic_cast<const IHintItemView*>(view);
        item != nullptr && item->ItemData() != nullptr) {
        const HintSaveItemInfo& info = ItemEntry(item->ItemData()->Name()).info;
        return info.dscUnlocked && info.locUnlocked &&
               (info.pzlsUnlocked || !item->ItemData()->HasRequirements());
    }
    if (const auto* puzle = dynamic_cast<const IHintPuzleView*>(view);
        puzle != nullptr && puzle->PuzleData() != nullptr) {
        const HintSavePuzleInfo& info = PuzleEntry(puzle->PuzleData()->Name()).info;
        return info.dscUnlocked && info.locUnlocked &&
               (info.itemsUnlocked || !puzle->PuzleData()->HasRequirements());
    }
    return false;
}

void HintDataSaveLoadService::UnlockItemDescription(const Zundrel::Scriptables::Items::IItemData* itemData) {
    if (itemData == nullptr) {
        return;
    }
    ItemEntry(itemData->Name()).info.dscUnlocked = true;
    Save();
}

void HintDataSaveLoadService::UnlockPuzleDescription(
    const Zundrel::Scriptables::Puzles::IPuzleData* puzleData) {
    if (puzleData == nullptr) {
        return;
    }
    PuzleEntry(puzleData->Name()).info.dscUnlocked = true;
    Save();
}

// A new game takes back only the cheater and radar unlocks. An entry with dscUnlocked and
// radar1Unlocked set keeps the first and loses the second. One Save after both loops stores the
// result.
void HintDataSaveLoadService::OnStartGame() {
    for (HintSaveItemData& entry : currentData_.Items) {
        entry.info.cheaterUnlocked = entry.info.radar1Unlocked = entry.info.radar2Unlocked = false;
    }
    for (HintSavePuzleData& entry : currentData_.Puzles) {
        entry.info.cheaterUnlocked = entry.info.radar1Unlocked = entry.info.radar2Unlocked = false;
    }
    Save();
}

}  // namespace Vorn::Game::Hints
