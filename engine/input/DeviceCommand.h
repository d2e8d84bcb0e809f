#pragma once

namespace engine {

class Input;
struct InputScriptCommand;

// Hands a recorded device event (pointer, key, pad, screen size) to the input state, as the
// window's devices would. False for the commands that work the on-screen controls instead.
bool ApplyDeviceCommand(const InputScriptCommand& command, Input& input);

}  // namespace engine
