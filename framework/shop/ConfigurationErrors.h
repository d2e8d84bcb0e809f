#pragma once

#include <set>
#include <string>

namespace CopperleafSDK::Shop {

// Writes each distinct catalogue error to the log once: the same lookup runs every frame the
// shop or a fighter needs it, and one line says all there is to say.
class ConfigurationErrors {
public:
    void Report(const std::string& i_Text) const;

private:
    mutable std::set<std::string> m_Reported;
};

}  // namespace CopperleafSDK::Shop
