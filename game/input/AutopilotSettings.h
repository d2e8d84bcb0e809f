#pragma once

namespace engine {
class Scene;
}

// What the autopilot chooses on the screens between levels: the "Autopilot" asset
// (assets/config/Autopilot.json), so `--set Autopilot.TakeDoubleReward=true` makes it watch the
// double-reward video.
class AutopilotSettings {
public:
    static constexpr const char* k_AssetName = "Autopilot";
    static constexpr const char* k_AssetPath = "config/Autopilot.json";

    bool TakeDoubleReward = false;  // the "x2" video instead of "no thanks"
    bool TakeRevive = false;        // the revive video instead of "no thanks"
    int RevivesPerLevel = 1;        // revives taken at most per level, then "no thanks"
    bool GoShopping = false;        // once per level, the shop: buys the cheapest item it can afford
    bool NewPlayer = false;         // the player is played as on a first day (NewPlayerPilot)

    template <class V>
    void Visit(V& v) {
        v("TakeDoubleReward", TakeDoubleReward);
        v("TakeRevive", TakeRevive);
        v("RevivesPerLevel", RevivesPerLevel);
        v("GoShopping", GoShopping);
        v("NewPlayer", NewPlayer);
    }

    // The asset with this run's --set overrides, read on first use and kept; the defaults when
    // there is no file.
    static const AutopilotSettings& Asset();
};
