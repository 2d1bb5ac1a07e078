/*
 * Stores a record as JSON text in one entry of the world's preference store. Save sets the entry
 * and flushes it; Load parses it, and moves text it cannot parse to a free key so that the module
 * can start afresh. The store is looked up on each call and may be absent.
 */
#include "foundation/persistence/SaveLoadDataPrefsStore.h"

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"

namespace Zundrel::Data::Persistence {

Engine::PreferenceStore* SaveLoadDataPrefsStore::Store() const {
    Engine::PreferenceStore* store = world().Get<Engine::PreferenceStore>();
    if (store == nullptr) {
        Engine::Log::Error("preference-store save back end on '" + gameObject().name +
                           "': the world has no preference store");
    }
    return store;
}

Engine::Status SaveLoadDataPrefsStore::Save(const ISaveRecord& dataToSave, std::string_view fileNameOrKey) {
    Engine::PreferenceStore* store = Store();
    if (store == nullptr) {
        return SaveFailed("save entry '" + std::string(fileNameOrKey) + "' not written: no preference store");
    }
    store->SetString(fileNameOrKey, dataToSave.ToJsonText());
    if (Engine::Status flushed = store->Flush(); !flushed) {
        // The store keeps the change and writes it at its next flush.
        return SaveFailed("save entry '" + std::string(fileNameOrKey) +
                          "' not yet on disk: " + flushed.Error());
    }
    // Raised only after the flush succeeded, so listeners can take the data as written.
    OnSaveDataCompleted().Invoke();
    return {};
}

LoadStatus SaveLoadDataPrefsStore::Load(ISaveRecord& into, std::string_view fileNameOrKey) {
    Engine::PreferenceStore* store = Store();
    if (store == nullptr) {
        OnLoadDataFailed().Invoke();
        // Blocked makes the module refuse to save for now, because what is stored is unknown.
        return LoadStatus::Blocked;
    }
    // Tells an absent entry, normal on a first run and not logged here, from one that exists but
    // is empty, which gets a warning below.
    if (!store->HasKey(fileNameOrKey)) {
        return Missing();
    }
    const std::string text = store->GetString(fileNameOrKey);
    const std::string source = "preference entry '" + std::string(fileNameOrKey) + "'";
    if (text.empty()) {
        Engine::Log::Warning(source + " holds no record; starting empty");
        return Missing();
    }
    Engine::Status read = into.ReadJsonText(text, source);
    if (read) {
        return Loaded();
    }
    // The callback reports whether a candidate name is taken, so an entry set aside earlier is not
    // overwritten.
    const std::string aside =
        AsideName(fileNameOrKey, [store](const std::string& candidate) { return store->HasKey(candidate); });
    // The copy is made before the original is deleted, so the text is in the store at every step.
    store->SetString(aside, text);
    store->DeleteKey(fileNameOrKey);
    if (Engine::Status flushed = store->Flush(); !flushed) {
        // A failed flush does not change the result: the entry has already moved within the store,
        // so the old key is free for a new record.
        Engine::Log::Error("preference store not written after setting an entry aside: " + flushed.Error());
    }
    Engine::Log::Error(source + " cannot be read (" + read.Error() + "); moved it to '" + aside +
                       "' and starting empty");
    OnLoadDataFailed().Invoke();
    return LoadStatus::SetAside;
}

}  // namespace Zundrel::Data::Persistence
