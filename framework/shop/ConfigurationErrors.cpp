/*
 * Logs a text only when inserting it into the set shows it is new.
 */
#include "framework/shop/ConfigurationErrors.h"

#include "engine/core/Log.h"

namespace CopperleafSDK::Shop {

void ConfigurationErrors::Report(const std::string& i_Text) const {
    if (m_Reported.insert(i_Text).second) engine::Log::Error(i_Text);
}

}  // namespace CopperleafSDK::Shop
