#pragma once

#include <string>
#include <string_view>

#include "engine/core/Fields.h"

namespace Zundrel::Engine {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// A field codec for an enum written by name ("Greater") and read from the name or the number,
// so hand-written data files stay readable:
//     inline constexpr EnumName<Mode> kModeNames[] = {{Mode::A, "A"}, {Mode::B, "B"}};
//     template <> struct FieldCodec<Mode> : NamedEnumCodec<Mode, kModeNames> {};
template <class E, const auto& Names>
struct NamedEnumCodec {
    static void Read(E& v, const Json& j, const ReadContext& c) {
        if (j.is_number_integer()) {
            const auto n = j.get<long long>();
            for (const auto& entry : Names) {
                if (static_cast<long long>(entry.value) == n) {
                    v = entry.value;
                    return;
                }
            }
            c.Fail("unknown value " + std::to_string(n));
        }
        if (!j.is_string()) {
            c.Fail("expected a name");
        }
        const std::string text = j.get<std::string>();
        std::string known;
        for (const auto& entry : Names) {
            if (entry.name == text) {
                v = entry.value;
                return;
            }
            known += (known.empty() ? "" : ", ") + std::string(entry.name);
        }
        c.Fail("unknown value '" + text + "' (expected one of " + known + ")");
    }
    static void Write(const E& v, Json& j, const WriteContext&) { j = std::string(Name(v)); }
    static std::string_view Name(E v) {
        for (const auto& entry : Names) {
            if (entry.value == v) {
                return entry.name;
            }
        }
        return "?";
    }
};

}  // namespace Zundrel::Engine
