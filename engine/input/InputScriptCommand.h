#pragma once

#include "engine/input/DeviceEvent.h"

#include <cstdint>

namespace engine {

// One timed line of an input script (see InputScript for the text form): a device event, or a
// control line for whoever added its name to the script's vocabulary. A control line's words are
// kept beside the commands, so a long recording of devices costs no more for them.
struct InputScriptCommand {
    enum class Kind { Device, Control };

    float Time = 0.0f;  // seconds of real time from the script's first frame
    int Line = 0;       // where it was written, for messages
    Kind What = Kind::Device;
    DeviceEvent Device;         // what a device line holds
    std::uint32_t Control = 0;  // a control line's place in its script's Controls
};

}  // namespace engine
