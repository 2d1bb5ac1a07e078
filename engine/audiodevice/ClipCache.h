#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audiodevice/SoundDecoder.h"

namespace Zundrel::Engine {

class AudioClip;

// The clips' sounds, read from the data folder on first use, decoded and resampled once to the output's
// rate, kept for as long as the cache lives.
class ClipCache {
public:
    ClipCache(std::filesystem::path dataFolder, int sampleRate);

    // The clip's sound; null for a clip without a file, and null with one logged warning (naming the
    // clip and the file) when the file is missing, outside the data folder or does not decode.
    const SoundBuffer* Find(const AudioClip& clip);

    int sampleRate() const { return sampleRate_; }

private:
    std::unique_ptr<SoundBuffer> Load(const AudioClip& clip) const;

    std::filesystem::path dataFolder_;
    int sampleRate_;
    // By file, as the clips name it; null where it could not be read, so it is reported once.
    std::map<std::string, std::unique_ptr<SoundBuffer>, std::less<>> sounds_;
};

}  // namespace Zundrel::Engine
