#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/result/Result.h"
#include "engine/storage/PreferenceStore.h"

namespace Zundrel::Utils {

// Wipes the device's preference store: settings, progress, hints, the age gate, everything but the save
// cipher's per-install key, which keeps the saved files readable.
class ZundrelEditorHelper final : public Engine::Component {
public:
    bool deletePrefs = false;  // the editor's button

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("deletePrefs", &ZundrelEditorHelper::deletePrefs);
    }

    // What a wipe did, in words for the designer.
    struct DeletePrefsOutcome {
        bool keptLegacyKeyEntry = false;  // an older build's copy of the save key stayed in the store
        Engine::Status saved;             // writing the emptied store
    };
    static DeletePrefsOutcome DeletePrefs(Engine::PreferenceStore& store);
};

}  // namespace Zundrel::Utils
