/*
 * Turns a named text resource, or CSV text, into records keyed by column name. Read finds a file
 * under the shared resources folder, loads it whole and hands it to Parse, which cuts lines, then
 * cells, and gives each data cell to ReadCell for typing. The splitters return views into the
 * caller's text, so that text must outlive them, while records own copies and may outlive it.
 * SetResourcesFolder has to run before Read, as the folder starts as an empty path. Failures in
 * Read are logged and give an empty list.
 */
#include "foundation/csv/CSVReader.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/log/Log.h"

namespace Zundrel::Data {

namespace {

// A function-local static is built on first use, so other static initialisers can call this
// without depending on initialisation order.
std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

// A fixed ASCII set, so the result does not change with the locale as std::isspace can.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && IsBlank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Drops one leading '+' (from_chars takes only '-').
std::string_view PlusSignDropped(std::string_view s) {
    // "+5" becomes "5", but "+-5" is left whole so that it fails to parse instead of reading as
    // -5. A lone "+" also stays and fails.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-' && s[1] != '+') {
        s.remove_prefix(1);
    }
    return s;
}

bool ReadsAsInt(std::string_view s, int32_t& out) {
    s = PlusSignDropped(TrimBlanks(s));
    if (s.empty()) {
        return false;
    }
    // The number must use up all the characters: "12a" stops at 'a' and is refused. The parsed 12
    // is still written to out then, so out counts only when the result is true.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
    return error == std::errc() && end == s.data() + s.size();
}

// Always a decimal point, never the device language's separators; non-finite values stay text.
bool ReadsAsFloat(std::string_view s, float& out) {
    s = PlusSignDropped(TrimBlanks(s));
    if (s.empty()) {
        return false;
    }
    // "1,5" stops at the comma and "0x10" at the 'x', so both stay text. from_chars accepts "inf"
    // and "nan", which is why isfinite is checked as well.
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return error == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Quotes at both ends go, then every backslash.
std::string Cleaned(std::string_view cell) {
    // Worked example: "a\"b" in quotes loses its outer quotes, then the backslash, and ends as
    // a"b. A cell of quotes alone becomes empty.
    while (!cell.empty() && cell.front() == '"') {
        cell.remove_prefix(1);
    }
    while (!cell.empty() && cell.back() == '"') {
        cell.remove_suffix(1);
    }
    std::string out;
    out.reserve(cell.size());
    for (const char c : cell) {
        if (c != '\\') {
            out.push_back(c);
        }
    }
    return out;
}

// An absolute name is refused because path's operator/ would drop the folder in front of it. Parts
// are compared whole: "a..b" passes, while "x/../y" is refused even though it would resolve
// inside.
bool LeavesFolder(std::string_view name) {
    const std::filesystem::path path(name);
    if (name.empty() || path.is_absolute()) {
        return true;
    }
    for (const auto& part : path) {
        if (part == "..") {
            return true;
        }
    }
    return false;
}

}  // namespace

void CSVReader::SetResourcesFolder(std::filesystem::path folder) {
    Folder() = std::move(folder);
}

const std::filesystem::path& CSVReader::ResourcesFolder() {
    return Folder();
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
    // Line breaks are CR LF, LF CR, LF or CR, tried in that order at each place.
    std::vector<std::string_view> lines;
    size_t start = 0;
    size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // Taking two characters as one break keeps a CR LF file from giving an empty line after
        // each row.
        const bool pair =
            i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
        i += pair ? 2 : 1;
        start = i;
    }
    // The rest is added even when empty, so there is at least one line, and text ending in a break
    // gives a final empty one: "a\n" gives "a" and "".
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitCells(std::string_view line) {
    // A comma splits when an even number of double quotes follows it up to the end of the line, that is,
    // when it is outside quotes.
    size_t quotesAfter = 0;
    // Counting the quotes first lets the second loop know how many lie ahead without rescanning.
    // For a,"b,c",d the count is 2 at the first comma (split), 1 at the second (kept) and 0 at the
    // third (split), giving three cells.
    for (const char c : line) {
        quotesAfter += c == '"' ? 1 : 0;
    }
    std::vector<std::string_view> cells;
    size_t start = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    cells.push_back(line.substr(start));
    return cells;
}

// Integer is tried before float because a float would accept whole numbers too. "12" gives the
// integer 12, "1.5" a float, and "3000000000" overflows int32_t and falls through to a float.
// Blanks are ignored for numbers but kept in text.
CsvValue CSVReader::ReadCell(std::string_view rawCell) {
    std::string value = Cleaned(rawCell);
    int32_t asInt = 0;
    if (ReadsAsInt(value, asInt)) {
        return asInt;
    }
    float asFloat = 0.0f;
    if (ReadsAsFloat(value, asFloat)) {
        return asFloat;
    }
    return value;
}

std::vector<CsvRecord> CSVReader::Parse(std::string_view text) {
    std::vector<CsvRecord> records;
    // A byte-order mark would otherwise end up in the first column's name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3);
    }
    const std::vector<std::string_view> lines = SplitLines(text);
    // A header line alone has no data to give.
    if (lines.size() <= 1) {
        return records;
    }
    std::vector<std::string> header;
    for (const std::string_view cell : SplitCells(lines[0])) {
        header.emplace_back(cell);
    }
    // SplitCells returns at least one cell, so header[0] exists even for an empty first line.
    Engine::Log::Info("Set Header to " + header[0]);

    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> cells = SplitCells(lines[i]);
        // Tests the raw cell: blank lines and rows starting with a comma are skipped, but a first
        // cell written as "" still counts as filled.
        if (cells.empty() || cells[0].empty()) {
            continue;
        }
        // A first cell of exactly header, unquoted, replaces the column names for the rows that
        // follow, so one text can hold several tables.
        if (cells[0] == "header") {
            header.assign(cells.begin(), cells.end());
            Engine::Log::Info("Change header to " + std::string(cells[0]));
        }
        CsvRecord record;
        // Stops at the shorter of the two: a short row lacks its last columns in the record, and
        // extra cells are dropped. With a repeated column name the later cell wins.
        for (size_t j = 0; j < header.size() && j < cells.size(); ++j) {
            record[header[j]] = ReadCell(cells[j]);
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::vector<CsvRecord> CSVReader::Read(std::string_view file) {
    if (LeavesFolder(file)) {
        Engine::Log::Error("CSVReader: the resource name '" + std::string(file) +
                           "' is empty or points outside the resources folder; no records");
        return {};
    }
    std::filesystem::path found;
    // The name as given is tried first, so "names.csv" works too, and with both present names.csv
    // is taken before names.txt.
    for (const char* extension : {"", ".csv", ".txt"}) {
        const std::filesystem::path candidate = Folder() / (std::string(file) + extension);
        std::error_code error;
        // The error_code overload reports a missing or unreachable path as false where the other
        // one could throw.
        if (std::filesystem::is_regular_file(candidate, error)) {
            found = candidate;
            break;
        }
    }
    if (found.empty()) {
        Engine::Log::Error("CSVReader: no text resource named '" + std::string(file) + "' in '" +
                           Folder().string() + "'; no records");
        return {};
    }
    std::ifstream in(found, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A failed open sets failbit without eofbit, which this test catches.
    if (!in.good() && !in.eof()) {
        Engine::Log::Error("CSVReader: cannot read '" + found.string() + "'; no records");
        return {};
    }
    // A zero byte marks binary data; UTF-16 text with ASCII characters holds such bytes and is
    // refused as well.
    if (text.find('\0') != std::string::npos) {
        Engine::Log::Error("CSVReader: '" + found.string() + "' is not text; no records");
        return {};
    }
    return Parse(text);
}

}  // namespace Zundrel::Data
