/*
 * Picks the input source by the NewPlayer setting and gives it the scripted screen controls made
 * here; the full autopilot gets the scene as well.
 */
#include "game/input/PlayerPilot.h"

#include "framework/input/ScriptedScreenControls.h"
#include "game/input/Autopilot.h"
#include "game/input/AutopilotSettings.h"
#include "game/input/NewPlayerPilot.h"

std::unique_ptr<engine::InputSource> PlayerPilot::Make(engine::Scene& i_Scene) {
    auto controls = std::make_unique<CopperleafSDK::ScriptedScreenControls>();
    if (AutopilotSettings::Asset().NewPlayer) return std::make_unique<NewPlayerPilot>(std::move(controls));
    return std::make_unique<Autopilot>(i_Scene, std::move(controls));
}
