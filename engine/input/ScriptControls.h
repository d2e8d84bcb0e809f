#pragma once

#include "engine/input/ControlLine.h"

namespace engine {

// What a script's timed control lines drive. The layers above implement it for the words they
// added to the script's vocabulary; the scripted source hands each line over when it fires.
class ScriptControls {
public:
    virtual ~ScriptControls() = default;
    // A line whose words its vocabulary entry accepted when the script was read.
    virtual void Control(const ControlLine& line) = 0;
    // Once a frame, before the frame's lines.
    virtual void Follow() {}
};

}  // namespace engine
