#pragma once

#include <string_view>

namespace CopperleafSDK {

// A flag under any preference key, stored as 1 or 0.
class PreferenceBool {
public:
    PreferenceBool() = delete;

    // Whether the stored value is exactly 1; i_Default when the key is absent.
    static bool GetBool(std::string_view key, bool i_Default);
    static void SetBool(std::string_view key, bool state);
};

}  // namespace CopperleafSDK
