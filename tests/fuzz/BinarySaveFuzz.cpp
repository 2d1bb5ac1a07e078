// A binary save as the binary back end reads it: the envelope and the object graph, all or nothing.
#include <cstddef>
#include <cstdint>
#include <span>

#include "foundation/persistence/PersistentSaveData.h"
#include "foundation/persistence/SaveRecord.h"

using namespace Zundrel::Data::Persistence;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PersistentSaveData read{};
    SaveRecord<PersistentSaveData> record(read);
    (void)record.ReadBinary(std::span(reinterpret_cast<const std::byte*>(data), size), "fuzz.zundrel");
    return 0;
}
