#include "engine/core/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(ZUNDREL_FAST_JSON)
#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>
#endif

namespace Zundrel::Engine {

#if defined(ZUNDREL_FAST_JSON)
namespace {

// Builds the document from a fast reader's events, bottom up: each object and list is made once at its
// final size (the library's own builder grows them one member at a time). Keys, duplicates (first place,
// last value) and numbers come out as Json::parse makes them. Anything it is unsure of stops the read;
// the caller then parses again the slow way, which also gives the library's own error text.
class DocumentFeed {
public:
    // Strings need the surrogate check only when the text has an escape or an ED byte at all.
    explicit DocumentFeed(bool checkStrings) : checkStrings_(checkStrings) {}

    Json TakeResult() { return std::move(values_.front()); }

    bool Null() { return Push(Json(nullptr)); }
    bool Bool(bool value) { return Push(Json(value)); }
    bool Int(int) { return false; }  // numbers arrive as text (RawNumber)
    bool Uint(unsigned) { return false; }
    bool Int64(int64_t) { return false; }
    bool Uint64(uint64_t) { return false; }
    bool Double(double) { return false; }
    bool RawNumber(const char* text, rapidjson::SizeType length, bool) {
        // The library's own rules: whole numbers as unsigned or signed while they fit, else a double.
        const char* const end = text + length;
        bool whole = true;
        for (const char* c = text; c != end; ++c) {
            whole = whole && *c != '.' && *c != 'e' && *c != 'E';
        }
        // Floats are correctly rounded, as strtod; out of range (either way) goes the slow way below.
        const bool read = !whole           ? PushWhole<Json::number_float_t>(text, end)
                          : text[0] == '-' ? PushWhole<Json::number_integer_t>(text, end)
                                           : PushWhole<Json::number_unsigned_t>(text, end);
        if (read) {
            return true;
        }
        char small[64];
        std::string large;
        const char* number = small;
        if (length < sizeof small) {
            std::memcpy(small, text, length);
            small[length] = '\0';
        } else {
            large.assign(text, length);
            number = large.c_str();
        }
        char* stop = nullptr;
        const double value = std::strtod(number, &stop);
        if (!std::isfinite(value)) {
            return false;  // the library refuses it; let it say so
        }
        return Push(Json(static_cast<Json::number_float_t>(value)));
    }
    bool String(const char* text, rapidjson::SizeType length, bool) {
        return !(checkStrings_ && Suspicious(text, length)) && Push(Json(std::string(text, length)));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (checkStrings_ && Suspicious(text, length)) {
            return false;
        }
        keys_.emplace_back(text, length);
        return true;
    }
    bool StartObject() { return Enter(); }
    bool EndObject(rapidjson::SizeType) {
        const Open at = open_.back();
        open_.pop_back();
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(keys_.size() - at.keys);
        for (size_t k = at.keys, v = at.values; k < keys_.size(); ++k, ++v) {
            auto same = members.begin();
            while (same != members.end() && same->first != keys_[k]) {
                ++same;
            }
            if (same != members.end()) {
                same->second = std::move(values_[v]);
            } else {
                members.emplace_back(std::move(keys_[k]), std::move(values_[v]));
            }
        }
        keys_.resize(at.keys);
        values_.resize(at.values);
        return Push(std::move(object));
    }
    bool StartArray() { return Enter(); }
    bool EndArray(rapidjson::SizeType) {
        const Open at = open_.back();
        open_.pop_back();
        Json array = Json::array();
        auto& items = array.get_ref<Json::array_t&>();
        items.reserve(values_.size() - at.values);
        for (size_t v = at.values; v < values_.size(); ++v) {
            items.push_back(std::move(values_[v]));
        }
        values_.resize(at.values);
        return Push(std::move(array));
    }

private:
    struct Open {
        size_t values;
        size_t keys;
    };

    // The fast reader recurses once per level: deeper texts are left to the library, which does not.
    static constexpr size_t kMaxDepth = 200;

    bool Enter() {
        if (open_.size() >= kMaxDepth) {
            return false;
        }
        open_.push_back({values_.size(), keys_.size()});
        return true;
    }

    bool Push(Json value) {
        values_.push_back(std::move(value));
        return true;
    }

    // Pushes the text read as an N when all of it is one.
    template <class N>
    bool PushWhole(const char* text, const char* end) {
        N value{};
        const auto [at, error] = std::from_chars(text, end, value);
        return error == std::errc{} && at == end && Push(Json(value));
    }

    // A UTF-16 surrogate encoded as UTF-8 (ED A0..BF): the fast reader lets a lone "\udc00" through,
    // the library does not.
    static bool Suspicious(const char* text, rapidjson::SizeType length) {
        const char* at = static_cast<const char*>(std::memchr(text, '\xED', length));
        while (at != nullptr) {
            const size_t rest = length - static_cast<size_t>(at - text);
            if (rest < 2 || static_cast<unsigned char>(at[1]) >= 0xA0) {
                return true;
            }
            at = static_cast<const char*>(std::memchr(at + 1, '\xED', rest - 1));
        }
        return false;
    }

    std::vector<Json> values_;  // finished values not yet in their object or list
    std::vector<std::string> keys_;
    std::vector<Open> open_;
    bool checkStrings_;
};

bool IsAscii(std::string_view text) {
    // Eight bytes at a time; the compiler does not vectorise the byte loop at -O2.
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    const char* at = text.data();
    const char* const end = at + text.size();
    uint64_t any = 0;
    for (; end - at >= 8; at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        any |= word;
    }
    for (; at != end; ++at) {
        any |= static_cast<unsigned char>(*at);
    }
    return (any & kHighBits) == 0;
}

}  // namespace
#endif

Json ParseJsonText(std::string_view text) {
#if defined(ZUNDREL_FAST_JSON)
    // The fast reader takes a NUL byte for the end of the text; the library does not.
    if (!text.empty() && std::memchr(text.data(), '\0', text.size()) == nullptr) {
        // Plain ASCII is valid UTF-8 throughout and has no ED byte: only other texts need those checks.
        const bool ascii = IsAscii(text);
        const bool escapes = text.find('\\') != std::string_view::npos;
        DocumentFeed feed(escapes || (!ascii && text.find('\xED') != std::string_view::npos));
        rapidjson::MemoryStream stream(text.data(), text.size());
        rapidjson::Reader reader;
        constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag;
        const bool ok =
            ascii ? !reader.Parse<kFlags>(stream, feed).IsError()
                  : !reader.Parse<kFlags | rapidjson::kParseValidateEncodingFlag>(stream, feed).IsError();
        if (ok) {
            return feed.TakeResult();
        }
    }
#endif
    return Json::parse(text);
}

namespace {

// Levels below this are left to the destructor, which does not recurse.
constexpr int kReleaseDepth = 64;

void ReleaseChildren(Json& value, int depth) {
    if (value.is_array()) {
        auto& items = value.get_ref<Json::array_t&>();
        if (depth > 0) {
            for (Json& item : items) {
                ReleaseChildren(item, depth - 1);
            }
        }
        items.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<Json::object_t&>();
        if (depth > 0) {
            for (auto& member : members) {
                ReleaseChildren(member.second, depth - 1);
            }
        }
        members.clear();
    }
}

}  // namespace

void ReleaseJson(Json& document) {
    ReleaseChildren(document, kReleaseDepth);
    document = nullptr;
}

}  // namespace Zundrel::Engine
