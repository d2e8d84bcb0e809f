#pragma once

#include "platform/haptics/HapticPulse.h"
#include "platform/haptics/HapticTypes.h"

#include <span>

namespace platform {

// What each pattern feels like on a game pad's motors: impacts are one buzz of their weight,
// notifications a short run of buzzes. None is empty.
class HapticPatterns {
public:
    static std::span<const HapticPulse> Of(HapticTypes i_Type);
    // From the first buzz to the end of the last, rests included.
    static float Length(HapticTypes i_Type);
};

}  // namespace platform
