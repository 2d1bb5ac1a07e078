#pragma once

#include <string_view>

#include "engine/core/Fields.h"

namespace Zundrel::Engine {

// Json::parse(text), the same document and the same failures, faster on large files (scenes of
// thousands of objects). Throws what Json::parse throws.
Json ParseJsonText(std::string_view text);

// Empties a document children first, which frees it faster than its destructor (that one moves every
// node of the tree aside before freeing it). The document is null afterwards.
void ReleaseJson(Json& document);

}  // namespace Zundrel::Engine
