/*
 * Draws the window that edits GameConfig and GameSettings in place, and saves how they differ from
 * their asset files. Draw runs inside an ImGui frame: the Save button, the filter, then a
 * FieldEditor pass over each asset. Save reloads each file into a fresh object and compares its
 * JSON with that of the live instance, so it needs no record of which fields were touched.
 */
#include "app/tuning/TuningPanel.h"

#include "app/tuning/FieldEditor.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonWriter.h"
#include "engine/assets/OverridesFile.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"

#include <fmt/format.h>

namespace brawl {
namespace {

using CopperleafSDK::GameConfig;
using CopperleafSDK::GameSettings;

constexpr const char* kConfigPath = "config/GameConfig.json";
constexpr const char* kSettingsPath = "config/GameSettings.json";

// What the asset in use holds beyond its file, overrides of the command line included.
template <class T>
engine::Json ChangesFromFile(T& i_InUse, const char* i_Path, const char* i_Name) {
    // Stays at its defaults when the file does not load, and the changes are then measured against
    // those.
    T fromFile;
    if (std::optional<engine::Json> json = engine::AssetDatabase::LoadJson(i_Path)) {
        engine::JsonReader reader(engine::AssetDatabase::DisplayPath(i_Path));
        reader.Read(*json, fromFile);
    }
    // Both sides go through the same writer, so the file's own formatting is not taken for a
    // change.
    return engine::OverridesFile::Changes(engine::JsonWriter::Write(fromFile), engine::JsonWriter::Write(i_InUse), i_Name);
}

template <class T>
int EditAsset(T* i_Asset, const char* i_Name, const std::string& i_Filter) {
    if (!i_Asset) {
        ImGui::TextDisabled("%s did not load", i_Name);
        return 0;
    }
    FieldEditor editor("", i_Filter);
    // Keeps widgets at the same path in the two assets apart, as both editors start from an empty
    // path.
    ImGui::PushID(i_Name);
    i_Asset->Visit(editor);
    ImGui::PopID();
    return editor.Edits();
}

}  // namespace

void TuningPanel::Draw() {
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // At most 520 wide, less on a narrow display: 400 gives 384, which leaves 8 on each side. It
    // applies only when the window first appears.
    ImGui::SetNextWindowSize(ImVec2(std::min(520.0f, display.x - 16), display.y * 0.62f), ImGuiCond_FirstUseEver);
    if (!ImGui::Begin("Tuning (F1 hides)")) {
        // ImGui requires End even when Begin returns false.
        ImGui::End();
        return;
    }
    if (ImGui::Button("Save")) Save();
    ImGui::SameLine();
    ImGui::TextWrapped("to %s", m_SaveTo.string().c_str());
    if (!m_Status.empty()) ImGui::TextWrapped("%s", m_Status.c_str());
    ImGui::SetNextItemWidth(-1);
    ImGui::InputTextWithHint("##filter", "filter: part of a field's path, e.g. Zoom", &m_Filter);
    ImGui::Separator();
    ImGui::PushItemWidth(ImGui::GetWindowWidth() * 0.45f);
    const bool filtering = !m_Filter.empty();
    // With a filter the headers are skipped, so matches under a closed one still show.
    if (filtering || ImGui::CollapsingHeader("GameConfig", ImGuiTreeNodeFlags_DefaultOpen)) {
        m_Edits += EditAsset(GameConfig::Instance(), "GameConfig", m_Filter);
    }
    if (filtering || ImGui::CollapsingHeader("GameSettings")) m_Edits += EditAsset(GameSettings::Instance(), "GameSettings", m_Filter);
    ImGui::PopItemWidth();
    ImGui::End();
}

bool TuningPanel::Save() {
    GameConfig* config = GameConfig::Instance();
    GameSettings* settings = GameSettings::Instance();
    engine::Json changes = engine::Json::object();
    // Merges by top-level key; an asset that is not loaded adds nothing.
    if (config) changes.update(ChangesFromFile(*config, kConfigPath, "GameConfig"));
    if (settings) changes.update(ChangesFromFile(*settings, kSettingsPath, "GameSettings"));
    std::string problem;
    if (!engine::OverridesFile::Write(m_SaveTo, changes, problem)) {
        m_Status = "Not saved: " + problem;
        return false;
    }
    m_Status = fmt::format("Saved {} {} (brawl --overrides {} ...)", changes.size(), changes.size() == 1 ? "value" : "values",
                           m_SaveTo.string());
    return true;
}

}  // namespace brawl
