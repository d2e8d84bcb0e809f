#pragma once

#include <string>

namespace engine {

// A call that a clip makes at a point of its time: the function's name as text and the optional
// parameters an author gave it. The listener decides what the name means.
struct AnimationEvent {
    float Time = 0.0f;  // seconds from the clip's start
    std::string FunctionName;
    int IntParameter = 0;
    float FloatParameter = 0.0f;
    std::string StringParameter;
};

}  // namespace engine
