/*
 * Checks that values survive ToBinary and FromBinary, and that damaged or foreign bytes end in an
 * error instead of a value. Data passes two layers, the envelope with its magic, version, length
 * and checksum, and behind it the decoder. To reach the decoder with bad input, tests take the
 * payload out with PayloadOf, edit it and seal it again, which gives it a matching header. Sample
 * supplies the large record for most of this, and a handmade payload pins the encoding itself.
 */
#include "engine/serialization/BinarySerializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace Zundrel::Engine::Serialization {
namespace {

using Buffer = std::vector<std::byte>;

// The underlying type fixes the stored width at 4 bytes. The numeric values are stored too, so
// reordering the names would change the meaning of existing data.
enum class MergeRule : int32_t { KeepHighest, KeepLatest, Add };

// A tracked value as a save module holds it.
struct Tracked {
    std::string label;
    std::string prefix;
    std::string fullLabel;
    int32_t value = 0;
    MergeRule rule = MergeRule::KeepLatest;

    // The argument order is the byte order, and nothing in the payload names a field. Swapping two
    // arguments still round trips but fails the test that pins the encoding.
    template <class Archive>
    void serialize(Archive& archive) {
        archive(label, prefix, fullLabel, value, rule);
    }
    bool operator==(const Tracked&) const = default;
};

// Serialised by a free function, as records of other modules may be.
struct Position {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Position&) const = default;
};

// Position has no serialize member, so the archive must pick up this overload when it meets the
// path vector.
template <class Archive>
void serialize(Archive& archive, Position& position) {
    archive(position.x, position.y, position.z);
}

struct Progress {
    std::vector<Tracked> counters;
    std::vector<Tracked> flags;
    std::map<std::string, Tracked> byName;
    std::map<int32_t, std::vector<double>> history;
    std::vector<bool> seen;
    std::vector<Position> path;
    std::vector<std::vector<std::string>> notes;
    bool finished = false;
    uint64_t playTime = 0;

    // `finished` and `playTime` must stay last, because a test below finds the bool by counting 9
    // bytes back from the end of the payload.
    template <class Archive>
    void serialize(Archive& archive) {
        archive(counters, flags, byName, history, seen, path, notes, finished, playTime);
    }
    bool operator==(const Progress&) const = default;
};

// Fills each container with at least one awkward case: the smallest int32, non-ASCII text, an
// infinity, empty strings and lists, nine bools where eight would fill a byte, and a 300-character
// string. NaN is left out because it never equals itself, so the comparison after loading would
// fail.
Progress Sample() {
    Progress progress;
    progress.counters = {{"Keys", "lvl1_", "lvl1_Keys", 3, MergeRule::KeepHighest},
                         {"Deaths", "", "Deaths", std::numeric_limits<int32_t>::min(), MergeRule::Add}};
    progress.flags = {{"Door\xC3\xA9", "lvl2_", "lvl2_Door\xC3\xA9", 1, MergeRule::KeepLatest}};
    // The explicit length 8 keeps the text behind the nul; built from the bare literal, the key
    // would end at "with".
    progress.byName = {
        {"Keys", progress.counters[0]}, {std::string("with\0nul", 8), progress.flags[0]}, {"", {}}};
    progress.history = {{-1, {0.5, -0.0, std::numeric_limits<double>::infinity()}}, {7, {}}};
    progress.seen = {true, false, true, true, false, false, false, true, true};
    progress.path = {{1.5f, -2.25f, 3.0f}, {}};
    progress.notes = {{"a", ""}, {}, {std::string(300, 'n')}};
    progress.finished = true;
    progress.playTime = 0xFEDCBA9876543210ull;
    return progress;
}

// Returns a copy of the payload without its header, for a test to edit and seal again. If the
// envelope does not open, the test is marked as failed and the buffer is empty.
Buffer PayloadOf(const Buffer& sealed) {
    const auto payload = BinaryEnvelope::Open(sealed);
    EXPECT_TRUE(payload) << payload.Error();
    return payload ? Buffer(payload.Value().begin(), payload.Value().end()) : Buffer();
}

// Writes the low `bytes` bytes of value, lowest first: 258 in 4 bytes becomes 02 01 00 00. `bytes`
// may be at most 8, since a shift by 64 or more is undefined.
void Append(Buffer& out, uint64_t value, size_t bytes) {
    for (size_t i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    }
}

// T is deduced from the argument, so the literal's type at the call decides what is decoded:
// int32_t{5} and int64_t{5} test different encodings.
template <class T>
void ExpectRoundTrip(const T& value) {
    const Result<T> loaded = FromBinary<T>(ToBinary(value));
    ASSERT_TRUE(loaded) << loaded.Error();
    EXPECT_EQ(loaded.Value(), value);
}

// T cannot be deduced from the buffer and has to be named. `reason` need only occur somewhere in
// the error, which keeps the tests apart by the check that refused the data.
template <class T>
void ExpectRefused(const Buffer& data, std::string_view reason) {
    const Result<T> loaded = FromBinary<T>(data);
    ASSERT_FALSE(loaded) << "accepted damaged data";
    EXPECT_NE(loaded.Error().find(reason), std::string::npos) << loaded.Error();
}

TEST(BinarySerializerTest, ANestedRecordWithMapsAndVectorsOfRecordsRoundTrips) {
    ExpectRoundTrip(Sample());
    ExpectRoundTrip(Progress{});
}

TEST(BinarySerializerTest, PlainValuesRoundTrip) {
    ExpectRoundTrip(int32_t{-123456});
    ExpectRoundTrip(std::numeric_limits<uint64_t>::max());
    ExpectRoundTrip(-0.0f);
    ExpectRoundTrip(std::numeric_limits<double>::denorm_min());
    ExpectRoundTrip(std::string("bytes \0\xFF kept", 13));
    ExpectRoundTrip(std::string());
    ExpectRoundTrip(std::vector<uint8_t>(1000, 0xAB));
    ExpectRoundTrip(std::vector<bool>{true, false, true});
    ExpectRoundTrip(std::map<std::string, int32_t>{{"b", 2}, {"a", 1}});
    ExpectRoundTrip(std::vector<Tracked>{});
}

// Saves written by earlier builds must keep loading: this pins the bytes of one small value.
TEST(BinarySerializerTest, TheEncodingOfASmallRecordIsStable) {
    // Worked out by hand, the payload is 1 marker byte, three strings of 8 length bytes plus 1, 2
    // and 3 characters, then 4 bytes each for value and rule: 1 + 9 + 10 + 11 + 8 = 39.
    const Tracked tracked{"K", "p_", "p_K", 258, MergeRule::Add};
    Buffer payload = {std::byte{1}};  // little-endian marker
    for (const std::string_view text : {"K", "p_", "p_K"}) {
        Append(payload, text.size(), 8);
        for (const char c : text) {
            payload.push_back(static_cast<std::byte>(c));
        }
    }
    Append(payload, 258, 4);
    // MergeRule::Add is the third enumerator, so it is stored as 2.
    Append(payload, 2, 4);
    EXPECT_EQ(ToBinary(tracked), BinaryEnvelope::Seal(payload));
}

TEST(BinarySerializerTest, EveryTruncationIsRefused) {
    const Tracked tracked{"Keys", "lvl1_", "lvl1_Keys", 3, MergeRule::KeepHighest};
    const Buffer sealed = ToBinary(tracked);
    // Stops one short of the full size, which would load. Length 0 is included and must be
    // reported as truncated as well.
    for (size_t length = 0; length < sealed.size(); ++length) {
        SCOPED_TRACE(length);
        ExpectRefused<Tracked>(Buffer(sealed.begin(), sealed.begin() + length), "truncated");
    }
    // Cut payloads behind a header that matches them get past the checksum and must fail in the decoder.
    const Buffer payload = PayloadOf(sealed);
    for (size_t length = 0; length < payload.size(); ++length) {
        SCOPED_TRACE(length);
        ExpectRefused<Tracked>(BinaryEnvelope::Seal(std::span(payload).first(length)), "cannot decode");
    }
}

TEST(BinarySerializerTest, FilesOfAnotherKindAreRefused) {
    const auto text = [](std::string_view s) {
        const auto bytes = std::as_bytes(std::span<const char>(s.data(), s.size()));
        return Buffer(bytes.begin(), bytes.end());
    };
    ExpectRefused<Progress>(text(R"({"counters": []})"), "magic");
    ExpectRefused<Progress>(text("\x89PNG\r\n\x1a\n...."), "magic");
    ExpectRefused<Progress>(text("zbin and more bytes than a header"), "magic");
    ExpectRefused<Progress>(Buffer(64, std::byte{0}), "magic");

    Buffer newer = ToBinary(Sample());
    // Offset 4 is the low byte of the version, straight after the four magic bytes.
    newer[4] = std::byte{2};
    ExpectRefused<Progress>(newer, "format version 2");

    Buffer longer = ToBinary(Sample());
    longer.push_back(std::byte{0});
    ExpectRefused<Progress>(longer, "trailing bytes");

    Buffer damaged = ToBinary(Sample());
    // The sample is far longer than the 20-byte header, so the middle lies in the payload. The XOR
    // is certain to change the byte, where a plain assignment might store the value already there.
    damaged[damaged.size() / 2] ^= std::byte{0x40};
    ExpectRefused<Progress>(damaged, "checksum");
}

TEST(BinarySerializerTest, LengthsBeyondTheInputAreRefusedBeforeAnythingIsAllocated) {
    // 2^62 elements of 8 bytes come to 2^65, which wraps to 0 in 64 bits, so a check that
    // multiplies first would let it through. At the other end, 9 is just one more than the 8 bytes
    // that follow.
    for (const uint64_t length : {uint64_t{1} << 62, uint64_t{1} << 40, uint64_t{1} << 31, uint64_t{9}}) {
        SCOPED_TRACE(length);
        Buffer payload = {std::byte{1}};
        Append(payload, length, 8);
        Append(payload, 0x01010101, 8);  // 8 bytes follow, whatever the type reads them as
        const Buffer sealed = BinaryEnvelope::Seal(payload);
        ExpectRefused<std::string>(sealed, "more than the 8 bytes left");
        ExpectRefused<std::vector<uint64_t>>(sealed, "more than the 8 bytes left");
        ExpectRefused<std::vector<Tracked>>(sealed, "more than the 8 bytes left");
        ExpectRefused<std::vector<bool>>(sealed, "more than the 8 bytes left");
        ExpectRefused<std::map<std::string, Progress>>(sealed, "more than the 8 bytes left");
    }
}

TEST(BinarySerializerTest, ValuesThatCannotBeWhatWasWrittenAreRefused) {
    Buffer badBool = PayloadOf(ToBinary(Sample()));
    badBool[badBool.size() - 9] = std::byte{2};  // `finished`, just before the 8-byte play time
    ExpectRefused<Progress>(BinaryEnvelope::Seal(badBool), "bool at offset");

    // A vector of bools is stored as one byte per element, so the last payload byte is the second
    // flag.
    Buffer badBoolInVector = PayloadOf(ToBinary(std::vector<bool>{true, false}));
    badBoolInVector.back() = std::byte{0xFF};
    ExpectRefused<std::vector<bool>>(BinaryEnvelope::Seal(badBoolInVector), "holds 255");

    for (const uint8_t marker : {0, 7}) {
        Buffer otherEndian = PayloadOf(ToBinary(int32_t{5}));
        otherEndian[0] = std::byte{marker};
        ExpectRefused<int32_t>(BinaryEnvelope::Seal(otherEndian),
                               "endianness byte is " + std::to_string(marker));
    }

    // An int64 leaves 8 bytes behind the marker. Reading an int32 uses 4 of them, and the 4 that
    // remain must count as an error.
    ExpectRefused<int32_t>(ToBinary(int64_t{5}), "4 bytes left over");
    ExpectRefused<int64_t>(ToBinary(int32_t{5}), "needs 8 bytes");
    // A default Tracked is stored as three zero lengths, value 0 and rule 1. Progress reads the
    // zeros as three empty containers, then takes the last 8 bytes as a history length of 2^32
    // with nothing behind it.
    ExpectRefused<Progress>(ToBinary(Tracked{}), "cannot decode");
}

// Whatever the bytes, decoding ends in a value or a refusal; the sanitizer build checks nothing goes wrong
// on the way.
TEST(BinarySerializerTest, GarbageNeverCrashes) {
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    const auto randomBytes = [&](size_t size) {
        Buffer bytes(size);
        for (std::byte& b : bytes) {
            b = static_cast<std::byte>(random() & 0xFF);
        }
        return bytes;
    };
    for (int i = 0; i < 1000; ++i) {
        ASSERT_FALSE(FromBinary<Progress>(randomBytes(random() % 300)));
    }
    // Random bytes behind a matching header can happen to form a valid value, so the bound is 900
    // of 1000 and not all of them.
    int refused = 0;
    for (int i = 0; i < 1000; ++i) {
        refused += FromBinary<Progress>(BinaryEnvelope::Seal(randomBytes(random() % 300))) ? 0 : 1;
    }
    EXPECT_GT(refused, 900);

    // Small edits to a real save, resealed so they reach the decoder.
    const Buffer payload = PayloadOf(ToBinary(Sample()));
    for (int i = 0; i < 2000; ++i) {
        Buffer edited = payload;
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            edited[random() % edited.size()] = static_cast<std::byte>(random() & 0xFF);
        }
        // An edit may leave a valid save with other values, so loading is an acceptable outcome
        // here. Only the form of a refusal is checked.
        const Result<Progress> loaded = FromBinary<Progress>(BinaryEnvelope::Seal(edited));
        if (!loaded) {
            EXPECT_NE(loaded.Error().find("binary data: "), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace Zundrel::Engine::Serialization
