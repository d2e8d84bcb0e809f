/*
 * Reads a JSON file into plain records, then copies each into the shared material of that name.
 * Materials are changed in place, so whoever already holds one sees the new values. Properties set
 * earlier and not listed in the file stay as they were.
 */
#include "engine/render/MaterialAssets.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonReader.h"
#include "engine/render/Material.h"

namespace engine {
namespace {
struct MaterialFile {
    std::vector<MaterialData> Materials;
    template <class V>
    void Visit(V& v) {
        v("Materials", Materials);
    }
};
}  // namespace

int MaterialAssets::Load(std::string_view assetPath) {
    std::optional<Json> json = AssetDatabase::LoadJson(assetPath);
    if (!json) return 0;
    MaterialFile file;
    JsonReader reader(AssetDatabase::DisplayPath(assetPath));
    reader.Read(*json, file);
    int loaded = 0;
    for (const MaterialData& data : file.Materials) {
        // MaterialLibrary::Get returns null for an empty name, so such an entry must be skipped
        // before the pointer is used. Of three entries with one nameless, 2 is returned; a
        // repeated name counts twice and its later values win.
        if (data.Name.empty()) {
            AssetReport::Error("{}: a material has no Name", reader.Source());
            continue;
        }
        std::shared_ptr<Material> material = MaterialLibrary::Get(data.Name);
        material->SetMainColor(data.MainColor);
        for (const auto& property : data.Floats) material->SetFloat(property.Name, property.Value);
        for (const auto& property : data.Colors) material->SetColor(property.Name, property.Value);
        ++loaded;
    }
    return loaded;
}

}  // namespace engine
