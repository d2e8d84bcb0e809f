/*
 * Loads materials first, then registers the fighter, coin and level templates, in that fixed
 * order.
 */
#include "game/scene/GameAssets.h"

#include "engine/render/MaterialAssets.h"
#include "game/scene/CoinTemplate.h"
#include "game/scene/FighterTemplates.h"
#include "game/scene/LevelTemplates.h"

void GameAssets::Load() {
    engine::MaterialAssets::Load();
    FighterTemplates::Register();
    CoinTemplate::Register();
    LevelTemplates::RegisterAll();
}
