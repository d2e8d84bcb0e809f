/*
 * Loads the first scene's manager settings from JSON: one that cannot be loaded leaves the
 * defaults, and the reader reports under the asset's display path.
 */
#include "game/scene/MainSceneData.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonReader.h"

MainSceneData MainSceneData::Load() {
    MainSceneData data;
    constexpr const char* k_Path = "scene/Main.json";
    if (std::optional<engine::Json> json = engine::AssetDatabase::LoadJson(k_Path)) {
        engine::JsonReader reader(engine::AssetDatabase::DisplayPath(k_Path));
        reader.Read(*json, data);
    }
    return data;
}
