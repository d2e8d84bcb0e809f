#pragma once

#include "engine/core/Math.h"
#include "engine/input/ControlLine.h"

#include <string>

namespace engine {
class ScriptVocabulary;
}

namespace CopperleafSDK {

class ScreenControls;

// One script line for the on-screen controls. Their words in input scripts:
//
//     joystick X Y                the joystick held at direction X Y, each -1..1
//     joystick press X Y, joystick drag X Y    a finger on the joystick, at pixels X Y
//     joystick release
//     action down, action up      the action button
//
// Each is a timed line, written alone (`0.5 joystick 0 1`) or spelled out as a control line
// (`0.5 control joystick 0 1`).
struct ScreenControlLine {
    enum class eKind { JoystickDirection, JoystickPress, JoystickDrag, JoystickRelease, ActionDown, ActionUp };

    static constexpr const char* k_Joystick = "joystick";
    static constexpr const char* k_Action = "action";

    eKind Kind = eKind::JoystickDirection;
    engine::Vector2 Point{0.0f, 0.0f};  // a joystick direction, or the joystick finger's pixels

    // What is wrong with the line, or empty when o_Line holds what it says.
    static std::string Read(const engine::ControlLine& i_Line, ScreenControlLine& o_Line);
    // Adds "joystick" and "action" to a script's words.
    static void AddWords(engine::ScriptVocabulary& i_Vocabulary);

    // The line as a script writes it.
    engine::ControlLine ToControlLine() const;
    void ApplyTo(ScreenControls& i_Controls) const;

    bool operator==(const ScreenControlLine&) const = default;
};

}  // namespace CopperleafSDK
