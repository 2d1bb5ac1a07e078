// The headless input script: any text parses or throws the script error naming its line.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        (void)Zundrel::Engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                                  "fuzz.input");
    } catch (const Zundrel::Engine::InputScriptError&) {
    }
    return 0;
}
