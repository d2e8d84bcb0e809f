/*
 * Builds the three per-project preference keys together on the first request for one of them; each
 * getter then hands out a reference to the stored string.
 */
#include "framework/util/Constants.h"

#include "platform/DataFolder.h"

namespace CopperleafSDK {
namespace {

struct ProjectKeys {
    std::string BuildAndroid;
    std::string ScreenShots;
    std::string SignAPK;
};

// All three from the same folder, whichever is asked for first.
const ProjectKeys& Keys() {
    static const ProjectKeys keys = [] {
        const std::string folder = platform::DataFolder::Get().string();
        // The suffix is joined without a separator: a folder "/work/game" gives
        // "/work/game_SavePath" for ScreenShots.
        return ProjectKeys{folder + "_BuildAndroidPath", folder + "_SavePath", folder + "_SignAPK"};
    }();
    return keys;
}

}  // namespace

const std::string& Constants::k_BuildAndroidEditorPrefKey() { return Keys().BuildAndroid; }
const std::string& Constants::k_ScreenShotsEditorPrefKey() { return Keys().ScreenShots; }
const std::string& Constants::k_SignAPKEditorPrefKey() { return Keys().SignAPK; }

}  // namespace CopperleafSDK
