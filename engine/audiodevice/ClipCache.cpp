/*
 * Turns the file a clip names into sound ready to mix, doing the slow work once per file name.
 * Find looks the name up and, on a miss, has Load check the path, read, decode and resample. The
 * outcome is stored either way, so a null entry means an earlier attempt failed and the disk is
 * not touched again.
 */
#include "engine/audiodevice/ClipCache.h"

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/DataPath.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"

namespace Zundrel::Engine {

ClipCache::ClipCache(std::filesystem::path dataFolder, int sampleRate)
    : dataFolder_(std::move(dataFolder)), sampleRate_(sampleRate) {}

const SoundBuffer* ClipCache::Find(const AudioClip& clip) {
    if (clip.file.empty()) {
        return nullptr;
    }
    auto it = sounds_.find(clip.file);
    if (it == sounds_.end()) {
        it = sounds_.emplace(clip.file, Load(clip)).first;
    }
    // The map owns the buffer and entries are never removed, so the mixer can hold this pointer
    // between frames.
    return it->second.get();
}

std::unique_ptr<SoundBuffer> ClipCache::Load(const AudioClip& clip) const {
    auto fail = [&](const std::string& why) {
        Log::Warning("Audio clip '" + clip.name + "': cannot play '" + clip.file + "': " + why +
                     "; it stays silent");
        return nullptr;
    };
    const std::optional<std::filesystem::path> file = DataRelativePath(clip.file);
    if (!file) {
        return fail("sound files are relative to the data folder and stay inside it");
    }
    const Result<std::vector<std::byte>> content = Files::ReadAllBytes(dataFolder_ / *file);
    if (!content) {
        return fail("cannot open the file (looked in " + dataFolder_.string() + ")");
    }
    Result<SoundBuffer> sound = DecodeSound(content.Value());
    if (!sound) {
        return fail(sound.Error());
    }
    return std::make_unique<SoundBuffer>(Resample(sound.Value(), sampleRate_));
}

}  // namespace Zundrel::Engine
