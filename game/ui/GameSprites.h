#pragma once

#include "engine/ui/SpriteSource.h"

#include <vector>

// The game's UI pictures, drawn in code: "Coin", "Dumbbell", "Lock", "Play", "Cog", "Cart",
// "Check", the joystick's "JoystickBase", "JoystickHandle" and "JoystickArrow", and the off-screen
// "EdgeArrow". Shapes are white (the image's colour tints them) except the coin, which carries its
// own gold, and the joystick's base, a dark see-through disc with a white rim.
class GameSprites {
public:
    static std::vector<engine::SpriteSource> All();
    // Into the UI atlas of this run.
    static void Register();
};
