/*
 * Turns level files into templates that build an arena under a root object. RegisterAll walks the
 * folder and passes each file through LoadFile, which parses and checks it; Register then keeps a
 * copy of the data in a callback that runs Build. Build puts a Level on the root, adds boxes for
 * the ground, the obstacles and the out zone, and fills the Level's lists of spots and dumbbells
 * in the order of the data.
 */
#include "game/scene/LevelTemplates.h"

#include "engine/app/Application.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/fighters/eTags.h"
#include "game/level/CharacterSpot.h"
#include "game/level/Dumbell.h"
#include "game/level/DumbellIdle.h"
#include "game/level/Level.h"
#include "game/scene/ContentCheck.h"
#include "game/scene/Layers.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace {

using engine::GameObject;

// Ground boxes overlap with level tops (an octagon is a square and the same square turned), and
// two faces in one plane flicker in stripes where they overlap. Each later ground box is drawn a
// few millimetres lower than the one before, so the first one's top shows there; the collider
// keeps the box's true size.
constexpr float k_GroundStepDown = 0.004f;

// Returns a unit box whose top sits i_Drop lower once the box is scaled to i_Height. Results are
// cached by the exact pair of floats, so boxes with the same drop and height share one mesh.
std::shared_ptr<const engine::Mesh> BoxDrawnLower(float i_Drop, float i_Height) {
    static std::map<std::pair<float, float>, std::shared_ptr<const engine::Mesh>> cache;
    auto& slot = cache[{i_Drop, i_Height}];
    if (slot) return slot;
    // The primitive is cloned because the edit must not reach the boxes that AddBox draws with the
    // plain one.
    std::shared_ptr<engine::Mesh> mesh = engine::Mesh::Primitive(engine::PrimitiveMesh::Box)->Clone();
    std::vector<engine::MeshVertex> vertices = mesh->Vertices();
    // In the unit box's own space, which the box's height scales.
    for (engine::MeshVertex& vertex : vertices) {
        // A drop of 0.008 on a box 2 high moves the top by 0.004 in unit space, and the scale of 2
        // turns that back into 0.008. The max keeps a zero height from dividing by zero.
        if (vertex.Position.y > 0.0f) vertex.Position.y -= i_Drop / std::max(i_Height, 1e-3f);
    }
    mesh->SetData(std::move(vertices), mesh->Indices());
    slot = mesh;
    return slot;
}

GameObject& AddBox(GameObject& i_Root, const std::string& i_Name, const ArenaBox& i_Box, const char* i_Tag,
                   bool i_Visible, int i_Lowered = 0) {
    GameObject* box = i_Root.scene().CreateGameObject(i_Name, &i_Root.transform());
    box->SetTag(i_Tag);
    box->SetLayer(Layers::k_Arena);
    box->transform().SetLocalPosition(i_Box.Position);
    box->transform().SetLocalEulerAngles(i_Box.Rotation);
    // A unit box scaled to size, so that the shape and the mesh agree.
    box->transform().SetLocalScale(i_Box.Size);
    box->AddComponent<engine::BoxCollider>();
    if (i_Visible) {
        // Obstacles and the first ground box pass 0 and use the plain primitive; \"Ground 2\" is
        // lowered by 2 x 0.004 = 0.008.
        std::shared_ptr<const engine::Mesh> mesh = i_Lowered > 0
                                                       ? BoxDrawnLower(k_GroundStepDown * static_cast<float>(i_Lowered), i_Box.Size.y)
                                                       : engine::Mesh::Primitive(engine::PrimitiveMesh::Box);
        box->AddComponent<engine::MeshRenderer>(std::move(mesh), engine::MaterialLibrary::Get(i_Box.Material));
    }
    return *box;
}

void AddDumbell(GameObject& i_Root, Level& i_Level, int i_Index, const engine::Vector3& i_Position) {
    GameObject* dumbell = i_Root.scene().CreateGameObject("Dumbell " + std::to_string(i_Index), &i_Root.transform());
    dumbell->transform().SetLocalPosition(i_Position);
    // The first child carries the trigger; its tag becomes the colour's name. The mesh hangs under
    // it, so the pick-up that switches the trigger off when it is used up vanishes with it.
    GameObject* pickup = i_Root.scene().CreateGameObject("Pickup", &dumbell->transform());
    pickup->SetLayer(Layers::k_Pickups);
    auto* trigger = pickup->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.6f);
    trigger->SetIsTrigger(true);
    // The view is scaled on its own object, so the trigger's radius of 0.6 is not shrunk by the
    // 0.9.
    GameObject* view = i_Root.scene().CreateGameObject("View", &pickup->transform());
    view->transform().SetLocalScale(engine::Vector3(0.9f));
    view->transform().SetLocalPosition({0.0f, 0.42f, 0.0f});
    auto* renderer = view->AddComponent<engine::MeshRenderer>(engine::Mesh::Primitive(engine::PrimitiveMesh::Dumbbell));
    if (!engine::Application::IsHeadless()) view->AddComponent<DumbellIdle>()->m_Phase = 0.77f * static_cast<float>(i_Index);
    auto* component = dumbell->AddComponent<Dumbell>();
    component->m_MeshView = renderer;
    i_Level.m_Dumbells.emplace_back(component);
}

void Build(const LevelTemplateData& i_Data, GameObject& i_Root) {
    auto* level = i_Root.AddComponent<Level>();
    level->EnmiesPerLoop = i_Data.EnmiesPerLoop;
    for (std::size_t i = 0; i < i_Data.Ground.size(); ++i) {
        // The index doubles as the number of steps down, so the order of the ground boxes in the
        // file decides which top shows where they overlap.
        AddBox(i_Root, "Ground " + std::to_string(i), i_Data.Ground[i], ToString(eTags::Ground), true, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < i_Data.Obstacles.size(); ++i) {
        AddBox(i_Root, "Obstacle " + std::to_string(i), i_Data.Obstacles[i], ToString(eTags::Tile), true);
    }
    AddBox(i_Root, "Out", i_Data.Out, ToString(eTags::Out), false);
    for (std::size_t i = 0; i < i_Data.Spots.size(); ++i) {
        GameObject* spot = i_Root.scene().CreateGameObject("Spot " + std::to_string(i), &i_Root.transform());
        spot->transform().SetLocalPosition(i_Data.Spots[i]);
        level->m_Spots.emplace_back(spot->AddComponent<CharacterSpot>());
    }
    for (std::size_t i = 0; i < i_Data.Dumbells.size(); ++i) {
        AddDumbell(i_Root, *level, static_cast<int>(i), i_Data.Dumbells[i]);
    }
}

}  // namespace

void LevelTemplates::Register(const LevelTemplateData& i_Data) {
    // The data is captured by value because the callback can outlive the caller's object, such as
    // the loop variable in RegisterAll.
    engine::Templates::Register(i_Data.Name, [data = i_Data](GameObject& root) { Build(data, root); });
}

std::optional<LevelTemplateData> LevelTemplates::LoadFile(const std::string& i_AssetPath) {
    std::optional<engine::Json> json = engine::AssetDatabase::LoadJson(i_AssetPath);
    if (!json) return std::nullopt;
    LevelTemplateData data;
    engine::JsonReader reader(engine::AssetDatabase::DisplayPath(i_AssetPath));
    reader.Read(*json, data);
    // Either a read error or a failed content check rejects the file. The check does not run after
    // read errors, when the data may be only partly filled.
    if (reader.Errors() > 0 || !ContentCheck::CheckLevel(data, reader.Source())) return std::nullopt;
    // A level without a name takes the file's: 1_Square.json becomes \"1_Square\".
    if (data.Name.empty()) data.Name = std::filesystem::path(i_AssetPath).stem().string();
    return data;
}

std::vector<std::string> LevelTemplates::RegisterAll() {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code error;
    // With an error code passed, a folder that cannot be opened gives an end iterator, so the loop
    // runs zero times instead of the constructor throwing.
    for (const auto& entry : fs::directory_iterator(engine::AssetDatabase::Root() / "levels", error)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified, hence the sort. It compares text, not numbers: 10_A.json
    // comes before 2_B.json.
    std::sort(files.begin(), files.end());
    std::vector<std::string> names;
    for (const fs::path& file : files) {
        const std::optional<LevelTemplateData> data = LoadFile("levels/" + file.filename().string());
        if (!data) continue;
        Register(*data);
        names.push_back(data->Name);
    }
    return names;
}
