#pragma once

#include "platform/analytics/AppEventsBackEnd.h"
#include "platform/analytics/JsonLinesFile.h"

namespace platform {

// The app-events stand-in: every event is a line of analytics/app-events.jsonl with "name",
// "value" (null when there is nothing to sum) and "params" (null without parameters). Like the
// real service it is not ready at once: it reports itself initialised from the frame after the
// one in which it was started.
class AppEventsFile : public AppEventsBackEnd {
public:
    static constexpr const char* k_FileName = "app-events.jsonl";

    AppEventsFile();

    void Initialize() override;
    bool IsInitialized() const override;
    // Writes whatever it is given: skipping events while starting is the caller's business.
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<AppEventParameters>& parameters) override;

private:
    JsonLinesFile m_File;
    std::optional<int> m_StartFrame;
};

}  // namespace platform
