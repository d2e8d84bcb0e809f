#pragma once

#include "platform/analytics/AppEventParameters.h"

#include <optional>
#include <string>

namespace platform {

// The social network's app-events service: named events with an optional value to sum and
// optional parameters. It takes a while to start; events logged before `IsInitialized` are the
// caller's to skip. `Current` is the file stand-in unless something else is set.
class AppEventsBackEnd {
public:
    virtual ~AppEventsBackEnd() = default;

    // Starts the service; no callbacks.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                             const std::optional<AppEventParameters>& parameters) = 0;

    static AppEventsBackEnd& Current();
    // Null goes back to the file stand-in. The caller keeps `backEnd` alive while it is set.
    static void SetCurrent(AppEventsBackEnd* backEnd);
};

}  // namespace platform
