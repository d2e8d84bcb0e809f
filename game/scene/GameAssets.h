#pragma once

// Everything the game builds its scene from, beyond the two configuration assets: the materials,
// the fighter templates and the level templates, and what the engine draws the UI with, the
// game's pictures and its font. Problems go to the asset report.
class GameAssets {
public:
    static void Load();
};
