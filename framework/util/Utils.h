#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Canvas;
class Component;
class GameObject;
}  // namespace engine

namespace CopperleafSDK {

namespace Extentions {
class ResourcesObject;
}

// The framework's stateless helpers: store links, muting, file tooling and small conveniences.
// The file tools work inside the data folder only (see DataFolderPath).
class Utils {
public:
    // Counted by CopyFolder over the whole run.
    static inline int CopiedFiles = 0;
    static inline int CopiedFolders = 0;

    // Opens the product's store page and reports "OpenStoreURL" to analytics. The second id is
    // accepted for the other store and not used.
    static void OpenUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);
    static void OpenCrossPromoUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);
    // "market://details?id=" and the id; empty, with an error, for an empty id.
    static std::string GetUrlStore(const std::string& i_GooglePlayId, const std::string& i_AppStoreId);

    // Mutes exactly the engine's audio sources playing unmuted now and remembers them for the unmute.
    static void MuteAllAudioSources();
    // Unmutes the remembered sources that still exist; they stay remembered.
    static void UnMuteAllAudioSources();

    template <engine::NamedEnum E>
    static int GetEnumLength() {
        return static_cast<int>(EnumNames(E{}).size());
    }

    static void QuitApplication();

    // A world position as a point of the canvas's world space, where a UI element placed there
    // covers it on screen (seen by the main camera); zero, with an error, without a canvas or a camera.
    static engine::Vector3 WorldToUISpace(const engine::Canvas* parentCanvas, const engine::Vector3& worldPos);
    // A screen point (pixels from the bottom-left) as a point of the canvas's world space, on the
    // canvas's plane; zero, with an error, without a canvas.
    static engine::Vector3 ScreenToUISpace(const engine::Canvas* parentCanvas, const engine::Vector3& i_ScreenPos);

    // A copy of the template named by the record's path, in the active scene; null when unknown.
    static engine::GameObject* InstantiateResourcesObject(const Extentions::ResourcesObject& i_Object);

    // Drops the empty entries (null pointers, references to destroyed objects).
    template <typename T>
    static void ClearNullInList(std::vector<T>& i_List) {
        for (std::size_t i = i_List.size(); i-- > 0;) {
            if (!i_List[i]) i_List.erase(i_List.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }

    template <typename Dictionary>
    static void ClearNullInDic(Dictionary& i_SortedList) {
        if (i_SortedList.empty()) return;
        std::vector<typename Dictionary::key_type> absent;
        for (const auto& [key, value] : i_SortedList) {
            if (!value) absent.push_back(key);
        }
        for (const auto& key : absent) i_SortedList.erase(key);
    }

    template <typename V>
    static void InitAndClearDic(std::unique_ptr<std::map<int, V>>& i_SortedList) {
        if (!i_SortedList) i_SortedList = std::make_unique<std::map<int, V>>();
        i_SortedList->clear();
    }

    static void ToggleBool(bool& i_Value) { i_Value = !i_Value; }

    static std::string GetFuncName(std::string_view i_FuncName) { return std::string(i_FuncName); }
    // The calling function's own name, without its class, parameters or result.
    static std::string GetFuncName(std::source_location i_Caller = std::source_location::current());

    // Deletes a file or a folder with its contents, below the data folder; the data folder
    // itself is never deleted. False when nothing was there, when refused, or on failure.
    static bool RemoveFileOrDirectoryRelativePath(const std::string& i_Path);
    // Copies a folder tree within the data folder; existing files are kept unless i_Overwrite.
    static void CopyFolder(const std::string& sourceFolder, const std::string& destFolder, bool i_Debug = true,
                           bool i_Overwrite = false);
    // Copies one file within the data folder, creating the destination's folder; nothing when
    // the source file is not there.
    static void CopyFile(const std::string& sourceFile, const std::string& destFile, bool i_Overwrite = false);

private:
    static inline std::optional<std::vector<engine::Ref<engine::AudioSource>>> m_AudioSources;
};

}  // namespace CopperleafSDK
