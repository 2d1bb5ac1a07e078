/*
 * Converts between key codes and their text, for lookups and for scene data. One table indexed by
 * the enum value serves both directions. The codec resolves names through KeyFromName and reports
 * a failed lookup to the read context, whereas a number goes straight to the enum after a range
 * check.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <string>

namespace Zundrel::Engine {

namespace {
// Indexed by the enum value, so the order must match KeyCode exactly. One name too many does not
// compile, but a forgotten one shifts all names after it and leaves the last entry empty.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None",       "Backspace", "Tab",        "Return",      "Escape",
    "Space",      "Delete",    "Insert",     "Home",        "End",
    "PageUp",     "PageDown",  "UpArrow",    "DownArrow",   "LeftArrow",
    "RightArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
    "LeftAlt",    "RightAlt",  "Alpha0",     "Alpha1",      "Alpha2",
    "Alpha3",     "Alpha4",    "Alpha5",     "Alpha6",      "Alpha7",
    "Alpha8",     "Alpha9",    "A",          "B",           "C",
    "D",          "E",         "F",          "G",           "H",
    "I",          "J",         "K",          "L",           "M",
    "N",          "O",         "P",          "Q",           "R",
    "S",          "T",         "U",          "V",           "W",
    "X",          "Y",         "Z",          "F1",          "F2",
    "F3",         "F4",        "F5",         "F6",          "F7",
    "F8",         "F9",        "F10",        "F11",         "F12",
    "Minus",      "Equals",    "Comma",      "Period",      "Slash",
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold for non-ASCII bytes.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}
}  // namespace

std::string_view KeyName(KeyCode key) {
    const auto i = static_cast<size_t>(key);
    // A negative value turns into a huge index here, so it also falls back to "None".
    return i < kNames.size() ? kNames[i] : "None";
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
    // Relies on Alpha0 to Alpha9 being consecutive: "7" gives Alpha0 + 7, which is Alpha7.
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
    }
    // Starts at 1, so the text "None" is not accepted as a key.
    for (size_t i = 1; i < kNames.size(); ++i) {
        if (EqualsIgnoreCase(kNames[i], name)) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

void FieldCodec<KeyCode>::Read(KeyCode& v, const Json& j, const ReadContext& c) {
    if (j.is_number_integer()) {
        const auto index = j.get<int64_t>();
        // Compared as 64-bit before the cast, so a large number cannot wrap into range; Count
        // itself is rejected.
        if (index < 0 || index >= static_cast<int64_t>(KeyCode::Count)) {
            c.Fail("key number out of range");
        }
        v = static_cast<KeyCode>(index);
        return;
    }
    if (!j.is_string()) {
        c.Fail("expected a key name");
    }
    const std::string name = j.get<std::string>();
    const std::optional<KeyCode> key = KeyFromName(name);
    if (!key) {
        // The dereference below relies on Fail not returning.
        c.Fail("unknown key '" + name + "'");
    }
    v = *key;
}

void FieldCodec<KeyCode>::Write(const KeyCode& v, Json& j, const WriteContext&) {
    j = std::string(KeyName(v));
}

}  // namespace Zundrel::Engine
