/*
 * Converts text from reading order to the order in which a left-to-right renderer draws it.
 * FixRightToLeft decodes the UTF-8, splits it at newlines and sends each line through ShapeArabic
 * and then ReorderLine. That order matters, because shaping looks at a letter's neighbours in
 * reading order and reversing would swap them. The shaped forms still lie in the ranges of
 * IsRightToLeft, so reordering recognises them like the base letters.
 */
#include "engine/localization/RightToLeft.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/text/Utf8.h"

namespace Zundrel::Engine {

namespace {

// Presentation forms of the basic Arabic letters: isolated, final, initial, medial (0: none, the
// letter joins only to the one before it).
struct ArabicForms {
    // A zero in final as well, as for 0x0621, means the letter joins on neither side.
    char32_t letter, isolated, final, initial, medial;
};
// FormsOf scans the rows one by one, so their order is free. The size has to match the rows, since
// a zero row left at the end would match the character 0.
constexpr std::array<ArabicForms, 37> kArabic = {{
    {0x0621, 0xFE80, 0, 0, 0},
    {0x0622, 0xFE81, 0xFE82, 0, 0},
    {0x0623, 0xFE83, 0xFE84, 0, 0},
    {0x0624, 0xFE85, 0xFE86, 0, 0},
    {0x0625, 0xFE87, 0xFE88, 0, 0},
    {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C},
    {0x0627, 0xFE8D, 0xFE8E, 0, 0},
    {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92},
    {0x0629, 0xFE93, 0xFE94, 0, 0},
    {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98},
    {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C},
    {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0},
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4},
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8},
    {0x062F, 0xFEA9, 0xFEAA, 0, 0},
    {0x0630, 0xFEAB, 0xFEAC, 0, 0},
    {0x0631, 0xFEAD, 0xFEAE, 0, 0},
    {0x0632, 0xFEAF, 0xFEB0, 0, 0},
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4},
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8},
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC},
    {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0},
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4},
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8},
    {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC},
    {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0},
    {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4},
    {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8},
    {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC},
    {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0},
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4},
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8},
    {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC},
    {0x0648, 0xFEED, 0xFEEE, 0, 0},
    {0x0649, 0xFEEF, 0xFEF0, 0, 0},
    {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4},
    {0x0640, 0x0640, 0x0640, 0x0640, 0x0640},  // tatweel joins on both sides and has one shape
}};

const ArabicForms* FormsOf(char32_t c) {
    for (const auto& f : kArabic) {
        if (f.letter == c) {
            return &f;
        }
    }
    return nullptr;
}

// Marks (harakat) sit on a letter and do not break joining.
bool IsTransparent(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

bool IsRightToLeft(char32_t c) {
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Letters of left-to-right scripts and digits: they keep their order inside right-to-left text.
bool IsLeftToRight(char32_t c) {
    if (IsDigit(c)) {
        return true;
    }
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) {
        return true;
    }
    // 0xD7 and 0xF7, the multiplication and division signs, sit among these letters but count as
    // punctuation.
    return c >= 0xC0 && c < 0x0590 && c != 0xD7 && c != 0xF7;
}

// Swaps paired brackets, because reversal alone would turn them the wrong way: "(", letter, ")"
// reversed starts with ")", which mirroring turns back into "(".
char32_t Mirror(char32_t c) {
    switch (c) {
        case U'(':
            return U')';
        case U')':
            return U'(';
        case U'[':
            return U']';
        case U']':
            return U'[';
        case U'{':
            return U'}';
        case U'}':
            return U'{';
        case U'<':
            return U'>';
        case U'>':
            return U'<';
        default:
            return c;
    }
}

// The index of the next letter that is not a mark, or npos.
size_t NextLetter(const std::u32string& s, size_t i) {
    // Looks past marks, so two letters join across them. The result may also be a space or a Latin
    // letter, for which FormsOf gives null and no join happens.
    for (size_t k = i + 1; k < s.size(); ++k) {
        if (!IsTransparent(s[k])) {
            return k;
        }
    }
    return std::u32string::npos;
}

// Picks each letter's form from two facts: whether the previous letter joins to it and whether it
// joins to the next. For 0x0628 0x0627 0x0628 the first joins onward and takes its initial form
// 0xFE91, the second takes its final form 0xFE8E but cannot join onward, and so the third stands
// isolated as 0xFE8F.
std::u32string ShapeArabic(const std::u32string& in) {
    std::u32string out;
    out.reserve(in.size());
    bool joinsBefore = false;  // the previous letter reaches out to this one
    for (size_t i = 0; i < in.size(); ++i) {
        const char32_t c = in[i];
        const ArabicForms* forms = FormsOf(c);
        if (forms == nullptr) {
            out.push_back(c);
            // A mark leaves the join open for the letter after it; any other character without
            // forms ends it.
            if (!IsTransparent(c)) {
                joinsBefore = false;
            }
            continue;
        }
        const size_t next = NextLetter(in, i);
        const ArabicForms* nextForms = next != std::u32string::npos ? FormsOf(in[next]) : nullptr;
        if (c == 0x0644 && nextForms != nullptr) {
            // Lam followed by an alef becomes one ligature.
            char32_t ligature = 0;
            switch (in[next]) {
                case 0x0622:
                    ligature = 0xFEF5;
                    break;
                case 0x0623:
                    ligature = 0xFEF7;
                    break;
                case 0x0625:
                    ligature = 0xFEF9;
                    break;
                case 0x0627:
                    ligature = 0xFEFB;
                    break;
                default:
                    break;
            }
            if (ligature != 0) {
                // The joined shape directly follows the isolated one in Unicode: 0x0644 0x0627
                // gives 0xFEFB alone, but 0xFEFC after a joining letter such as 0x0628.
                out.push_back(joinsBefore ? ligature + 1 : ligature);
                // The jump to the alef below would skip these marks, so they are copied after the
                // ligature.
                for (size_t k = i + 1; k < next; ++k) {
                    out.push_back(in[k]);  // marks between lam and alef
                }
                i = next;
                // An alef does not join onward, so the letter after the ligature starts afresh.
                joinsBefore = false;
                continue;
            }
        }
        const bool dual = forms->initial != 0;
        // The next letter must be able to take the join too: before 0x0621, which has no final
        // form, even a dual-joining letter stays unjoined on that side.
        const bool joinsAfter = dual && nextForms != nullptr && nextForms->final != 0;
        char32_t shaped = forms->isolated;
        if (joinsBefore && joinsAfter) {
            shaped = forms->medial;
        } else if (joinsBefore) {
            shaped = forms->final != 0 ? forms->final : forms->isolated;
        } else if (joinsAfter) {
            shaped = forms->initial;
        }
        out.push_back(shaped);
        // The next letter reuses this decision, so both sides of a join always agree.
        joinsBefore = joinsAfter;
    }
    return out;
}

// Cuts the line into units and writes them out from last to first. With R1, R2 and R3 as
// right-to-left letters, "R1 R2 ab cd R3" keeps "ab cd" as one unit, and the result reads "R3 ab
// cd R2 R1".
std::u32string ReorderLine(const std::u32string& line) {
    // Without this exit a plain line such as "a." would come out as ".a".
    if (std::none_of(line.begin(), line.end(), IsRightToLeft)) {
        return line;
    }
    // Units in logical order: runs of left-to-right text (with the spaces and punctuation inside them)
    // stay whole; everything else is one character, mirrored.
    std::vector<std::u32string> units;
    size_t i = 0;
    while (i < line.size()) {
        if (!IsLeftToRight(line[i])) {
            units.emplace_back(1, Mirror(line[i]));
            ++i;
            continue;
        }
        size_t end = i + 1;  // one past the last left-to-right character of the run
        size_t k = end;
        // Runs ahead over spaces and punctuation, but end moves only when another left-to-right
        // character follows. In "12, " before an Arabic letter the run is just "12".
        while (k < line.size() && !IsRightToLeft(line[k])) {
            if (IsLeftToRight(line[k])) {
                end = k + 1;
            }
            ++k;
        }
        units.emplace_back(line.substr(i, end - i));
        // Continues from end rather than k, so the punctuation passed over after the run becomes
        // units of its own.
        i = end;
    }
    std::u32string out;
    out.reserve(line.size());
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        out += *it;
    }
    return out;
}

}  // namespace

bool HasRightToLeft(std::string_view text) {
    const std::u32string s = Utf8::Decode(text);
    return std::any_of(s.begin(), s.end(), IsRightToLeft);
}

std::string FixRightToLeft(std::string_view text) {
    const std::u32string logical = Utf8::Decode(text);
    std::u32string out;
    out.reserve(logical.size());
    size_t start = 0;
    // Each line is cut out before shaping, so letters do not join across a newline and the lines
    // keep their order. Text ending in a newline makes one last pass over an empty line, which
    // adds nothing.
    while (start <= logical.size()) {
        size_t end = logical.find(U'\n', start);
        if (end == std::u32string::npos) {
            end = logical.size();
        }
        out += ReorderLine(ShapeArabic(logical.substr(start, end - start)));
        if (end == logical.size()) {
            break;
        }
        out.push_back(U'\n');
        start = end + 1;
    }
    return Utf8::Encode(out);
}

}  // namespace Zundrel::Engine
