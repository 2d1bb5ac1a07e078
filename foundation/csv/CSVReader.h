#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Zundrel::Data {

// One cell of a table read from CSV: a 32-bit integer, a float, or text.
using CsvValue = std::variant<int32_t, float, std::string>;
// One data line, by column name.
using CsvRecord = std::map<std::string, CsvValue, std::less<>>;

// Reads comma-separated tables from the game's built-in text resources into records keyed by the
// header line's column names. Numbers read with a decimal point whatever the device's language, so a
// table reads the same on every device.
class CSVReader {
public:
    // The splitting rules as regular expressions; the reader applies them by hand, in one pass per line.
    // A cell ends at a comma followed by an even number of double quotes up to the end of the line.
    static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*[^"]*$))";
    // Line breaks: CR LF, LF CR, LF or CR, tried in that order.
    static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
    // What is taken off both ends of a cell.
    static constexpr std::string_view TRIM_CHARS = "\"";

    // The folder the built-in text resources are looked up in (the runner sets <data>/Resources).
    static void SetResourcesFolder(std::filesystem::path folder);
    static const std::filesystem::path& ResourcesFolder();

    // The records of the resource named `file` ("names" finds names, names.csv or names.txt). A resource
    // that is missing, outside the folder or not text is logged (naming it) and gives no records.
    static std::vector<CsvRecord> Read(std::string_view file);
    // The records of CSV text.
    static std::vector<CsvRecord> Parse(std::string_view text);

    // The pieces, for tools and tests.
    static std::vector<std::string_view> SplitLines(std::string_view text);
    static std::vector<std::string_view> SplitCells(std::string_view line);
    // A cleaned cell as an int when it reads as one, else a float, else the text.
    static CsvValue ReadCell(std::string_view rawCell);
};

}  // namespace Zundrel::Data
