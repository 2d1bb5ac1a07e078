// stb_vorbis is compiled here and nowhere else, from memory only.
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#define STB_VORBIS_NO_INTEGER_CONVERSION
#include <stb/stb_vorbis.h>

#include <array>

#include "engine/audiodevice/StbVorbis.h"

namespace Zundrel::Engine::Detail {

namespace {

std::string ErrorText(int code) {
    switch (code) {
        case VORBIS_need_more_data:
        case VORBIS_unexpected_eof:
            return "the stream ends early";
        case VORBIS_invalid_setup:
        // These codes share one text, so the number is added to tell them apart.
        case VORBIS_invalid_stream:
        case VORBIS_invalid_first_page:
        case VORBIS_missing_capture_pattern:
        case VORBIS_invalid_stream_structure_version:
        case VORBIS_continued_packet_flag_invalid:
        case VORBIS_incorrect_stream_serial_number:
        case VORBIS_bad_packet_type:
        case VORBIS_cant_find_last_page:
        case VORBIS_seek_failed:
            return "not a readable Ogg Vorbis stream (error " + std::to_string(code) + ")";
        case VORBIS_too_many_channels:
            return "too many channels";
        case VORBIS_outofmem:
            return "out of memory";
        default:
            return "decoder error " + std::to_string(code);
    }
}

}  // namespace

// Samples are appended, so the vector should come in empty. After a failure the rate, channels and
// samples may already be partly filled; only the returned false says not to use them.
bool StbVorbisDecode(const unsigned char* data, int size, double maxSeconds, int& sampleRate, int& channels,
                     std::vector<float>& samples, std::string& error) {
    // The decoder works in memory of ours: left to itself it loses what it took when a damaged stream
    // fails half-way through its setup. A stream that needs more gets a larger arena.
    std::vector<char> arena;
    stb_vorbis* vorbis = nullptr;
    // Starting from the out-of-memory code lets the first pass through the loop run.
    int code = VORBIS_outofmem;
    // Tries 1, 4, 16 and then 64 MiB. Only running out of memory leads to another try; any other
    // error ends the loop and is reported.
    for (size_t bytes = size_t{1} << 20;
         vorbis == nullptr && code == VORBIS_outofmem && bytes <= (size_t{1} << 26); bytes *= 4) {
        arena.assign(bytes, 0);
        // The decoder lives inside this memory, so the arena must stay untouched until the stream
        // is closed.
        const stb_vorbis_alloc alloc{arena.data(), static_cast<int>(arena.size())};
        code = 0;
        vorbis = stb_vorbis_open_memory(data, size, &code, &alloc);
    }
    if (vorbis == nullptr) {
        error = ErrorText(code);
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    sampleRate = static_cast<int>(info.sample_rate);
    channels = info.channels;
    bool ok = true;
    if (channels < 1 || channels > 2) {
        error = "has " + std::to_string(channels) + " channels; only mono and stereo play";
        ok = false;
    } else if (sampleRate <= 0 || sampleRate > 384000) {
        error = "has a sample rate of " + std::to_string(info.sample_rate) + " Hz";
        ok = false;
    }
    // For 600 seconds at 44100 Hz this is 26460000 frames.
    const size_t maxFrames = ok ? static_cast<size_t>(maxSeconds * sampleRate) : 0;
    std::array<float, 4096> chunk{};
    while (ok) {
        // The size passed in counts floats but the result counts frames: 4096 floats hold at most
        // 2048 stereo frames, hence the multiplication when copying.
        const int frames = stb_vorbis_get_samples_float_interleaved(vorbis, channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        if (frames <= 0) {
            break;
        }
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + frames * channels);
        // Checked after every chunk, so an overlong stream goes past the limit by one chunk at
        // most before it is refused.
        if (samples.size() / static_cast<size_t>(channels) > maxFrames) {
            error = "is longer than " + std::to_string(static_cast<int>(maxSeconds)) + " seconds";
            ok = false;
        }
    }
    // Reached by refused streams too, and while the arena still exists.
    stb_vorbis_close(vorbis);
    if (ok && samples.empty()) {
        error = "holds no sound";
        ok = false;
    }
    return ok;
}

}  // namespace Zundrel::Engine::Detail
