/*
 * Compares the loaded data with the registered templates and with fixed limits, and reports
 * problems through AssetReport instead of throwing. Run checks the scene's pools, then the
 * fighters' animation controller, then the configuration's level list, and it drops the result of
 * the list check because the errors are already reported. CheckLevel and CheckLevelList also
 * return a verdict, for callers that must refuse a level. Templates have to be registered before
 * the pool and list checks, or good names are reported as missing.
 */
#include "game/scene/ContentCheck.h"

#include "engine/animation/AnimatorControllerLibrary.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/core/Templates.h"
#include "framework/core/GameConfig.h"
#include "framework/services/ePoolType.h"
#include "game/scene/FighterTemplates.h"
#include "game/scene/MainSceneData.h"

namespace {

// Both paths only label messages here: Load and Instance take no path, so a moved file needs its
// label changed too.
constexpr const char* k_ScenePath = "scene/Main.json";
constexpr const char* k_ConfigPath = "config/GameConfig.json";

// The limit itself is allowed: 64 spots pass, 65 are reported.
bool AtMost(std::size_t i_Count, std::size_t i_Limit, const std::string& i_Where, const char* i_What) {
    if (i_Count <= i_Limit) return true;
    engine::AssetReport::Error("{}: {} {}, more than the limit of {}", i_Where, i_Count, i_What, i_Limit);
    return false;
}

void CheckPools(const MainSceneData& i_Data) {
    const std::string source = engine::AssetDatabase::DisplayPath(k_ScenePath);
    const auto& pools = i_Data.PoolManager.PoolItemsDefinition;
    // Keys and values are parallel lists, and the message below reads both at the same index, so
    // the walk ends with the shorter one.
    for (std::size_t i = 0; i < pools.valueData.size() && i < pools.keyData.size(); ++i) {
        const CopperleafSDK::PoolConfig& pool = pools.valueData[i];
        const std::string where =
            source + ": PoolManager.PoolItemsDefinition.valueData[" + std::to_string(i) + "]";
        if (pool.InitialQuantity < 0 || pool.InitialQuantity > ContentCheck::kMaxPoolCopies) {
            engine::AssetReport::Error("{}.InitialQuantity: {} copies, expected 0 to {}", where, pool.InitialQuantity,
                                       ContentCheck::kMaxPoolCopies);
        }
        const std::vector<std::string> single{pool.Template};
        // A single template becomes a list of one, so both forms share the loop below. Both
        // branches are const lvalues, so the reference copies nothing and "single" must outlive
        // it.
        const std::vector<std::string>& names = pool.UseList ? pool.TemplateList : single;
        for (std::size_t n = 0; n < names.size(); ++n) {
            if (engine::Templates::Has(names[n])) continue;
            const std::string field = pool.UseList ? "TemplateList[" + std::to_string(n) + "]" : "Template";
            engine::AssetReport::Error("{}.{}: there is no template \"{}\" to copy for the {} pool", where, field,
                                       names[n], CopperleafSDK::ToString(pools.keyData[i]));
        }
    }
    for (const CopperleafSDK::ePoolType needed : {CopperleafSDK::ePoolType::Player, CopperleafSDK::ePoolType::Enemy}) {
        if (!pools.Find(needed)) {
            engine::AssetReport::Error("{}: PoolManager.PoolItemsDefinition: there is no {} pool", source,
                                       CopperleafSDK::ToString(needed));
        }
    }
}

}  // namespace

bool ContentCheck::CheckLevelList(const CopperleafSDK::GameConfig& i_Config) {
    const std::string source = engine::AssetDatabase::DisplayPath(k_ConfigPath);
    const std::vector<std::string>& levels = i_Config.Levels.Levels;
    bool playable = !levels.empty();
    if (levels.empty()) engine::AssetReport::Error("{}: Levels.Levels: the list of levels is empty", source);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (engine::Templates::Has(levels[i])) continue;
        // No early exit: one run reports all the missing names, and one of them is enough to
        // refuse the list.
        playable = false;
        engine::AssetReport::Error("{}: Levels.Levels[{}]: there is no playable level template \"{}\" in {}", source, i,
                                   levels[i], engine::AssetDatabase::DisplayPath("levels"));
    }
    return playable;
}

bool ContentCheck::CheckLevel(const LevelTemplateData& i_Data, const std::string& i_Source) {
    bool playable = true;
    // The player's spot and at least one for an enemy, or there is nobody to beat.
    if (i_Data.Spots.size() < 2) {
        engine::AssetReport::Error("{}: Spots: {} spots, a level needs at least 2 (the player's and an enemy's)",
                                   i_Source, i_Data.Spots.size());
        playable = false;
    }
    // Unlike &&, &= still calls AtMost after an earlier failure, so a level with several excesses
    // gets an error for each.
    playable &= AtMost(i_Data.Spots.size(), kMaxSpots, i_Source + ": Spots", "spots");
    playable &= AtMost(i_Data.Dumbells.size(), kMaxDumbells, i_Source + ": Dumbells", "dumbbells");
    playable &= AtMost(i_Data.Ground.size(), kMaxBoxes, i_Source + ": Ground", "boxes");
    playable &= AtMost(i_Data.Obstacles.size(), kMaxBoxes, i_Source + ": Obstacles", "boxes");
    return playable;
}

void ContentCheck::Run() {
    // Loaded here only to be checked; the scene loads it again when it is built.
    CheckPools(MainSceneData::Load());
    if (!engine::AnimatorControllerLibrary::Get(FighterTemplates::k_ControllerAsset)) {
        engine::AssetReport::Error("{}: the fighters' animation controller did not load",
                                   engine::AssetDatabase::DisplayPath(FighterTemplates::k_ControllerAsset));
    }
    // Without a configuration, its loading has said so.
    if (const CopperleafSDK::GameConfig* config = CopperleafSDK::GameConfig::Instance()) CheckLevelList(*config);
}
