// The clips' sound files: any bytes give a sound or a failure saying why.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/audiodevice/SoundDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)Zundrel::Engine::DecodeSound(std::as_bytes(std::span(data, size)));
    return 0;
}
