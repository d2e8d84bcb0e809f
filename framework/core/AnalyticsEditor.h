#pragma once

#include <string>

namespace CopperleafSDK {

// Which analytics back ends start, and the attribution service's app token.
class AnalyticsEditor {
public:
    bool EnableAdjust = true;
    std::string AdjustToken = "YOUR_ANDROID_APP_TOKEN_HERE";
    bool LogFacebookEvents = true;
    bool LogGameAnalyticsEvents = true;

    template <class V>
    void Visit(V& v) {
        v("EnableAdjust", EnableAdjust);
        v("AdjustToken", AdjustToken);
        v("LogFacebookEvents", LogFacebookEvents);
        v("LogGameAnalyticsEvents", LogGameAnalyticsEvents);
    }
};

}  // namespace CopperleafSDK
