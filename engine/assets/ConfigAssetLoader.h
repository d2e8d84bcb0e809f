#pragma once

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetOverrides.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/FieldNameCollector.h"
#include "engine/assets/JsonReader.h"

#include <exception>
#include <memory>
#include <string_view>

namespace engine {

// Loads a single-instance configuration asset: parse the file, write the --set overrides meant for
// it into the JSON, bind. A file that cannot be read or parsed gives none; binding problems are
// reported and leave the fields concerned at their defaults.
class ConfigAssetLoader {
public:
    template <class T>
    static std::unique_ptr<T> Load(std::string_view assetPath, std::string_view assetName) {
        std::optional<Json> json = AssetDatabase::LoadJson(assetPath);
        if (!json) return nullptr;
        auto asset = std::make_unique<T>();
        JsonReader reader(AssetDatabase::DisplayPath(assetPath));
        try {
            const auto applied = AssetOverrides::ApplyTo(assetName, FieldNameCollector::Of(*asset), *json, reader);
            reader.Read(*json, *asset);
            AssetOverrides::Confirm(applied, reader);
        } catch (const std::exception& error) {
            AssetReport::Error("{}: {}", reader.Source(), error.what());
            return nullptr;
        }
        return asset;
    }
};

}  // namespace engine
