#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "engine/core/TypeRegistry.h"

namespace Zundrel::App {

// What to draw: a scene of a data folder seen from above, and optionally a run's trace over it.
struct LevelPictureRequest {
    std::filesystem::path dataFolder;
    std::string scene;  // relative to the data folder; empty: the last scene of build.json (the game)
    std::string trace;  // a trace file of a run; empty: none
    std::string output;
    float pixelsPerMetre = 32.0f;
};

// Writes a PNG top view (x to the right, z up): floors light, solid colliders dark, triggers green, the
// navigation mesh blue, spawn points (objects named "Spawn...", the items' spawn positions) orange,
// waypoints cyan; with a trace, the player's path red, deaths black crosses, items laid out yellow and
// checkable events achieved magenta where the player stood. Returns 0, or 1 with the error in `err`.
int DrawLevelPicture(const LevelPictureRequest& request, const Engine::TypeRegistry& types, std::ostream& out,
                     std::ostream& err);

}  // namespace Zundrel::App
