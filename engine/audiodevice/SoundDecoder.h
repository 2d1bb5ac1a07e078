#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/result/Result.h"

namespace Zundrel::Engine {

// Decoded sound: interleaved float samples in [-1, 1], one or two channels.
struct SoundBuffer {
    int sampleRate = 0;
    int channels = 0;
    std::vector<float> samples;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

// Longest sound a file may decode to; a damaged header claiming more is refused rather than filling memory.
inline constexpr double kMaxSoundSeconds = 600.0;

// A RIFF WAVE file of 8- or 16-bit PCM, mono or stereo, at any rate.
Result<SoundBuffer> DecodeWav(std::span<const std::byte> bytes);
// An Ogg Vorbis file, mono or stereo.
Result<SoundBuffer> DecodeOggVorbis(std::span<const std::byte> bytes);
// Either of the two, told apart by the file's first bytes.
Result<SoundBuffer> DecodeSound(std::span<const std::byte> bytes);

// The same sound at another rate (linear interpolation); channels are kept.
SoundBuffer Resample(const SoundBuffer& sound, int sampleRate);

}  // namespace Zundrel::Engine
