#pragma once

namespace engine {

class UIAtlas;

// The UI's pictures, drawn in code into the atlas (no art files): "Panel" (a rounded rectangle
// for slicing), "Circle", "Ring", "Coin", "Dumbbell", "Lock", "Play", "Cog", "Cart", "Check", and the
// joystick's "JoystickBase", "JoystickHandle" and "JoystickArrow". Shapes are white (the image's
// colour tints them) except the coin, which carries its own gold, and the joystick's base, a
// dark see-through disc with a white rim.
class ProceduralSprites {
public:
    static void Draw(UIAtlas& atlas);
};

}  // namespace engine
