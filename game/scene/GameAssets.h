#pragma once

// Everything the game builds its scene from, beyond the two configuration assets: the materials,
// the fighter templates and the level templates. Problems go to the asset report.
class GameAssets {
public:
    static void Load();
};
