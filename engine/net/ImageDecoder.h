#pragma once

#include <cstddef>
#include <span>

#include "engine/net/Texture2D.h"
#include "engine/result/Result.h"

namespace Zundrel::Engine {

// Decodes a PNG or JPEG file held in memory into an RGBA texture (lower-left origin). Anything else, a
// damaged file, or a picture of more than kMaxImagePixels pixels is a failure saying why.
inline constexpr long long kMaxImagePixels = 4096LL * 4096LL;
Result<Texture2D> DecodeImage(std::span<const std::byte> bytes);

}  // namespace Zundrel::Engine
