#pragma once

#include <string>

namespace Zundrel::App::Testing {

// The demo's first day, played by a script of its own: it plays from the menu (play, the route, start),
// skips the introduction (its button at the top right), and from when the player has the controls (frame
// 1277) it walks (walking joystick held forward and right) while it looks around (look joystick held
// right), so the loop, the movement, the camera, the selection ray and the interaction prompts all run
// every frame.
inline constexpr int kWalkFromFrame = 1277;
// From the menu to the first day: play, the route, start, and the introduction skipped.
inline const std::string kToFirstDayScript =
    "frame 100 touch 6 began 960 610\n"
    "frame 102 touch 6 ended 960 610\n"
    "frame 130 touch 6 began 960 680\n"
    "frame 132 touch 6 ended 960 680\n"
    "frame 150 touch 6 began 1650 150\n"
    "frame 152 touch 6 ended 1650 150\n"
    "frame 400 touch 5 began 1840 1000\n"
    "frame 402 touch 5 ended 1840 1000\n";
inline const std::string kWalkScript = kToFirstDayScript +
                                       "frame 1277 touch 0 began 160 150\n"
                                       "frame 1278 touch 0 moved 220 250\n"
                                       "frame 1279 touch 1 began 660 150\n"
                                       "frame 1280 touch 1 moved 690 150\n";

}  // namespace Zundrel::App::Testing
