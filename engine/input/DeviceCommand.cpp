/*
 * Routes one script command to the matching Input call, or to Screen for a screen size. The Input
 * calls queue a report that counts from the next poll, while the Screen calls are made at once.
 */
#include "engine/input/DeviceCommand.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScriptCommand.h"

namespace engine {

bool ApplyDeviceCommand(const InputScriptCommand& command, Input& input) {
    using Kind = InputScriptCommand::Kind;
    switch (command.What) {
        case Kind::PointerDown: input.PressPointer(command.PointerId, command.Point); return true;
        case Kind::PointerMove: input.MovePointer(command.PointerId, command.Point); return true;
        case Kind::PointerUp: input.ReleasePointer(command.PointerId); return true;
        case Kind::KeyDown: input.PressKey(command.Key); return true;
        case Kind::KeyUp: input.ReleaseKey(command.Key); return true;
        case Kind::PadConnect: input.SetPadConnected(command.Pad, true); return true;
        case Kind::PadDisconnect: input.SetPadConnected(command.Pad, false); return true;
        case Kind::PadButtonDown: input.PressPadButton(command.Pad, command.Button); return true;
        case Kind::PadButtonUp: input.ReleasePadButton(command.Pad, command.Button); return true;
        case Kind::Screen:
            Screen::SetResolution(command.Width, command.Height);
            // A script may give a size without a density; 0 or less then leaves the current
            // density alone.
            if (command.Dpi > 0.0f) Screen::SetDpi(command.Dpi);
            return true;
        // Joystick and action commands end here, so a caller that gets false has to carry them out
        // itself.
        default: return false;
    }
}

}  // namespace engine
