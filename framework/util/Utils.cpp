/*
 * Turns short calls from game code into engine and file system work: store pages, muting, UI
 * placement, copying and deleting. The file helpers pass their paths through DataFolderPath first;
 * CopyFolder then hands over to CopyTree, which recurses and checks again at each level, because
 * links can lead elsewhere. What lasts between calls is the list of muted sources, written by the
 * mute and read by the unmute, and the two copy counters.
 */
#include "framework/util/Utils.h"

#include "engine/app/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/analytics/AnalyticsManager.h"
#include "framework/core/Managers.h"
#include "framework/core/ResourcesObject.h"
#include "framework/util/DataFolderPath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace CopperleafSDK {
namespace {

constexpr const char* kStoreLink = "market://details?id=";

// The page is opened before analytics is looked up, so a missing manager costs the report and not
// the page. The event carries the bare id, not the link.
void OpenStore(const std::string& i_GooglePlayId, const char* i_EmptyIdError, const char* i_AnalyticsEvent) {
    if (i_GooglePlayId.empty()) {
        engine::Log::Error(i_EmptyIdError);
        return;
    }
    const std::string link = kStoreLink + i_GooglePlayId;
    engine::Application::OpenURL(link);
    engine::Log::Info("OpenStore: {}", link);
    Managers* managers = Managers::Instance();
    AnalyticsManager* analytics = managers ? managers->Analytics.Get() : nullptr;
    if (!analytics) {
        engine::Log::Warning("Utils: no analytics manager on the managers holder; {} is not reported", i_AnalyticsEvent);
        return;
    }
    analytics->LogEvent(i_AnalyticsEvent, i_GooglePlayId);
}

// Every entry of a folder, by name, so that copies and their log lines come in a fixed order.
std::vector<fs::path> SortedEntries(const fs::path& i_Folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    // The error-code forms keep an unreadable folder from throwing. A failed open gives an empty
    // list; an error partway ends the loop, and the entries read so far are still returned.
    for (fs::directory_iterator it(i_Folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    if (error) engine::Log::Error("Utils-CopyFolder couldn't read {}: {}", i_Folder.string(), error.message());
    std::sort(entries.begin(), entries.end());
    return entries;
}

// True only when the file was copied, which CopyTree needs for its count. Failures are logged here
// under the name in i_Operation, so callers add no message.
bool CopyOneFile(const fs::path& i_From, const fs::path& i_To, bool i_Overwrite, const char* i_Operation) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing. copy_file sets `error` anew, so a not-found left by this check does not pass for a
    // failed copy.
    if (!i_Overwrite && fs::exists(fs::symlink_status(i_To, error))) {
        engine::Log::Error("Utils-{}: {} already exists and is kept", i_Operation, i_To.string());
        return false;
    }
    fs::copy_file(i_From, i_To, i_Overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none, error);
    if (error) {
        engine::Log::Error("Utils-{} couldn't copy {} to {}: {}", i_Operation, i_From.string(), i_To.string(),
                           error.message());
        return false;
    }
    return true;
}

// `i_Copying` holds the real folders being copied, outermost first, so that a link back to one
// of them is not followed round for ever.
void CopyTree(const fs::path& i_From, const fs::path& i_To, bool i_Debug, bool i_Overwrite,
              std::vector<fs::path>& i_Copying) {
    const std::optional<fs::path> from = DataFolderPath::Real(i_From);
    const std::optional<fs::path> to = DataFolderPath::Real(i_To);
    // Repeated at every level: a subfolder of the destination may already exist as a link to
    // somewhere outside the data folder.
    if (!from || !to || !DataFolderPath::IsWithin(DataFolderPath::Root(), *to)) {
        DataFolderPath::LogRefusal("CopyFolder", i_To);
        return;
    }
    // Copying A into A/B would create B, find it while listing A, copy it into A/B/B, and so on.
    // i_Copying would not stop this, as each new folder is a different real path.
    if (DataFolderPath::IsWithin(*from, *to)) {
        engine::Log::Error("Utils-CopyFolder refused {}: it lies inside {}, which is being copied", i_To.string(),
                           i_From.string());
        return;
    }
    std::error_code error;
    // Only a folder made here is logged and counted. Missing parents are made too but add nothing:
    // with none of x/y/z there, CopiedFolders goes up by 1.
    if (!fs::exists(*to, error)) {
        fs::create_directories(i_To, error);
        if (error) {
            engine::Log::Error("Utils-CopyFolder couldn't create {}: {}", i_To.string(), error.message());
            return;
        }
        if (i_Debug) engine::Log::Info("Creating Directory... {}", i_To.string());
        ++Utils::CopiedFolders;
    }
    // The listing is split before anything is copied, so this level's files are written before the
    // first subfolder is entered. Both type tests follow links, so a link is treated as what it
    // points to; an entry that is neither is passed over silently.
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    for (const fs::path& entry : SortedEntries(i_From)) {
        if (!DataFolderPath::Contains(entry)) {
            DataFolderPath::LogRefusal("CopyFolder", entry);
        } else if (fs::is_regular_file(entry, error)) {
            files.push_back(entry);
        } else if (fs::is_directory(entry, error)) {
            folders.push_back(entry);
        }
    }
    for (const fs::path& file : files) {
        const fs::path destination = i_To / file.filename();
        if (!DataFolderPath::Contains(destination)) {
            DataFolderPath::LogRefusal("CopyFolder", destination);
            continue;
        }
        if (!CopyOneFile(file, destination, i_Overwrite, "CopyFolder")) continue;
        if (i_Debug) engine::Log::Info("Copying... {}", destination.string());
        ++Utils::CopiedFiles;
    }
    // Pushed only after the early returns above, so each push meets its pop and the caller gets
    // its list back unchanged.
    i_Copying.push_back(*from);
    for (const fs::path& folder : folders) {
        const std::optional<fs::path> real = DataFolderPath::Real(folder);
        // With A/B/up linking to A, i_Copying is [A, A/B] when `up` is reached; its real path A is
        // listed, so it is skipped. A link to a finished sibling is no longer in the list and is
        // copied like a folder.
        if (!real || std::find(i_Copying.begin(), i_Copying.end(), *real) != i_Copying.end()) {
            engine::Log::Warning("Utils-CopyFolder skipped {}: it links back to a folder being copied", folder.string());
            continue;
        }
        CopyTree(folder, i_To / folder.filename(), i_Debug, i_Overwrite, i_Copying);
    }
    i_Copying.pop_back();
}

// "void CopperleafSDK::Foo::Bar(int)" gives "Bar".
std::string BareFunctionName(std::string_view i_Signature) {
    // Parameters go first, since their types may hold "::" and spaces of their own. Without a
    // scope the last space drops the result type: "int main()" becomes "int main", then "main".
    std::string_view name = i_Signature.substr(0, i_Signature.find('('));
    const std::size_t scope = name.rfind("::");
    if (scope != std::string_view::npos) name.remove_prefix(scope + 2);
    const std::size_t space = name.rfind(' ');
    if (space != std::string_view::npos) name.remove_prefix(space + 1);
    return std::string(name);
}

}  // namespace

void Utils::OpenUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId) {
    (void)i_AppStoreId;
    OpenStore(i_GooglePlayId, "Utils-OpenUrlStore GooglePlayId is Empty", "OpenStoreURL");
}

void Utils::OpenCrossPromoUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId) {
    (void)i_AppStoreId;
    OpenStore(i_GooglePlayId, "Utils-OpenCrossPromoUrlStore GooglePlayId is Empty", "OpenCrossPromoUrlStore");
}

std::string Utils::GetUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId) {
    (void)i_AppStoreId;
    if (i_GooglePlayId.empty()) {
        engine::Log::Error("Utils-GetUrlStore GooglePlayId is Empty");
        return "";
    }
    return kStoreLink + i_GooglePlayId;
}

// Sources already muted are left out, so the later unmute does not turn on what other code had
// silenced. With no scene or nothing playing, the list is still set, but empty.
void Utils::MuteAllAudioSources() {
    std::vector<engine::Ref<engine::AudioSource>> muted;
    if (engine::Scene* scene = engine::Scene::Active()) {
        for (engine::AudioSource* source : scene->FindObjectsOfType<engine::AudioSource>()) {
            if (!source->IsPlaying() || source->Mute()) continue;
            source->SetMute(true);
            muted.emplace_back(source);
        }
    }
    m_AudioSources = std::move(muted);
}

void Utils::UnMuteAllAudioSources() {
    // Unset means that no mute has run yet; this returns quietly, while a mute that found nothing
    // leads to the message below.
    if (!m_AudioSources) return;
    for (const engine::Ref<engine::AudioSource>& remembered : *m_AudioSources) {
        if (engine::AudioSource* source = remembered.Get()) source->SetMute(false);
    }
    if (m_AudioSources->empty()) {
        engine::Log::Info(
            "Utils-UnMuteAllAudioSources: was called but found 0 AudioSources, please check if this behavior is "
            "correct.");
    }
}

void Utils::QuitApplication() { engine::Application::Quit(); }

engine::Vector3 Utils::WorldToUISpace(const engine::Canvas* parentCanvas, const engine::Vector3& worldPos) {
    if (!parentCanvas) {
        engine::Log::Error("WorldToUISpace(): the canvas is missing");
        return engine::Vector3(0.0f);
    }
    // The main camera of the canvas's own scene: another scene's never projects onto it.
    const engine::Camera* camera = engine::Camera::Main(parentCanvas->scene());
    if (!camera) {
        engine::Log::Error("WorldToUISpace(): there is no main camera");
        return engine::Vector3(0.0f);
    }
    return ScreenToUISpace(parentCanvas, camera->WorldToScreenPoint(worldPos));
}

engine::Vector3 Utils::ScreenToUISpace(const engine::Canvas* parentCanvas, const engine::Vector3& i_ScreenPos) {
    if (!parentCanvas) {
        engine::Log::Error("ScreenToUISpace(): the canvas is missing");
        return engine::Vector3(0.0f);
    }
    // A screen-overlay canvas sees the screen directly: its world space is the screen's pixels.
    const engine::Transform& canvas = parentCanvas->transform();
    // Zeroing z in local space, not in world space, puts the point on the canvas's plane wherever
    // that lies: an unrotated canvas at world z 5 gives a point with z 5.
    const engine::Vector3 local = canvas.InverseTransformPoint(engine::Vector3(i_ScreenPos.x, i_ScreenPos.y, 0.0f));
    return canvas.TransformPoint(engine::Vector3(local.x, local.y, 0.0f));
}

engine::GameObject* Utils::InstantiateResourcesObject(const Extentions::ResourcesObject& i_Object) {
    engine::Scene* scene = engine::Scene::Active();
    if (!scene) {
        engine::Log::Error("Utils-InstantiateResourcesObject: there is no scene to create {} in", i_Object.Path());
        return nullptr;
    }
    return scene->Instantiate(i_Object.Path());
}

std::string Utils::GetFuncName(std::source_location i_Caller) { return BareFunctionName(i_Caller.function_name()); }

bool Utils::RemoveFileOrDirectoryRelativePath(const std::string& i_Path) {
    const std::optional<fs::path> place = DataFolderPath::Resolve(i_Path, "RemoveFileOrDirectoryRelativePath");
    if (!place) return false;
    if (*place == DataFolderPath::Root()) {
        engine::Log::Error("Utils-RemoveFileOrDirectoryRelativePath refused {}: it is the data folder itself", i_Path);
        return false;
    }
    // These calls throw on failure and share the one handler below. A path with nothing there does
    // not throw; both tests are simply false. After a failed delete, part of a folder may already
    // be gone.
    try {
        if (fs::is_regular_file(*place) || fs::is_directory(*place)) {
            // remove_all never follows a link: a linked folder loses the link, not its contents.
            fs::remove_all(*place);
            engine::Log::Error("Deleted {}", place->string());
            return true;
        }
        return false;
    } catch (const fs::filesystem_error& error) {
        engine::Log::Error("Exception: {}  Stack: Utils::RemoveFileOrDirectoryRelativePath({})", error.what(), i_Path);
        return false;
    }
}

void Utils::CopyFolder(const std::string& sourceFolder, const std::string& destFolder, bool i_Debug,
                       bool i_Overwrite) {
    const std::optional<fs::path> from = DataFolderPath::Resolve(sourceFolder, "CopyFolder");
    const std::optional<fs::path> to = DataFolderPath::Resolve(destFolder, "CopyFolder");
    if (!from || !to) return;
    std::error_code error;
    if (!fs::is_directory(*from, error)) {
        engine::Log::Error("Utils-CopyFolder: {} is not a folder", from->string());
        return;
    }
    std::vector<fs::path> copying;
    CopyTree(*from, *to, i_Debug, i_Overwrite, copying);
}

void Utils::CopyFile(const std::string& sourceFile, const std::string& destFile, bool i_Overwrite) {
    const std::optional<fs::path> from = DataFolderPath::Resolve(sourceFile, "CopyFile");
    const std::optional<fs::path> to = DataFolderPath::Resolve(destFile, "CopyFile");
    if (!from || !to) return;
    std::error_code error;
    // Tested before the folder is made, so a missing source leaves no empty destination folder
    // behind.
    if (!fs::is_regular_file(*from, error)) return;
    fs::create_directories(to->parent_path(), error);
    // A folder that already exists is no error, though create_directories returns false for it;
    // hence the code is tested and not the result.
    if (error) {
        engine::Log::Error("Utils-CopyFile couldn't create {}: {}", to->parent_path().string(), error.message());
        return;
    }
    CopyOneFile(*from, *to, i_Overwrite, "CopyFile");
}

}  // namespace CopperleafSDK
