#pragma once

#include "platform/analytics/AttributionConfig.h"

namespace platform {

// The install-attribution service: started once, then it works on its own (the game sends it
// no events). `Current` is the file stand-in unless something else is set.
class AttributionBackEnd {
public:
    virtual ~AttributionBackEnd() = default;

    virtual void Start(const AttributionConfig& config) = 0;

    static AttributionBackEnd& Current();
    // Null goes back to the file stand-in. The caller keeps `backEnd` alive while it is set.
    static void SetCurrent(AttributionBackEnd* backEnd);
};

}  // namespace platform
