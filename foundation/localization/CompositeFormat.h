#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/result/Result.h"

namespace Zundrel::Game::Localization {

// Fills a composite format string of the translation tables: "{0}" takes arguments[0], "{0,6}" and
// "{0,-6}" pad it to six characters (right- or left-aligned), a ":format" part is accepted and ignored
// (the arguments are texts), "{{" and "}}" stand for single braces. A stray brace, a placeholder that is
// not closed or an index without an argument fails with the position and what is wrong; nothing throws.
Engine::Result<std::string> FormatComposite(std::string_view format, std::span<const std::string> arguments);

}  // namespace Zundrel::Game::Localization
