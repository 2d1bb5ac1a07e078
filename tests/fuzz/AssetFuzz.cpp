// A data asset file with every type of the game registered, read through the asset database: it loads or is
// refused with a load error.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/EngineServices.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/AssetDatabase.h"
#include "foundation/composition/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and reused for the rest of the process, so the types are registered
    // only once.
    static const Zundrel::Engine::TypeRegistry& types = [] () -> const Zundrel::Engine::TypeRegistry& {
        static Zundrel::Engine::TypeRegistry registry;
        Zundrel::App::RegisterEngineTypes(registry);
        Zundrel::Composition::RegisterGameTypes(registry);
        return registry;
    }();
    // The process id in the name keeps fuzzers running in parallel from overwriting each other's
    // file.
    static const std::filesystem::path folder = [] {
        std::filesystem::path made =
            std::filesystem::temp_directory_path() / ("zundrel-fuzz-assets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load reads it. Truncation drops the tail of a longer earlier input.
    std::ofstream(folder / "fuzz.asset.json", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Zundrel::Engine::AssetDatabase assets(folder, types);
    // Only LoadError counts as a refusal; another exception type would escape and stop the fuzzer.
    try {
        (void)assets.Load("fuzz.asset.json");
    } catch (const Zundrel::Engine::LoadError&) {
    }
    return 0;
}
