// The CSV tables of the game's resources: any text gives records.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/csv/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Zundrel::Data::CSVReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
