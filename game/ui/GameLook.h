#pragma once

#include "engine/ui/Font.h"

// What the engine draws the game's UI with: the game's pictures (see GameSprites) and its text
// face, DejaVu Sans Bold (Debian's fonts-dejavu-core), in the folders the usual systems keep it in.
class GameLook {
public:
    static engine::FontChoice Font();
    // Both, for this run (until the engine's context is reset).
    static void Register();
};
