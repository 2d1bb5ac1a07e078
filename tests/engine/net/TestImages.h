#pragma once

#include <string>

#include "engine/net/Texture2D.h"

namespace Zundrel::Engine::Testing {

// Image files made in memory from a texture, for decoders and downloads to read back.
std::string EncodePng(const Texture2D& texture);
std::string EncodeJpeg(const Texture2D& texture, int quality = 95);

}  // namespace Zundrel::Engine::Testing
