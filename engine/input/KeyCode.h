#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// Keyboard keys by their usual names; scripts and data name them as written here.
enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Delete,
    Insert,
    Home,
    End,
    PageUp,
    PageDown,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    LeftShift,
    RightShift,
    LeftControl,
    RightControl,
    LeftAlt,
    RightAlt,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Minus,
    Equals,
    Comma,
    Period,
    Slash,
    Count
};

std::string_view KeyName(KeyCode key);
// Case-insensitive; also accepts "0".."9" for the digit row. Unknown names give nothing.
std::optional<KeyCode> KeyFromName(std::string_view name);

// In scene files a key is written by its name ("F1", "Space", "E"); an unknown name is an error naming
// the field. A whole number is still read as the key's position in the list above.
template <>
struct FieldCodec<KeyCode> {
    static void Read(KeyCode& v, const Json& j, const ReadContext& c);
    static void Write(const KeyCode& v, Json& j, const WriteContext& c);
};

}  // namespace Zundrel::Engine
