/*
 * Works out the debug state from the local switch first and the shared settings second.
 */
#include "framework/core/DebugVariablesEditorBase.h"

#include "framework/core/GameSettings.h"

namespace CopperleafSDK {

bool DebugVariablesEditorBase::IsDebugMode() const {
    if (!m_EnableDebug) return false;
    const GameSettings* settings = GameSettings::Instance();
    // Missing settings count as developer mode off.
    return settings && settings->BuildSettings.IsDeveloperMode;
}

}  // namespace CopperleafSDK
