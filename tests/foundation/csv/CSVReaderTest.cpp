/*
 * Pins down how CSV text becomes records, from splitting lines and cells, through typing each
 * cell, to finding a resource file by name. Most tests hand text straight to Parse, ReadCell or
 * the splitters and compare with tables of expected values. The file tests instead point the
 * reader at a temporary folder, which is state shared by the whole reader and so is reset after
 * each test. Log output is captured where the messages are part of the expected behaviour.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "foundation/csv/CSVReader.h"
#include "tests/engine/storage/TempDirectory.h"

namespace Zundrel::Data {
namespace {

using Engine::CaptureSink;

// These helpers fix which alternative a CsvValue holds, so a comparison checks the type as well as
// the number: Int(2) and Float(2.0f) are different values.
CsvValue Int(int32_t v) {
    return v;
}
CsvValue Float(float v) {
    return v;
}
CsvValue Str(const char* v) {
    return std::string(v);
}

TEST(CSVReaderTest, ATableBecomesOneRecordPerDataLineWithIntsFloatsAndTexts) {
    CaptureSink log;
    const auto records = CSVReader::Parse(
        "name,age,height,nick\n"
        "Ana,30,1.65,\"the \\\"quick\\\" one\"\n"
        "Luis,007,2,x1\n");
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (CsvRecord{{"name", Str("Ana")},
                                     {"age", Int(30)},
                                     {"height", Float(1.65f)},
                                     {"nick", Str("the \"quick\" one")}}));
    // Types are chosen per cell, not per column: height is a float for Ana (1.65) but an int for
    // Luis (2).
    EXPECT_EQ(records[1],
              (CsvRecord{{"name", Str("Luis")}, {"age", Int(7)}, {"height", Int(2)}, {"nick", Str("x1")}}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Set Header to name"));
}

TEST(CSVReaderTest, CellsAreReadAsIntThenFloatThenTextWithADecimalPointAlways) {
    // The edges between the types matter most here. 2147483648 is one more than an int32 can hold
    // and falls through to float, while 1e99 is too large for a float and stays text. Quotes do
    // not force text, as "12" in quotes is still the int 12, and a backslash is dropped from a\b.
    // Words such as nan and inf and the hex form 0x10, which C's strtof would accept, must remain
    // text.
    const struct {
        const char* cell;
        CsvValue expected;
    } cases[] = {
        {"007", Int(7)},         {" 42 ", Int(42)},       {"+7", Int(7)},
        {"-3", Int(-3)},         {"1.5", Float(1.5f)},    {"-0.25", Float(-0.25f)},
        {"1e3", Float(1000.0f)}, {".5", Float(0.5f)},     {"2147483648", Float(2147483648.0f)},
        {"x1", Str("x1")},       {"", Str("")},           {"1,5", Str("1,5")},
        {"nan", Str("nan")},     {"inf", Str("inf")},     {"1e99", Str("1e99")},
        {"\"12\"", Int(12)},     {"\"a\\b\"", Str("ab")}, {"++1", Str("++1")},
        {"0x10", Str("0x10")},   {"1 2", Str("1 2")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSVReader::ReadCell(c.cell), c.expected) << "cell [" << c.cell << "]";
    }
}

TEST(CSVReaderTest, NumbersReadTheSameUnderADeviceLanguageThatWritesDecimalCommas) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string the pointer refers
    // to.
    const std::string saved = previous != nullptr ? previous : "C";
    bool switched = false;
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE", "fr_FR"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            switched = true;
            break;
        }
    }
    const auto records = CSVReader::Parse("a,b\n2.5,\"2,5\"\n");
    // Restored before the first assertion: a failing ASSERT returns from the test, and the changed
    // locale would then leak into the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].at("a"), Float(2.5f));
    EXPECT_EQ(records[0].at("b"), Str("2,5"));
    // Machines without such a locale still pass, so the log line tells that the comma case was not
    // really exercised.
    if (!switched) {
        GTEST_LOG_(INFO) << "no decimal-comma locale is installed; checked under the current one only";
    }
}

TEST(CSVReaderTest, QuotesCommasHeadersAndShortOrLongLinesFollowTheTableRules) {
    // Two rows are easy to misread. In "4" under the header a,b the record has no b key at all,
    // rather than an empty value. In the renaming row, a line whose first cell is the word header
    // replaces the column names and is then read as data too, giving header=header and c=c before
    // 3,4 is read under the new names.
    const struct {
        const char* name;
        const char* text;
        std::vector<CsvRecord> expected;
    } cases[] = {
        {"only a header line", "a,b,c", {}},
        {"a trailing line break is an empty line, skipped", "a,b\n1,2\n", {{{"a", Int(1)}, {"b", Int(2)}}}},
        {"a quoted comma stays in its cell",
         "a,b,c\nx,\"y, z\",w",
         {{{"a", Str("x")}, {"b", Str("y, z")}, {"c", Str("w")}}}},
        {"extra cells are ignored, missing ones left out",
         "a,b\n1,2,3\n4",
         {{{"a", Int(1)}, {"b", Int(2)}}, {{"a", Int(4)}}}},
        {"a quoted header keeps its quotes",
         "\"id\",name\n\"5\",\"Eva\"",
         {{{"\"id\"", Int(5)}, {"name", Str("Eva")}}}},
        {"a line starting with an empty cell is skipped", "a,b\n,2\n3,4", {{{"a", Int(3)}, {"b", Int(4)}}}},
        {"every kind of line break",
         "a\r\n1\n\r2\r3\n4",
         {{{"a", Int(1)}}, {{"a", Int(2)}}, {{"a", Int(3)}}, {{"a", Int(4)}}}},
        {"a header line renames the columns from there on, itself included",
         "a,b\n1,2\nheader,c\n3,4",
         {{{"a", Int(1)}, {"b", Int(2)}},
          {{"header", Str("header")}, {"c", Str("c")}},
          {{"header", Int(3)}, {"c", Int(4)}}}},
        {"a byte-order mark is not part of the first name", "\xEF\xBB\xBFid\n1", {{{"id", Int(1)}}}},
        {"an empty text", "", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CSVReader::Parse(c.text), c.expected) << c.name;
    }
}

TEST(CSVReaderTest, TheOnePassSplittersAgreeWithTheirRegularExpressions) {
    const auto split = [](const std::string& text, std::string_view pattern) {
        const std::regex re{std::string(pattern)};
        // Index -1 asks for the stretches between the matches, so the pattern describes
        // separators. The iterator yields no empty token after a final separator, and none of the
        // samples below ends in one.
        std::vector<std::string> out(std::sregex_token_iterator(text.begin(), text.end(), re, -1),
                                     std::sregex_token_iterator());
        return out;
    };
    const auto strings = [](const std::vector<std::string_view>& views) {
        return std::vector<std::string>(views.begin(), views.end());
    };
    // Includes quotes that are never closed, doubled quotes and leading empty cells, where a
    // hand-written scan and a pattern would most easily disagree.
    const std::string lines[] = {
        "a,b,c", R"(1,"x, y",3)", R"("q""uote",2)", R"(a,"open, never closed)", ",,x", R"("",",")",
    };
    for (const std::string& line : lines) {
        EXPECT_EQ(strings(CSVReader::SplitCells(line)), split(line, CSVReader::SPLIT_RE)) << line;
    }
    const std::string texts[] = {"a\r\nb\n\rc\nd\re", "a\n\nb", "one\r\r\ntwo"};
    for (const std::string& text : texts) {
        EXPECT_EQ(strings(CSVReader::SplitLines(text)), split(text, CSVReader::LINE_SPLIT_RE)) << text;
    }
}

TEST(CSVReaderTest, OnlyTheHeaderLinesAreLogged) {
    CaptureSink log;
    EXPECT_TRUE(CSVReader::Parse("a,b").empty());
    // A text with only a header yields no records and logs nothing, so the header message depends
    // on there being data lines.
    EXPECT_TRUE(log.records.empty());
    CSVReader::Parse("first,b\nheader,x\n1,2\n");
    ASSERT_EQ(log.records.size(), 2u);
    EXPECT_EQ(log.records[0].message, "Set Header to first");
    EXPECT_EQ(log.records[1].message, "Change header to header");
}

class CSVReaderFileTest : public ::testing::Test {
protected:
    // The folder is set for the class, not for an object. The constructor body runs after temp and
    // folder are initialised, so the path is already valid; the destructor clears it before temp
    // is destroyed.
    CSVReaderFileTest() { CSVReader::SetResourcesFolder(folder); }
    ~CSVReaderFileTest() override { CSVReader::SetResourcesFolder({}); }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    Engine::Testing::TempDirectory temp;
    // A reference into temp, so it must stay declared after it.
    const std::filesystem::path& folder = temp.Path();
};

TEST_F(CSVReaderFileTest, AResourceIsFoundByItsNameWithOrWithoutExtension) {
    Write("channels.csv", "key,name\nana,Ana\n");
    Write("levels.txt", "id\n3\n");
    ASSERT_EQ(CSVReader::Read("channels").size(), 1u);
    EXPECT_EQ(CSVReader::Read("channels.csv")[0].at("name"), Str("Ana"));
    EXPECT_EQ(CSVReader::Read("levels")[0].at("id"), Int(3));
}

TEST_F(CSVReaderFileTest, MissingForeignAndBinaryResourcesGiveNoRecordsAndSayWhich) {
    // The explicit length of 5 keeps the zero byte and the two bytes after it; without it the
    // string would end at the zero.
    Write("binary.csv", std::string("a\n\0\x01\x02", 5));
    const struct {
        const char* name;
        const char* says;
    } cases[] = {
        {"nothing-here", "nothing-here"},
        {"../outside", "outside the resources folder"},
        {"/etc/hostname", "outside the resources folder"},
        {"", "empty"},
        {"binary", "is not text"},
    };
    // A new sink for each case keeps an earlier error from satisfying a later check.
    for (const auto& c : cases) {
        CaptureSink log;
        EXPECT_TRUE(CSVReader::Read(c.name).empty()) << c.name;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.says)) << c.name;
    }
}

}  // namespace
}  // namespace Zundrel::Data
