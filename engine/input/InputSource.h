#pragma once

namespace engine {

class Input;

// Where input comes from: the window's devices, a script, a bot. The scene's Input polls every
// source once per frame, first thing in the frame, and the source reports what happened since
// its last poll through Input's Press/Move/Release calls.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Poll(Input& input) = 0;
};

}  // namespace engine
