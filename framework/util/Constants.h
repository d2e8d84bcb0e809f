#pragma once

#include <string>

namespace CopperleafSDK {

// The framework's fixed keys and paths. Only k_None is read while the game runs; the rest serve
// the build tooling.
class Constants {
public:
    static constexpr const char* k_Company = "Copperleaf";
    static constexpr const char* k_SDK_Title = "CopperleafSDK";
    static constexpr const char* k_AndroidManifestPath = "Assets/Plugins/Android/AndroidManifest.xml";
    // An absent placement id.
    static constexpr const char* k_None = "None";
    static constexpr const char* k_ScreenShotsPathKey = "SavePath";
    static constexpr const char* k_BuildSavePathKey = "BuildSavePath";
    static constexpr const char* k_BuildAndroidPathKey = "BuildAndroidPath";
    static constexpr const char* k_BuildIOSPathKey = "BuildIOSPath";
    static constexpr const char* k_SignAPK = "SignAPK";
    static constexpr const char* k_DefaultBuildPath = "D:/Copperleaf/Builds/";
    static constexpr const char* k_KeyStorePath = "D:/Copperleaf/Keystore";
    static constexpr const char* k_DefaultScene = "Assets/_Project_Specific_Folder/Scenes/Main";
    static constexpr const char* k_UsingAddressablesDefine = "USING_ADDRESSABLES";
    static constexpr const char* k_UsingAdjustDefine = "USING_ADJUST";
    static constexpr const char* k_CPL_Logo_Path = "Assets/_Copperleaf_SDK/Graphics/Icon_2160x1080.png";

    // Per-project preference keys: the data folder's path and a suffix, fixed at first use so
    // that a later change of folder does not orphan what was stored under them.
    static const std::string& k_BuildAndroidEditorPrefKey();
    static const std::string& k_ScreenShotsEditorPrefKey();
    static const std::string& k_SignAPKEditorPrefKey();
};

}  // namespace CopperleafSDK
