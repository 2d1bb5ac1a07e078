/*
 * Expands numbered placeholders in one left-to-right pass, appending to a single output string
 * while an index moves through the format. Plain characters and doubled braces are copied straight
 * across; a single '{' starts a parse of number, optional alignment and optional format part. The
 * first error returns at once, so a caller gets either the whole text or a failure, never a
 * half-filled string. Arguments that go unused are not an error.
 */
#include "foundation/localization/CompositeFormat.h"

#include <cstddef>

#include "engine/text/Utf8.h"

namespace Zundrel::Game::Localization {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void SkipSpaces(std::string_view s, size_t& i) {
    while (i < s.size() && s[i] == ' ') {
        ++i;
    }
}

Engine::Failure Fail(size_t position, const std::string& what) {
    return Engine::Failure{what + " at character " + std::to_string(position)};
}

// Reads digits into value; false when there are none or the number is absurdly long.
bool ReadNumber(std::string_view s, size_t& i, size_t& value) {
    const size_t start = i;
    value = 0;
    while (i < s.size() && IsDigit(s[i])) {
        // Six digits are the limit, so 999999 is accepted and a seventh digit fails. This keeps
        // value from overflowing and bounds the padding a width can ask for.
        if (i - start >= 6) {
            return false;
        }
        value = value * 10 + static_cast<size_t>(s[i] - '0');
        ++i;
    }
    return i > start;
}

}  // namespace

Engine::Result<std::string> FormatComposite(std::string_view format, std::span<const std::string> arguments) {
    std::string out;
    out.reserve(format.size());
    size_t i = 0;
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            return Fail(i, "a '}' without its '{'");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // Failures inside the placeholder report the position of its '{', not the place where
        // parsing stopped.
        const size_t open = i;
        ++i;
        size_t index = 0;
        if (!ReadNumber(format, i, index)) {
            return Fail(open, "a '{' not followed by an argument number");
        }
        SkipSpaces(format, i);
        bool leftAligned = false;
        size_t width = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            SkipSpaces(format, i);
            if (i < format.size() && format[i] == '-') {
                leftAligned = true;
                ++i;
            }
            if (!ReadNumber(format, i, width)) {
                return Fail(open, "a placeholder with a bad alignment");
            }
            SkipSpaces(format, i);
        }
        if (i < format.size() && format[i] == ':') {
            // Stopping at '{' as well makes a brace nested in the format part fail the check below
            // instead of being swallowed.
            while (i < format.size() && format[i] != '}' && format[i] != '{') {
                ++i;
            }
        }
        if (i >= format.size() || format[i] != '}') {
            return Fail(open, "a placeholder that is not closed");
        }
        ++i;
        if (index >= arguments.size()) {
            return Fail(open, "placeholder {" + std::to_string(index) + "} with only " +
                                  std::to_string(arguments.size()) + " value(s)");
        }
        const std::string& value = arguments[index];
        const size_t length = Engine::Utf8::Length(value);
        // The comparison comes first because the subtraction is unsigned and would wrap for a
        // value longer than the width. "{0,6}" with "abc" gives 3 spaces; a longer value is never
        // cut.
        const std::string padding(width > length ? width - length : 0, ' ');
        if (leftAligned) {
            out += value;
            out += padding;
        } else {
            out += padding;
            out += value;
        }
    }
    return out;
}

}  // namespace Zundrel::Game::Localization
