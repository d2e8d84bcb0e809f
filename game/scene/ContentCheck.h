#pragma once

#include "game/level/LevelTemplateData.h"

#include <string>

namespace CopperleafSDK {
class GameConfig;
}

// Everything a run needs, checked before its first frame: a broken scene file or animation
// controller, an empty level list or one naming a missing template, a template a fight cannot be
// held on, counts that would hang the run. Each problem is an asset error naming the file and the
// field, so the command stops with status 2 instead of playing levels nobody can win.
class ContentCheck {
public:
    static constexpr int kMaxPoolCopies = 64;
    static constexpr std::size_t kMaxSpots = 64;
    static constexpr std::size_t kMaxDumbells = 500;
    static constexpr std::size_t kMaxBoxes = 500;

    // After the configuration and the game's assets are loaded.
    static void Run();
    // One level template; false, with the errors reported against `source`, when it cannot be played.
    static bool CheckLevel(const LevelTemplateData& i_Data, const std::string& i_Source);
    // The configuration's list of levels: not empty, every name a registered template.
    static bool CheckLevelList(const CopperleafSDK::GameConfig& i_Config);
};
