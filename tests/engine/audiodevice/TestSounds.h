/*
 * Helpers shared by the audio device tests: they build WAV files byte by byte, make tones, measure
 * levels, move bytes to and from disk and collect logged warnings. WavBytes assembles a file from
 * the small Put functions, and the result goes either straight to the decoder or through
 * WriteBytes into a temporary folder for the clip cache to find. Sine and Rms are a pair: a sine
 * of amplitude a measures a / sqrt(2) over whole cycles, which is where many expected levels come
 * from.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "tests/engine/storage/TempDirectory.h"

namespace Zundrel::Engine::Testing {

inline void PutU32(std::vector<std::byte>& out, uint32_t v) {
    // Lowest byte first, as RIFF wants it: 16 becomes 10 00 00 00 in hex.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::byte>((v >> (8 * i)) & 0xFFu));
    }
}

// Writes the low 16 bits and drops the rest, so negative samples have to be cast to 16 bits by the
// caller.
inline void PutU16(std::vector<std::byte>& out, uint32_t v) {
    out.push_back(static_cast<std::byte>(v & 0xFFu));
    out.push_back(static_cast<std::byte>((v >> 8) & 0xFFu));
}

// The tag must have at least four characters; the ending zero is not written.
inline void PutTag(std::vector<std::byte>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::byte>(tag[i]));
    }
}

// A RIFF WAVE file of PCM samples (interleaved, in [-1, 1]); `format` and `bits` may name ones we refuse.
inline std::vector<std::byte> WavBytes(int rate, int channels, int bits, const std::vector<float>& samples,
                                       int format = 1) {
    std::vector<std::byte> data;
    for (float s : samples) {
        if (bits == 8) {
            // 8-bit WAV samples are unsigned with silence at 128: 0.5 becomes 64 + 128 = 192, and
            // -1.0 becomes 1.
            data.push_back(static_cast<std::byte>(std::lround(s * 127.0f) + 128));
        } else {
            // Any depth other than 8 is written as 16-bit samples, whatever the header says.
            // Samples outside [-1, 1] would not fit.
            const auto v = static_cast<int16_t>(std::lround(s * 32767.0f));
            PutU16(data, static_cast<uint16_t>(v));
        }
    }
    std::vector<std::byte> out;
    PutTag(out, "RIFF");
    // Counts what follows this field: the WAVE tag, the format chunk with its 8-byte head, the
    // head of the data chunk, and the data. Two 16-bit samples give 36 + 4 = 40, in a file of 48
    // bytes.
    PutU32(out, static_cast<uint32_t>(4 + 8 + 16 + 8 + data.size()));
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, static_cast<uint32_t>(format));
    PutU16(out, static_cast<uint32_t>(channels));
    PutU32(out, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 44100 Hz in 16-bit stereo gives 176400 and 4.
    PutU32(out, static_cast<uint32_t>(rate * channels * bits / 8));
    PutU16(out, static_cast<uint32_t>(channels * bits / 8));
    PutU16(out, static_cast<uint32_t>(bits));
    PutTag(out, "data");
    PutU32(out, static_cast<uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

inline std::vector<std::byte> ReadBytes(const std::filesystem::path& file) {
    // A file that can't be opened reads as empty, so callers check the size before they index into
    // the bytes.
    std::ifstream in(file, std::ios::binary);
    std::vector<std::byte> bytes;
    for (char c; in.get(c);) {
        bytes.push_back(static_cast<std::byte>(c));
    }
    return bytes;
}

inline void WriteBytes(const std::filesystem::path& file, const std::vector<std::byte>& bytes) {
    // Clip files may name a subfolder such as sounds/, which has to exist before the stream can
    // open the file.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own under the system's temporary one, removed with the object.
using TempFolder = Engine::Testing::TempDirectory;

// Warnings logged while it lives.
struct LoggedWarnings final : LogSink {
    // The log is given this object's address, which is why it can't be copied and has to be
    // removed before it dies.
    LoggedWarnings() { Log::AddSink(this); }
    ~LoggedWarnings() override { Log::RemoveSink(this); }
    LoggedWarnings(const LoggedWarnings&) = delete;
    LoggedWarnings& operator=(const LoggedWarnings&) = delete;
    void Write(const LogRecord& record) override {
        // Errors and anything else ranked above a warning are collected too.
        if (record.level >= LogLevel::Warning) {
            lines.push_back(record.message);
        }
    }
    std::vector<std::string> lines;
};

inline std::vector<float> Sine(float frequency, float amplitude, int rate, int frames) {
    std::vector<float> out(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        // Starts at zero and rises; frames / rate is the length in seconds.
        out[static_cast<size_t>(i)] = amplitude * std::sin(2.0f * 3.14159265f * frequency *
                                                           static_cast<float>(i) / static_cast<float>(rate));
    }
    return out;
}

// Root mean square of every `stride`-th sample from `first`.
inline float Rms(const std::vector<float>& samples, size_t first = 0, size_t stride = 1) {
    // Summed in double, so that long sounds don't lose small squares to rounding. With stereo
    // samples, first 1 and stride 2 measure the right channel alone. If no sample is picked the
    // result is 0, not a division by zero.
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = first; i < samples.size(); i += stride) {
        sum += static_cast<double>(samples[i]) * samples[i];
        ++n;
    }
    return n > 0 ? static_cast<float>(std::sqrt(sum / static_cast<double>(n))) : 0.0f;
}

}  // namespace Zundrel::Engine::Testing
