#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Zundrel::Engine {

// The 32 named layers of the project. "Default" is always index 0.
class Layers {
public:
    static constexpr int kCount = 32;
    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static void SetName(int layer, std::string name);
    // Mask of every named layer listed; unknown names are skipped.
    template <class... Names>
    static uint32_t GetMask(Names... names) {
        uint32_t mask = 0;
        for (std::string_view n : {std::string_view(names)...}) {
            const int layer = NameToLayer(n);
            if (layer >= 0) {
                mask |= 1u << layer;
            }
        }
        return mask;
    }
    static void ResetToDefaults();

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace Zundrel::Engine
