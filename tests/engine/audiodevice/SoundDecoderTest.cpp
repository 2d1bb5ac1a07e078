/*
 * Checks that sound files decode to the right samples, and that damaged or unsupported ones fail
 * with a message saying why. WAV input is built in memory by WavBytes, so each case can bend one
 * header field, while the Ogg Vorbis input is a fixture read from the source tree. Lossy or
 * resampled sound can't be compared sample by sample, so those tests measure frame count, RMS
 * level and zero crossings instead. The last test takes the demo clips through ClipCache, the path
 * from clip description to decoded buffer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/audiodevice/ClipCache.h"
#include "engine/audiodevice/SoundDecoder.h"
#include "tests/engine/audiodevice/TestSounds.h"
#include "tests/support/SourceDir.h"

namespace Zundrel::Engine {
namespace {

using Testing::ReadBytes;
using Testing::Rms;
using Testing::WavBytes;

// Zero crossings per second of one channel: the tone's frequency, twice over.
float CrossingsPerSecond(const SoundBuffer& sound, int channel) {
    // Each sample is compared with the one a frame earlier in the same channel, so the loop starts
    // at the second frame. A sine changes sign twice a cycle: 440 Hz over 22050 frames at 44100 Hz
    // gives about 440 changes, and 440 * 44100 / 22050 = 880. The sound must hold at least one
    // frame, as the count is divided by frames().
    int crossings = 0;
    const auto stride = static_cast<size_t>(sound.channels);
    for (size_t i = stride + static_cast<size_t>(channel); i < sound.samples.size(); i += stride) {
        if ((sound.samples[i - stride] < 0.0f) != (sound.samples[i] < 0.0f)) {
            ++crossings;
        }
    }
    return static_cast<float>(crossings) * static_cast<float>(sound.sampleRate) /
           static_cast<float>(sound.frames());
}

struct WavCase {
    const char* name;
    int rate;
    int channels;
    int bits;
};

TEST(SoundDecoderTest, WavOfEachKindDecodesToItsSamples) {
    const WavCase cases[] = {{"8-bit mono", 11025, 1, 8},
                             {"16-bit stereo", 44100, 2, 16},
                             {"16-bit mono", 48000, 1, 16},
                             {"8-bit stereo", 8000, 2, 8}};
    for (const WavCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Eight values split evenly into frames for both layouts: eight frames in mono, four in
        // stereo.
        const std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f, 0.0f, -0.25f};
        const Result<SoundBuffer> sound = DecodeSound(WavBytes(c.rate, c.channels, c.bits, samples));
        ASSERT_TRUE(sound.Ok()) << sound.Error();
        EXPECT_EQ(sound.Value().sampleRate, c.rate);
        EXPECT_EQ(sound.Value().channels, c.channels);
        ASSERT_EQ(sound.Value().samples.size(), samples.size());
        // The tolerance is two steps of the sample format, 2/128 or 2/32768. WavBytes scales by
        // 127, so a 1.0 in 8 bits is stored as 255, which is 127 above the middle value of 128 and
        // a little short of full scale.
        const float step = c.bits == 8 ? 1.0f / 64.0f : 1.0f / 16384.0f;
        for (size_t i = 0; i < samples.size(); ++i) {
            EXPECT_NEAR(sound.Value().samples[i], samples[i], step) << "sample " << i;
        }
    }
}

TEST(SoundDecoderTest, WavSkipsOtherChunksAndTheirPadding) {
    std::vector<std::byte> file = WavBytes(8000, 1, 16, {0.5f, -0.5f});
    // An odd-sized chunk before the format chunk, padded to an even length.
    std::vector<std::byte> extra;
    Testing::PutTag(extra, "LIST");
    // The size counts the three bytes of content but not the padding byte after them. A reader
    // that jumped just three bytes would look for the next tag one byte too early.
    Testing::PutU32(extra, 3);
    extra.insert(extra.end(), {std::byte{1}, std::byte{2}, std::byte{3}, std::byte{0}});
    // Offset 12 is just past the RIFF tag, the size and the WAVE tag, where the first chunk
    // begins.
    file.insert(file.begin() + 12, extra.begin(), extra.end());
    const Result<SoundBuffer> sound = DecodeWav(file);
    ASSERT_TRUE(sound.Ok()) << sound.Error();
    ASSERT_EQ(sound.Value().samples.size(), 2u);
    EXPECT_NEAR(sound.Value().samples[0], 0.5f, 1e-3f);
}

struct BadFile {
    const char* name;
    std::vector<std::byte> bytes;
    // A part of the expected message, not the whole of it, so the wording around it may change.
    const char* says;
};

TEST(SoundDecoderTest, BadFilesFailSayingWhy) {
    const std::vector<std::byte> good = WavBytes(8000, 1, 16, std::vector<float>(100, 0.1f));
    // The first 36 bytes are the 12-byte RIFF header and the whole format chunk, 8 + 16 bytes.
    std::vector<std::byte> noData(good.begin(), good.begin() + 36);
    // 28 is 36 less the 8 bytes of tag and size. Setting one byte is enough, because the old size,
    // 36 + 200 = 236, fits in the low byte too.
    noData[4] = std::byte{28};  // RIFF size without the data chunk
    std::vector<std::byte> garbage(300);
    for (size_t i = 0; i < garbage.size(); ++i) {
        // A fixed pattern, so each run sees the same bytes; it starts with 11, which begins
        // neither a RIFF nor an OggS tag.
        garbage[i] = static_cast<std::byte>((i * 37 + 11) & 0xFF);
    }
    std::vector<std::byte> fakeOgg = garbage;
    fakeOgg[0] = std::byte{'O'};
    fakeOgg[1] = std::byte{'g'};
    fakeOgg[2] = std::byte{'g'};
    fakeOgg[3] = std::byte{'S'};
    // The fixture with its comment header's vendor length damaged: the decoder would write past its memory.
    std::vector<std::byte> badComments =
        ReadBytes(Zundrel::Testing::SourceDir() / "tests/engine/audiodevice/fixtures/Tone.ogg");
    ASSERT_GT(badComments.size(), 200u);
    // An Ogg page is a 27-byte header, whose last byte counts the segments, then a table of that
    // many lengths, then the segments themselves. Header, table and the sum of the lengths
    // together give the offset of the second page.
    size_t page = 27 + std::to_integer<size_t>(badComments[26]);
    for (size_t i = 0; i < std::to_integer<size_t>(badComments[26]); ++i) {
        page += std::to_integer<size_t>(badComments[27 + i]);
    }
    const size_t packet = page + 27 + std::to_integer<size_t>(badComments[page + 26]);
    // Type 3 marks the comment header. This stops the test if the fixture is ever rebuilt with
    // another page layout, before the wrong bytes are overwritten.
    ASSERT_EQ(badComments[packet], std::byte{3});
    // The type byte and the six letters of "vorbis" come first, so the vendor length is the four
    // bytes at offset 7; they now read as 0xFFFFFFFF.
    std::fill_n(badComments.begin() + static_cast<long>(packet + 7), 4, std::byte{0xFF});
    // Some cases are wrong in more than one way, and the text pins down which fault is reported.
    // The 24-bit file also has no samples, and the six-channel one holds a single sample, less
    // than a frame, yet the format is what must be named.
    const BadFile cases[] = {
        {"empty", {}, "neither a WAV nor an Ogg Vorbis file"},
        {"garbage", garbage, "neither a WAV nor an Ogg Vorbis file"},
        {"cut short", std::vector<std::byte>(good.begin(), good.end() - 10), "is cut short"},
        {"no data chunk", noData, "has no data chunk"},
        {"24-bit", WavBytes(8000, 1, 24, {}), "24-bit samples"},
        {"float", WavBytes(8000, 1, 16, {0.0f}, 3), "is not PCM (format 3)"},
        {"six channels", WavBytes(8000, 6, 16, {0.0f}), "6 channels"},
        {"no rate", WavBytes(0, 1, 16, {0.0f}), "sample rate of 0 Hz"},
        {"empty data", WavBytes(8000, 1, 16, {}), "holds no sound"},
        {"Ogg garbage", fakeOgg, "Ogg Vorbis file"},
        {"Ogg comment lengths", badComments, "damaged comment header"},
        {"Ogg cut in its headers", std::vector<std::byte>(badComments.begin(), badComments.begin() + 70),
         "ends before its comment header"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<SoundBuffer> sound = DecodeSound(c.bytes);
        ASSERT_FALSE(sound.Ok());
        EXPECT_NE(sound.Error().find(c.says), std::string::npos) << sound.Error();
    }
}

TEST(SoundDecoderTest, OggVorbisToneDecodesToItsChannels) {
    // Left: 440 Hz at half scale; right: 880 Hz at a quarter; half a second at 44.1 kHz
    // (scripts/make-sounds.py).
    const Result<SoundBuffer> sound =
        DecodeSound(ReadBytes(Zundrel::Testing::SourceDir() / "tests/engine/audiodevice/fixtures/Tone.ogg"));
    ASSERT_TRUE(sound.Ok()) << sound.Error();
    const SoundBuffer& s = sound.Value();
    EXPECT_EQ(s.sampleRate, 44100);
    EXPECT_EQ(s.channels, 2);
    // Half a second at 44.1 kHz is 22050 frames; the slack here and in the levels below allows for
    // lossy coding.
    EXPECT_NEAR(static_cast<double>(s.frames()), 22050.0, 50.0);
    EXPECT_NEAR(Rms(s.samples, 0, 2), 0.5f / std::sqrt(2.0f), 0.03f);
    EXPECT_NEAR(Rms(s.samples, 1, 2), 0.25f / std::sqrt(2.0f), 0.02f);
    EXPECT_NEAR(CrossingsPerSecond(s, 0), 880.0f, 20.0f);
    EXPECT_NEAR(CrossingsPerSecond(s, 1), 1760.0f, 40.0f);
}

TEST(SoundDecoderTest, TruncatedFilesNeverDecodeGarbage) {
    const std::vector<std::byte> ogg =
        ReadBytes(Zundrel::Testing::SourceDir() / "tests/engine/audiodevice/fixtures/Tone.ogg");
    ASSERT_GT(ogg.size(), 1000u);
    const std::vector<std::byte> wav = WavBytes(8000, 2, 16, std::vector<float>(64, 0.5f));
    for (const std::vector<std::byte>* file : {&ogg, &wav}) {
        // The step gives at most 40 cuts per file and is at least 1, so the loop moves on even for
        // a tiny file. The WAV is 44 + 128 = 172 bytes, so its step is 172 / 40 + 1 = 5 and the
        // cuts run 0, 5, up to 170. The first cut is an empty input.
        for (size_t cut = 0; cut < file->size(); cut += file->size() / 40 + 1) {
            SCOPED_TRACE("cut at " + std::to_string(cut));
            const Result<SoundBuffer> sound = DecodeSound(std::span(file->data(), cut));
            if (sound.Ok()) {
                // A cut Ogg stream may still give its first pages; never more than the whole.
                EXPECT_LE(sound.Value().frames(), 22050u);
                EXPECT_LE(Rms(sound.Value().samples), 1.0f);
            } else {
                EXPECT_FALSE(sound.Error().empty());
            }
        }
    }
}

TEST(SoundDecoderTest, ResampleKeepsLengthAndPitch) {
    SoundBuffer tone;
    tone.sampleRate = 22050;
    tone.channels = 1;
    // One second of tone, so the frame count after resampling equals the new rate, and 441 Hz
    // should still cross zero 882 times a second.
    tone.samples = Testing::Sine(441.0f, 0.5f, 22050, 22050);
    const SoundBuffer up = Resample(tone, 48000);
    EXPECT_EQ(up.sampleRate, 48000);
    EXPECT_EQ(up.channels, 1);
    EXPECT_EQ(up.frames(), 48000u);
    EXPECT_NEAR(CrossingsPerSecond(up, 0), 882.0f, 4.0f);
    EXPECT_NEAR(Rms(up.samples), Rms(tone.samples), 0.01f);

    SoundBuffer stereo;
    stereo.sampleRate = 8000;
    stereo.channels = 2;
    // Each channel is constant, so blending neighbouring frames must give the same value back,
    // while any mixing of left with right would show at once.
    stereo.samples = {0.25f, -0.5f, 0.25f, -0.5f, 0.25f, -0.5f, 0.25f, -0.5f};
    const SoundBuffer twice = Resample(stereo, 16000);
    ASSERT_EQ(twice.frames(), 8u);
    for (size_t i = 0; i < twice.frames(); ++i) {
        EXPECT_FLOAT_EQ(twice.samples[i * 2], 0.25f);
        EXPECT_FLOAT_EQ(twice.samples[i * 2 + 1], -0.5f);
    }
}

// The shipped clips name files that play, as long as the clip says, so a listener hears what headless
// timing counts.
TEST(SoundDecoderTest, EveryDemoClipPlaysForItsLength) {
    const std::filesystem::path data = Zundrel::Testing::SourceDir() / "data";
    // The cache is given 48000 as its rate, so frames divided by 48000 are seconds whatever rate
    // the file itself has.
    ClipCache cache(data, 48000);
    Testing::LoggedWarnings warnings;
    int clips = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data / "audio/clips")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path());
        const nlohmann::json asset = nlohmann::json::parse(in);
        AudioClip clip;
        clip.name = asset["fields"]["name"].get<std::string>();
        clip.length = asset["fields"]["length"].get<float>();
        // Read with a default, so a clip without a file fails at the assertion below and not
        // inside the JSON library.
        clip.file = asset["fields"].value("file", "");
        ASSERT_FALSE(clip.file.empty());
        const SoundBuffer* sound = cache.Find(clip);
        ASSERT_NE(sound, nullptr);
        // The clip's stated length may be off by 0.01 s, which is 480 frames.
        EXPECT_NEAR(static_cast<double>(sound->frames()) / 48000.0, clip.length, 0.01);
        EXPECT_GT(Rms(sound->samples), 0.01f);
        ++clips;
    }
    // Without a least count, an empty folder would pass with nothing checked.
    EXPECT_GE(clips, 3);
    EXPECT_TRUE(warnings.lines.empty());
}

}  // namespace
}  // namespace Zundrel::Engine
