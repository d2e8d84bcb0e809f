/*
 * Compares time and size stamps of the JSON files under the assets root with those of the previous
 * look, and hands each new or changed file to the loader that fits its path. Update paces the
 * looks, CheckNow does the comparing, and TakeIn answers whether a file could be used.
 * Configuration objects are overwritten in place, while level templates are registered again and
 * may restart the level in play. Failures gather by path in m_Problems until the same file is
 * taken in, and ShowProblems puts them on the banner. Awake must run first, since it takes the
 * stamps to compare with and builds the banner.
 */
#include "app/AssetWatcher.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReport.h"
#include "engine/assets/ConfigAssetLoader.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/GameConfig.h"
#include "framework/core/GameSettings.h"
#include "framework/flow/eGameState.h"
#include "framework/storage/StorageManager.h"
#include "game/input/AutopilotSettings.h"
#include "game/level/GameManager.h"
#include "game/scene/ContentCheck.h"
#include "game/scene/LevelTemplates.h"
#include "game/scene/UIKit.h"
#include "platform/ads/SimulatedAdsSettings.h"

#include <system_error>

namespace brawl {
namespace {

namespace fs = std::filesystem;
using CopperleafSDK::eGameState;

// Loads the asset afresh, --set overrides and all, and only when it loaded without an error
// copies it over the one in use, so every reader holding it sees the new values.
template <class T>
bool Reload(std::string_view i_Path, std::string_view i_Name, bool (*i_Check)(const T&) = nullptr) {
    // The error count is compared before and after the load, so an object that came back along
    // with a logged error is refused too.
    const int before = engine::AssetReport::ErrorCount();
    std::unique_ptr<T> fresh = engine::ConfigAssetLoader::Load<T>(i_Path, i_Name);
    if (!fresh || engine::AssetReport::ErrorCount() > before) return false;
    // The check sees the fresh copy before the one in use is touched, so a refusal leaves the game
    // as it was.
    if (i_Check && !i_Check(*fresh)) return false;
    const std::vector<T*> loaded = engine::Resources::FindObjectsOfType<T>();
    // With none loaded yet the fresh object itself is added; otherwise its contents move into the
    // first one found, whose address stays the same for those who hold it.
    if (loaded.empty()) {
        engine::Resources::Add(std::move(fresh));
    } else {
        *loaded.front() = std::move(*fresh);
    }
    return true;
}

bool CheckLevels(const CopperleafSDK::GameConfig& i_Config) { return ContentCheck::CheckLevelList(i_Config); }

// Restarts the level in play when it is built from this template; a level that is over goes on
// to its screens, and the next one built uses the new template.
void RestartIfPlayed(const std::string& i_Template) {
    GameManager* flow = GameManager::Existing();
    const CopperleafSDK::GameConfig* config = CopperleafSDK::GameConfig::Instance();
    // Templates are matched by name, so a change to one that the current level does not use ends
    // here without a restart.
    if (!flow || !config || config->Levels.CurrentLevel().value_or("") != i_Template) return;
    const eGameState state = flow->GameState();
    if (state != eGameState::Idle && state != eGameState::Playing) {
        engine::Log::Info("[Watch] The level template {} changed; the next level built from it uses it", i_Template);
        return;
    }
    engine::Log::Warning("[Watch] Restarting level {} with the changed template {}",
                         CopperleafSDK::StorageManager::CurrentLevel() + 1, i_Template);
    // TakeIn has registered the new template before this point, so the level is built again from
    // the changed data.
    flow->ResetGame();
}

}  // namespace

void AssetWatcher::Awake() {
    // The files as they are at start-up are the baseline; without it the first look would take in
    // every one of them as new.
    m_Stamps = Look();
    // A banner under the level title, over every screen, that a finger goes through.
    engine::Canvas* canvas = UIKit::MakeCanvas(scene(), "AssetWatchBanner", 900);
    m_Banner = &canvas->gameObject();
    engine::RectTransform* rect = UIKit::Rect(*m_Banner, "Problem", UIKit::Anchor::kTop, {0.0f, -400.0f}, {1020.0f, 250.0f});
    engine::Image* panel = UIKit::Panel(*rect, UIKit::Palette::kRed, 28.0f);
    panel->SetRaycastTarget(false);
    engine::RectTransform* textRect = UIKit::Rect(rect->gameObject(), "Text", UIKit::Anchor::kCentre, {0.0f, 0.0f}, {960.0f, 220.0f});
    m_BannerText = UIKit::Label(*textRect, "", 30.0f);
    m_BannerText->SetRaycastTarget(false);
    m_Banner->SetActive(false);
}

void AssetWatcher::Update() {
    // Unscaled time keeps the looks coming while the game's own clock is slowed or stopped.
    m_SinceLook += engine::Time::UnscaledDeltaTime();
    if (m_SinceLook < kInterval) return;
    // The remainder is dropped, so one long frame leads to one look and not to several in a row.
    m_SinceLook = 0.0f;
    CheckNow();
}

std::map<std::string, AssetWatcher::Stamp> AssetWatcher::Look() const {
    std::map<std::string, Stamp> stamps;
    const fs::path root = engine::AssetDatabase::Root();
    std::error_code error;
    // The error_code forms end the walk on an unreadable folder instead of throwing.
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || it->path().extension() != ".json") continue;
        const Stamp stamp{it->last_write_time(fileError), it->file_size(fileError)};
        // The key is relative to the root and uses forward slashes, which is the form TakeIn
        // compares with, such as "config/GameConfig.json".
        if (!fileError) stamps[it->path().lexically_relative(root).generic_string()] = stamp;
    }
    return stamps;
}

void AssetWatcher::CheckNow() {
    std::map<std::string, Stamp> now = Look();
    bool changed = false;
    for (const auto& [path, stamp] : now) {
        const auto before = m_Stamps.find(path);
        // Stamps are tested for equality, not for being newer, so putting back an older copy of a
        // file counts as a change too.
        if (before != m_Stamps.end() && before->second == stamp) continue;
        changed = true;
        // One capture per file, so the errors read below belong to this file alone.
        engine::LogCapture capture;
        if (TakeIn(path)) {
            m_Problems.erase(path);
            continue;
        }
        // Read before the watcher logs its own error, which would otherwise be among the texts.
        const std::vector<std::string> errors = capture.Texts(engine::LogLevel::Error);
        const std::string problem = errors.empty() ? engine::AssetDatabase::DisplayPath(path) + ": did not load" : errors.front();
        engine::Log::Error("[Watch] {} is broken; the last good version stays in use", path);
        m_Problems[path] = problem;
    }
    // Stamps of broken files are kept as well, so a broken file is reported once and tried again
    // only after its next change.
    m_Stamps = std::move(now);
    // Needed after good loads too: mending the last broken file is what hides the banner.
    if (changed) ShowProblems();
}

bool AssetWatcher::TakeIn(const std::string& i_AssetPath) {
    using CopperleafSDK::GameConfig;
    using CopperleafSDK::GameSettings;
    bool good = true;
    if (i_AssetPath == "config/GameConfig.json") {
        good = Reload<GameConfig>(i_AssetPath, "GameConfig", &CheckLevels);
    } else if (i_AssetPath == "config/GameSettings.json") {
        good = Reload<GameSettings>(i_AssetPath, "GameSettings");
    } else if (i_AssetPath == AutopilotSettings::k_AssetPath) {
        good = Reload<AutopilotSettings>(i_AssetPath, AutopilotSettings::k_AssetName);
    } else if (i_AssetPath == platform::SimulatedAdsSettings::k_AssetPath) {
        good = Reload<platform::SimulatedAdsSettings>(i_AssetPath, platform::SimulatedAdsSettings::k_AssetName);
    } else if (i_AssetPath.starts_with("levels/")) {
        std::optional<LevelTemplateData> data = LevelTemplates::LoadFile(i_AssetPath);
        if (!data) return false;
        // Registering comes before the restart, because the restarted level is built from the
        // registered template.
        LevelTemplates::Register(*data);
        engine::Log::Warning("[Watch] Took in the changed level template {} ({})", data->Name, i_AssetPath);
        RestartIfPlayed(data->Name);
        return true;
    } else {
        engine::Log::Warning("[Watch] {} changed; it is read at start-up only, so it applies from the next start", i_AssetPath);
        // Counts as good although nothing was loaded, so such a file never reaches the banner.
        return true;
    }
    if (good) engine::Log::Warning("[Watch] Took in the changed {}", i_AssetPath);
    return good;
}

void AssetWatcher::ShowProblems() {
    m_Shown.clear();
    for (const auto& [path, problem] : m_Problems) {
        (void)path;
        m_Shown = problem;  // the last in path order is as good as any; each is in the log
    }
    if (m_BannerText) m_BannerText->SetText(m_Shown.empty() ? std::string() : "Broken asset, the last good one stays:\n" + m_Shown);
    if (m_Banner) m_Banner->SetActive(!m_Shown.empty());
}

}  // namespace brawl
