#pragma once

namespace Zundrel::Data {

// How hard a game is; difficulty-dependent tuning values are chosen by it.
enum class DifficultyMode { Ghost = 0, Easy = 1, Medium = 2, Hard = 3 };

}  // namespace Zundrel::Data
