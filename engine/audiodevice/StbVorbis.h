#pragma once

#include <string>
#include <vector>

// The one stb_vorbis call we make, kept apart so the library's implementation stays in one file.
namespace Zundrel::Engine::Detail {

// Decodes a whole Ogg Vorbis stream into interleaved floats, at most maxSeconds long (a longer stream
// fails). False with the reason in `error` when the stream does not decode.
bool StbVorbisDecode(const unsigned char* data, int size, double maxSeconds, int& sampleRate, int& channels,
                     std::vector<float>& samples, std::string& error);

}  // namespace Zundrel::Engine::Detail
