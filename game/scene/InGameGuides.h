#pragma once

class Screen_InGame;

// What the in-game screen adds to guide a player: arrows toward the bots off screen and the first
// level's how-to-play card.
class InGameGuides {
public:
    static constexpr int k_Arrows = 5;  // one per bot of the most crowded level

    static void Build(Screen_InGame& i_Screen);
};
