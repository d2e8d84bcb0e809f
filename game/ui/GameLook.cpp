/*
 * Gathers the game's UI look: Register hands the engine the sprites first and then the font
 * described by Font.
 */
#include "game/ui/GameLook.h"

#include "game/ui/GameSprites.h"

engine::FontChoice GameLook::Font() {
    return engine::FontChoice{
        "DejaVuSans-Bold.ttf",
        {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/", "/usr/share/fonts/dejavu-sans-fonts/"},
        "DejaVu Sans Bold",
        "install fonts-dejavu-core",
    };
}

void GameLook::Register() {
    GameSprites::Register();
    engine::Font::Choose(Font());
}
