/*
 * Holds ParseJsonText to the behaviour of the JSON library's own parser, in the documents it
 * builds and in the text of its failures, and checks that ReleaseJson empties large documents.
 * Each text goes through both parsers, and SameDocument then compares the results more strictly
 * than the library's equality does. Nothing is hard-coded as the expected result, so the library
 * decides what each text should give.
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace Zundrel::Engine {
namespace {

// Same kinds (unsigned, signed and float apart), same member order, same values.
::testing::AssertionResult SameDocument(const Json& a, const Json& b) {
    // The library's equality treats 1 and 1.0 as equal, so the kinds are compared before any
    // value.
    if (a.type() != b.type()) {
        return ::testing::AssertionFailure()
               << a.dump() << " is a " << a.type_name() << ", " << b.dump() << " is a " << b.type_name();
    }
    if (a.is_object()) {
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        }
        // One end check is enough for both iterators because the sizes are known to be equal.
        // Walking in step also makes a different member order fail, which a lookup by key would
        // miss.
        for (auto x = a.begin(), y = b.begin(); x != a.end(); ++x, ++y) {
            if (x.key() != y.key()) {
                return ::testing::AssertionFailure() << "key " << x.key() << " vs " << y.key();
            }
            if (auto same = SameDocument(x.value(), y.value()); !same) {
                return same;
            }
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) {
            return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (auto same = SameDocument(a[i], b[i]); !same) {
                return same;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // -0.0 == 0.0 is true, so a lost minus sign would pass the comparison below.
    if (a.is_number_float() && std::signbit(a.get<double>()) != std::signbit(b.get<double>())) {
        return ::testing::AssertionFailure() << "signs of " << a.dump() << " differ";
    }
    if (a != b) {
        return ::testing::AssertionFailure() << a.dump() << " vs " << b.dump();
    }
    return ::testing::AssertionSuccess();
}

TEST(JsonTextTest, ReadsEveryTextAsTheLibraryDoesAndFailsWithItsMessages) {
    // A thousand nested arrays, which the reader must accept just as the library does.
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    const std::string texts[] = {
        // Documents.
        R"({"objects": [{"id": 1, "name": "A", "position": [1.5, -0.5, 2e3]}], "b": {}, "a": []})",
        R"({"z": 1, "a": 2, "z": 3, "m": {"k": [], "k": [1]}})",  // a repeated key keeps its first place
        "[0, -0, -0.0, 1E2, 1e-400, 18446744073709551615, 18446744073709551616, -9223372036854775808,"
        " -9223372036854775809, 3.141592653589793238462643383279, 0.1, true, false, null]",
        "[5e-324, 2.2250738585072011e-308, 1.7976931348623157e308, 9007199254740993, -1.5E-7]",
        R"(["\u00e9\ud83d\ude00\n\t\"\\\/", "é😀", "\u0000x", ""])",
        " \t\r\n\"text\"\n ",
        "\xEF\xBB\xBF{\"bom\": 1}",
        deep,
        // Refused.
        "",
        "{\"a\": 1,}",
        "{\"a\": 1} x",
        "[01]",
        "[1e400]",
        "[-1e999]",
        "[\"\\udc00\"]",
        "[\"\\ud800\"]",
        "[\"\xED\xA0\x80\"]",
        "[\"\xC0\xAF\"]",
        "[\"\xFF\"]",
        "[\"a\tb\"]",
        std::string("[1]\0[2]", 7),
        std::string("[\"a\0b\"]", 7),
        "[NaN]",
        "{\"a\" 1}",
        "[1, 2",
        "// no comments\n[]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        Json expected;
        // Stays empty when the library accepts the text, and so also serves as the mark of
        // success.
        std::string expectedFailure;
        try {
            expected = Json::parse(text);
        } catch (const Json::exception& e) {
            expectedFailure = e.what();
        }
        try {
            const Json read = ParseJsonText(text);
            // Fails with the library's message when only ParseJsonText accepts the text.
            EXPECT_EQ(expectedFailure, "");
            EXPECT_TRUE(SameDocument(read, expected));
        } catch (const Json::exception& e) {
            // Covers two mistakes at once: a different message, and a refusal of a text that the
            // library accepts, where the expected message is empty.
            EXPECT_EQ(e.what(), expectedFailure);
        }
    }
}

// Far deeper than the release recurses, and wide: everything freed (the address checks see leaks).
TEST(JsonTextTest, ReleaseEmptiesDeepAndWideDocuments) {
    // The object and its inner array sit below 5000 arrays, so the deepest values are 5002
    // containers down. The long string owns heap memory that would show up as a leak if it were
    // skipped.
    Json deep = ParseJsonText(std::string(5000, '[') + "{\"a\": [1, \"text long enough for the heap\"]}" +
                              std::string(5000, ']'));
    ReleaseJson(deep);
    EXPECT_TRUE(deep.is_null());
    // The other extreme: 100 siblings, each holding an array with an object of its own.
    Json wide = Json::array();
    for (int i = 0; i < 100; ++i) {
        wide.push_back({{"id", i}, {"items", Json::array({i, Json::object({{"k", "v"}})})}});
    }
    ReleaseJson(wide);
    EXPECT_TRUE(wide.is_null());
}

}  // namespace
}  // namespace Zundrel::Engine
