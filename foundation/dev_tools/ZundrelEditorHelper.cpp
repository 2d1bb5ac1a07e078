#include "foundation/dev_tools/ZundrelEditorHelper.h"

#include "foundation/persistence/CriptoSaveLoad.h"

namespace Zundrel::Utils {

ZundrelEditorHelper::DeletePrefsOutcome ZundrelEditorHelper::DeletePrefs(Engine::PreferenceStore& store) {
    // The per-install key lives in its own file; an older build may still hold its only copy in the store,
    // and deleting that would leave every encrypted save unreadable.
    const std::string_view keyEntry = Data::Persistence::CriptoSaveLoad::kKeyEntryName;
    DeletePrefsOutcome outcome;
    outcome.keptLegacyKeyEntry = store.HasKey(keyEntry);
    const std::string key = outcome.keptLegacyKeyEntry ? store.GetString(keyEntry) : std::string();
    store.DeleteAll();
    if (outcome.keptLegacyKeyEntry) {
        store.SetString(keyEntry, key);
    }
    outcome.saved = store.Save();
    return outcome;
}

}  // namespace Zundrel::Utils
