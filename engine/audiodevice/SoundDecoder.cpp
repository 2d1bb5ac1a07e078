/*
 * Decodes sound files held in memory into float samples and converts them to another rate.
 * DecodeSound picks a path by the first four bytes: WAV chunks are walked here by hand, while Ogg
 * data has its comment header checked and then goes to StbVorbisDecode. Both paths return bad
 * input as a Failure with a readable reason, and leave the file's own rate in the buffer for
 * Resample to change. Nothing is kept between calls.
 */
#include "engine/audiodevice/SoundDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/audiodevice/StbVorbis.h"

namespace Zundrel::Engine {

namespace {

constexpr int kMaxSampleRate = 384000;

// Little-endian whatever the host's byte order: 44 AC 00 00 gives 0xAC44, which is 44100. The
// caller must know that four bytes are there, since nothing is checked here.
uint32_t ReadU32(std::span<const std::byte> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
           static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}

uint16_t ReadU16(std::span<const std::byte> b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint16_t>(b[at]) | static_cast<uint16_t>(b[at + 1]) << 8);
}

// The array has five characters because of the literal's closing zero; four are compared. Too few
// bytes left counts as a mismatch.
bool HasTag(std::span<const std::byte> b, size_t at, const char (&tag)[5]) {
    if (at + 4 > b.size()) {
        return false;
    }
    for (size_t i = 0; i < 4; ++i) {
        if (static_cast<char>(b[at + i]) != tag[i]) {
            return false;
        }
    }
    return true;
}

Failure Wav(const std::string& why) {
    return Failure{"WAV file " + why};
}

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
};

Result<WavFormat> ReadFormat(std::span<const std::byte> body) {
    if (body.size() < 16) {
        return Wav("has a format chunk of " + std::to_string(body.size()) + " bytes");
    }
    uint16_t tag = ReadU16(body, 0);
    constexpr uint16_t kPcm = 1;
    constexpr uint16_t kExtensible = 0xFFFE;
    // The real tag sits at byte 24, so 26 bytes are needed to read it. A shorter extensible chunk
    // keeps 0xFFFE and is refused below as not PCM.
    if (tag == kExtensible && body.size() >= 26) {
        tag = ReadU16(body, 24);  // the first two bytes of the sub-format name the real one
    }
    WavFormat format;
    format.channels = ReadU16(body, 2);
    const uint32_t rate = ReadU32(body, 4);
    format.bits = ReadU16(body, 14);
    if (tag != kPcm) {
        return Wav("is not PCM (format " + std::to_string(tag) + ")");
    }
    if (format.channels != 1 && format.channels != 2) {
        return Wav("has " + std::to_string(format.channels) + " channels; only mono and stereo play");
    }
    if (format.bits != 8 && format.bits != 16) {
        return Wav("has " + std::to_string(format.bits) + "-bit samples; only 8 and 16 bits play");
    }
    // Checked while still unsigned: a rate beyond the range of int would turn negative in the cast
    // below.
    if (rate == 0 || rate > kMaxSampleRate) {
        return Wav("has a sample rate of " + std::to_string(rate) + " Hz");
    }
    format.sampleRate = static_cast<int>(rate);
    return format;
}

// The decoder trusts the lengths in a stream's comment header and writes out of bounds on a damaged one,
// so that header is checked first: its packet is gathered from the Ogg pages and every length must fit.
Status CheckVorbisComments(std::span<const std::byte> bytes) {
    std::vector<std::byte> packet;
    int packets = 0;  // complete ones seen: the identification header, then the comments
    size_t at = 0;
    // A page is a 27-byte header ending in the segment count, a table with one length byte per
    // segment, then the segments themselves. The packet count and the gathered bytes live outside
    // this loop, so a comment header spread over several pages is still put together whole.
    while (packets < 2) {
        if (at + 27 > bytes.size() || !HasTag(bytes, at, "OggS")) {
            return Failure{"Ogg Vorbis file ends before its comment header"};
        }
        const auto segments = std::to_integer<size_t>(bytes[at + 26]);
        size_t body = at + 27 + segments;
        if (body > bytes.size()) {
            return Failure{"Ogg Vorbis file ends before its comment header"};
        }
        for (size_t i = 0; i < segments && packets < 2; ++i) {
            const auto lacing = std::to_integer<size_t>(bytes[at + 27 + i]);
            if (body + lacing > bytes.size()) {
                return Failure{"Ogg Vorbis file ends before its comment header"};
            }
            if (packets == 1) {
                packet.insert(packet.end(), bytes.begin() + static_cast<long>(body),
                              bytes.begin() + static_cast<long>(body + lacing));
            }
            body += lacing;
            // A length of 255 means the packet goes on in the next segment; a shorter one ends it.
            // Lengths 255, 255, 40 make one packet of 550 bytes, and one of exactly 255 bytes is
            // written 255, 0.
            if (lacing < 255) {
                ++packets;
            }
        }
        at = body;
    }
    const std::span<const std::byte> comments(packet);
    if (comments.size() < 7 || comments[0] != std::byte{3}) {
        return {};  // not a comment header: the decoder refuses it by itself
    }
    // The type byte and the six letters of the codec's name come before the first length.
    size_t read = 7;
    auto field = [&](uint32_t& value) {
        if (read + 4 > comments.size()) {
            return false;
        }
        value = ReadU32(comments, read);
        read += 4;
        return true;
    };
    uint32_t length = 0;
    uint32_t count = 0;
    // Comparing with the bytes left, rather than adding to the position, keeps a huge length from
    // overflowing. The subtraction cannot wrap, as the position only moves past bytes already
    // found to be there.
    bool ok = field(length) && length <= comments.size() - read;
    read += ok ? length : 0;
    // Each comment takes at least the four bytes of its own length, so 100 bytes left allow a
    // count of 25 at most.
    ok = ok && field(count) && count <= (comments.size() - read) / 4;
    for (uint32_t i = 0; ok && i < count; ++i) {
        ok = field(length) && length <= comments.size() - read;
        read += ok ? length : 0;
    }
    if (!ok) {
        return Failure{"Ogg Vorbis file has a damaged comment header"};
    }
    return {};
}

}  // namespace

Result<SoundBuffer> DecodeWav(std::span<const std::byte> bytes) {
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        return Wav("has no RIFF WAVE header");
    }
    std::optional<WavFormat> format;
    std::optional<std::span<const std::byte>> data;
    size_t at = 12;
    // The two chunks may come in either order and others are skipped. The walk ends as soon as
    // both are found.
    while (at + 8 <= bytes.size() && !(format && data)) {
        const uint32_t size = ReadU32(bytes, at + 4);
        const size_t body = at + 8;
        // The loop condition keeps the body's start within the file, so this subtraction cannot
        // wrap.
        if (size > bytes.size() - body) {
            return Wav("is cut short: a chunk of " + std::to_string(size) + " bytes at byte " +
                       std::to_string(at) + " runs past its end");
        }
        const std::span<const std::byte> content = bytes.subspan(body, size);
        if (HasTag(bytes, at, "fmt ")) {
            Result<WavFormat> read = ReadFormat(content);
            if (!read) {
                return Failure{read.Error()};
            }
            format = read.Value();
        } else if (HasTag(bytes, at, "data")) {
            data = content;
        }
        at = body + size + (size & 1u);  // chunks are padded to an even length
    }
    if (!format) {
        return Wav("has no format chunk");
    }
    if (!data) {
        return Wav("has no data chunk");
    }
    const size_t bytesPerSample = static_cast<size_t>(format->bits / 8);
    const size_t frameBytes = bytesPerSample * static_cast<size_t>(format->channels);
    // Whole frames only: 1003 bytes of 16-bit stereo, at 4 bytes a frame, give 250 frames and the
    // last 3 bytes are dropped.
    const size_t frames = data->size() / frameBytes;
    if (frames == 0) {
        return Wav("holds no sound");
    }
    if (static_cast<double>(frames) > kMaxSoundSeconds * format->sampleRate) {
        return Wav("is longer than " + std::to_string(static_cast<int>(kMaxSoundSeconds)) + " seconds");
    }
    SoundBuffer sound;
    sound.sampleRate = format->sampleRate;
    sound.channels = format->channels;
    const size_t count = frames * static_cast<size_t>(format->channels);
    sound.samples.resize(count);
    for (size_t i = 0; i < count; ++i) {
        if (bytesPerSample == 1) {
            // 8-bit samples are unsigned around 128.
            sound.samples[i] = (static_cast<float>(std::to_integer<int>((*data)[i])) - 128.0f) / 128.0f;
        } else {
            // Going through a signed 16-bit value turns 0x8000 into -32768, which scales to
            // exactly -1; the highest value, 32767, stays just under 1.
            const auto value = static_cast<int16_t>(ReadU16(*data, i * 2));
            sound.samples[i] = static_cast<float>(value) / 32768.0f;
        }
    }
    return sound;
}

Result<SoundBuffer> DecodeOggVorbis(std::span<const std::byte> bytes) {
    // The decoder takes its size as an int, so anything longer could not be passed on.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return Failure{"Ogg Vorbis file is too large"};
    }
    if (const Status comments = CheckVorbisComments(bytes); !comments) {
        return Failure{comments.Error()};
    }
    SoundBuffer sound;
    std::string error;
    if (!Detail::StbVorbisDecode(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 static_cast<int>(bytes.size()), kMaxSoundSeconds, sound.sampleRate,
                                 sound.channels, sound.samples, error)) {
        return Failure{"Ogg Vorbis file " + error};
    }
    return sound;
}

Result<SoundBuffer> DecodeSound(std::span<const std::byte> bytes) {
    if (HasTag(bytes, 0, "RIFF")) {
        return DecodeWav(bytes);
    }
    if (HasTag(bytes, 0, "OggS")) {
        return DecodeOggVorbis(bytes);
    }
    return Failure{"neither a WAV nor an Ogg Vorbis file"};
}

// Walks the output frames and blends the two input frames around each position. From 24000 to
// 48000 Hz the step is 0.5, so output frame 3 lies at 1.5, halfway between input frames 1 and 2.
SoundBuffer Resample(const SoundBuffer& sound, int sampleRate) {
    // With nothing to convert, or a rate that would make the step meaningless, the samples are
    // copied unchanged and only labelled with the requested rate.
    if (sound.sampleRate == sampleRate || sound.frames() == 0 || sound.sampleRate <= 0 || sampleRate <= 0) {
        SoundBuffer same = sound;
        same.sampleRate = sampleRate;
        return same;
    }
    const size_t inFrames = sound.frames();
    const auto channels = static_cast<size_t>(sound.channels);
    const double step = static_cast<double>(sound.sampleRate) / sampleRate;
    // At least one frame, so a tiny sound does not vanish: one frame taken from 48000 to 8000 Hz
    // would round to 0.
    const auto outFrames =
        std::max<size_t>(1, static_cast<size_t>(std::llround(static_cast<double>(inFrames) / step)));
    SoundBuffer out;
    out.sampleRate = sampleRate;
    out.channels = sound.channels;
    out.samples.resize(outFrames * channels);
    for (size_t i = 0; i < outFrames; ++i) {
        const double position = static_cast<double>(i) * step;
        const size_t i0 = std::min(static_cast<size_t>(position), inFrames - 1);
        // When the rate goes up, the last positions lie beyond the final input frame. Both indexes
        // then name that frame and its value is held.
        const size_t i1 = std::min(i0 + 1, inFrames - 1);
        const auto frac = static_cast<float>(position - static_cast<double>(i0));
        for (size_t c = 0; c < channels; ++c) {
            const float a = sound.samples[i0 * channels + c];
            const float b = sound.samples[i1 * channels + c];
            out.samples[i * channels + c] = a + (b - a) * frac;
        }
    }
    return out;
}

}  // namespace Zundrel::Engine
