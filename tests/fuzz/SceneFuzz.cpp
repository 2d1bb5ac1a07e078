// A scene file with every type of the game registered: it parses or is refused with a load error.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/EngineServices.h"
#include "engine/core/Fields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneData.h"
#include "foundation/composition/GameTypes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Zundrel::Engine::TypeRegistry& types = [] () -> const Zundrel::Engine::TypeRegistry& {
        static Zundrel::Engine::TypeRegistry registry;
        Zundrel::App::RegisterEngineTypes(registry);
        Zundrel::Composition::RegisterGameTypes(registry);
        return registry;
    }();
    try {
        (void)Zundrel::Engine::SceneData::ParseText(std::string_view(reinterpret_cast<const char*>(data), size),
                                                    "fuzz.scene.json", types);
    } catch (const Zundrel::Engine::LoadError&) {
    }
    return 0;
}
