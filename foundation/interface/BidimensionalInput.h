#pragma once

namespace Zundrel::Game::Data {

// One reading of a two-axis control (a joystick, the key axes or the look input), passed by value.
struct BidimensionalInput {
    float horizontal = 0.0f;
    float vertical = 0.0f;

    float Horizontal() const { return horizontal; }
    void SetHorizontal(float value) { horizontal = value; }
    float Vertical() const { return vertical; }
    void SetVertical(float value) { vertical = value; }
};

}  // namespace Zundrel::Game::Data
