/*
 * Brings in the game's materials, then the fighter, coin and level templates and the UI's look, in
 * one static call.
 */
#include "game/scene/GameAssets.h"

#include "engine/render/MaterialAssets.h"
#include "game/scene/CoinTemplate.h"
#include "game/scene/FighterTemplates.h"
#include "game/scene/LevelTemplates.h"
#include "game/ui/GameLook.h"

void GameAssets::Load() {
    engine::MaterialAssets::Load();
    FighterTemplates::Register();
    CoinTemplate::Register();
    LevelTemplates::RegisterAll();
    GameLook::Register();
}
