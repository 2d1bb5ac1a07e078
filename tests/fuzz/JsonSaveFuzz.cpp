// An encrypted JSON save as the JSON back end reads it: decrypted (or taken as plain text) and read into a
// module's record, all or nothing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/persistence/CriptoSaveLoad.h"
#include "foundation/persistence/PersistentSaveData.h"
#include "foundation/persistence/SaveRecord.h"

using namespace Zundrel::Data::Persistence;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static CriptoSaveLoad& cipher = [] () -> CriptoSaveLoad& {
        CriptoSaveLoad::Shared().SetDefaultKey("FuzzBuiltInKey0123456789abcdefgh");
        return CriptoSaveLoad::Shared();
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string plain = cipher.DecryptString(text, "");
    PersistentSaveData read{};
    SaveRecord<PersistentSaveData> record(read);
    (void)record.ReadJsonText(plain, "fuzz.json");
    (void)record.ReadJsonText(text, "fuzz.json");
    return 0;
}
