// The preference file as read at start-up: any bytes give entries or a failure, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/storage/PreferenceFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Zundrel::Engine::PreferenceFile::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
