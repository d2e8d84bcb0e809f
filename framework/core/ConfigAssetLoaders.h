#pragma once

namespace CopperleafSDK {

// Where the two configuration assets come from: assets/config/GameConfig.json and
// assets/config/GameSettings.json. Registers their resource loaders; call once at start-up
// (again is harmless), before the first GameConfig::Instance() or GameSettings::Instance().
void RegisterConfigAssetLoaders();

}  // namespace CopperleafSDK
